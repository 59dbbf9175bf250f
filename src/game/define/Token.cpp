/*
 * Keeps the fixed facts about each token in one table: its names, its save key, its sprite and,
 * where a reward card pays it, the bonus field and effect. InfoOf indexes the table by the token's
 * number, while ParseToken searches it by id. The index only works because the rows follow the
 * enumeration, which is checked at compile time.
 */
#include "game/define/Token.h"

#include <algorithm>

#include "game/define/Table.h"

namespace vm {
namespace {

using enum Token;

// The strings are written out in full because they follow no single pattern: saveKey has an
// underscore after "player" from Tower to HebiYear, such as player_TowerToken, but equals
// fieldName from Anniversary on, and Star2 puts its digit last in bonus_Star_Token2. A row that
// stops after the sprite, such as Toho or Iron, has an empty bonusField and no rewardEffect.
constexpr TokenInfo kTokens[kTokenCount] = {
    {Tower, "Tower", "playerTowerToken", "player_TowerToken", {"美食メダル", "Gourmet Seal"}, "chef-toque:gold", "bonus_TowerToken", CardEffect::Bonus_Token},
    {Sword, "Sword", "playerSwordToken", "player_SwordToken", {"剣士ポイント", "Swordsman Point"}, "crossed-swords:steel", "bonus_SwordToken", CardEffect::Sword_Token},
    {Shaman, "Shaman", "playerShamanToken", "player_ShamanToken", {"シャーマンポイント", "Shaman Point"}, "totem-mask:venom", "bonus_ShamanToken", CardEffect::Shaman_Token},
    {Ninjya, "Ninjya", "playerNinjyaToken", "player_NinjyaToken", {"忍者ポイント", "Ninja Point"}, "shuriken:shadow", "bonus_NinjyaToken", CardEffect::Ninjya_Token},
    {Beast, "Beast", "playerBeastToken", "player_BeastToken", {"獣の牙", "Beast Fang"}, "saber-tooth:bone", "bonus_BeastToken", CardEffect::Beast_Token},
    {Healer, "Healer", "playerHealerToken", "player_HealerToken", {"泉のしずく", "Spring Drop"}, "holy-water:tide", "bonus_HealerToken", CardEffect::Healer_Token},
    {Princess, "Princess", "playerPrincessToken", "player_PrincessToken", {"薔薇の紋章", "Rose Crest"}, "rose:rose", "bonus_PrincessToken", CardEffect::Princess_Token},
    {SeaSummer, "SeaSummer", "playerSeaSummerToken", "player_SeaSummerToken", {"夏の貝がら", "Summer Shell"}, "scallop:tide", "bonus_SeaSummerToken", CardEffect::SeaSummer_Token},
    {Halloween, "Halloween", "playerHalloweenToken", "player_HalloweenToken", {"おばけキャンディ", "Spooky Candy"}, "wrapped-sweet:ember", "bonus_HalloweenToken", CardEffect::Halloween_Token},
    {Xmas, "Xmas", "playerXmasToken", "player_XmasToken", {"聖夜の鈴", "Yule Bell"}, "ringing-bell:gold", "bonus_XmasToken", CardEffect::Xmas_Token},
    {HebiYear, "HebiYear", "playerHebiYearToken", "player_HebiYearToken", {"白蛇のお守り", "Serpent Charm"}, "snake-spiral:bone", "bonus_HebiYearToken", CardEffect::HebiYear_Token},
    {Anniversary, "Anniversary", "playerAnniversaryToken", "playerAnniversaryToken", {"記念リボン", "Festival Ribbon"}, "ribbon-medal:rose", "bonus_AnniversaryToken", CardEffect::Anniversary_Token},
    {Toho, "Toho", "playerTohoToken", "playerTohoToken", {"宿場の木札", "Inn Tally"}, "paper-lantern:ember"},
    {Robot, "Robot", "playerRobotToken", "playerRobotToken", {"鉄鉱石", "Piece"}, "cog:steel", "bonus_RobotToken", CardEffect::Robot_Token},
    {Beginner, "Beginner", "playerBeginnerToken", "playerBeginnerToken", {"金属パーツ", "Metal Part"}, "hexagonal-nut:copper", "bonus_BeginnerToken", CardEffect::Beginner_Token},
    {Forge, "Forge", "playerForgeToken", "playerForgeToken", {"くず鉄", "Scrap Iron"}, "nails:copper", "bonus_ForgeToken", CardEffect::Forge_Token},
    {Xmas_J, "Xmas_J", "playerXmas_JToken", "playerXmas_JToken", {"海の星砂", "Star Sand"}, "sea-star:gold", "bonus_Xmas_J_Token", CardEffect::Xmas_J_Token},
    {Iron, "Iron", "playerIronToken", "playerIronToken", {"ミスリル鉱石", "Iron"}, "ore:frost"},
    {SPGacha, "SPGacha", "playerSPGachaToken", "playerSPGachaToken", {"ガチャメダル", "Gacha Medal"}, "star-medal:gold"},
    {SPTicket, "SPTicket", "playerSPTicket", "playerSPTicket", {"SPチケット", "SP Ticket"}, "ticket:dusk"},
    {Star, "Star", "playerStarToken", "playerStarToken", {"星のかけら", "Star Shard"}, "round-star:gold", "bonus_Star_Token", CardEffect::StarToken},
    {Star2, "Star2", "playerStarToken2", "playerStarToken2", {"星の結晶", "Star Crystal"}, "crystal-shine:dusk", "bonus_Star_Token2", CardEffect::StarToken2},
};
// RowOf doesn't look at the token in a row, so a row out of place would hand out another token's
// data. A forgotten row is caught too: without Star2, row 21 would be value-initialized and its
// token would read as Tower, 0 instead of 21.
static_assert(IsInEnumOrder(kTokens, &TokenInfo::token));

}  // namespace

std::span<const TokenInfo, kTokenCount> Tokens() { return kTokens; }

const TokenInfo& InfoOf(Token token) { return RowOf(kTokens, token); }

// The id must match exactly, including case.
std::optional<Token> ParseToken(std::string_view id) {
  const auto found = std::ranges::find(kTokens, id, &TokenInfo::id);
  // Wrapping the token lets both branches convert to the same optional type; nullopt and a bare
  // Token have none in common.
  return found == std::end(kTokens) ? std::nullopt : std::optional(found->token);
}

}  // namespace vm
