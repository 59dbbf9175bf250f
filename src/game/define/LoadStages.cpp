/*
 * Reads enemies, captions and stages, and makes the copies of enemies and cards that a level's
 * strength calls for. LoadEnemy keeps enemies as written in baseEnemies; ReadLevel sends a level's
 * waves through ReadWaves, AsMetIn and AtPower, which store scaled copies in the definitions.
 * Opening rules are gathered in gates along the way and checked after the last stage, since a rule
 * may name a stage that is read later.
 */
#include <algorithm>

#include "game/define/DefinitionsLoader.h"
#include "platform/ContentError.h"
#include "platform/Format.h"

namespace vm {
namespace {

constexpr int kFullStrength = 100;

/// Amounts of health grow with an enemy's power. Counts of turns, hits, cards and mana don't.
bool GrowsWithPower(CardEffect effect) {
  using enum CardEffect;
  // An effect that isn't listed keeps its value at every power.
  constexpr CardEffect kAmounts[] = {Damage,     WeaponDmg,    Assault,   Pursuit,       CatchingUp,
                                     Burn,       SelfInjury,   Heal,      Electrocution, Leakage,
                                     Defense,    Augment,      Poison,    Flame,         HPBoost,
                                     Compassion, SpWeaponDmg1, KaminariP, Bom1,          Bom2};
  return std::ranges::find(kAmounts, effect) != std::end(kAmounts);
}

// Takes a percentage of an amount, rounded to the nearest whole: 7 at 150 is (1050 + 50) / 100 =
// 11. The result is at least 1, so 1 at 20 stays 1 where the division gives 0. The 64-bit product
// can't overflow, and the clamp brings it back into the range of int.
int Scaled(int amount, int percent) {
  return static_cast<int>(
      std::clamp<int64_t>((int64_t{amount} * percent + kFullStrength / 2) / kFullStrength, 1, INT32_MAX));
}

}  // namespace

void DefinitionsLoader::LoadEnemy(const Entry& entry) {
  EnemyStatusSO enemy{.id = entry.Text("id"),
                      .enemyName_JP = entry.Text("jp"),
                      .enemyName_EN = entry.Text("en"),
                      .charaSprite = entry.Text("sprite"),
                      .useSpecialPrefab = entry.Has("prefab"),
                      .specialEnemyPrefab = entry.Text("prefab", ""),
                      .maxHP = entry.Number("hp"),
                      .bonusOptions = entry.Number("offers", 3),
                      .bonusPoint = entry.Number("picks", 1),
                      .bonusCardList = ReadDrops(entry)};
  for (const std::string& row : entry.Texts("rows")) {
    const auto ids = Words(row);
    auto& slots = enemy.useCardDatas.emplace_back().placeCardData;
    if (ids.size() != slots.size()) entry.Fail(Format("the row \"{0}\" must have four slots", row));
    for (size_t i = 0; i < slots.size(); ++i) {
      // A "-" leaves the slot null, so "a - b -" fills slots 0 and 2.
      if (ids[i] != "-") slots[i] = Lookup(enemyCards, entry, "enemy card", ids[i]);
    }
  }
  if (enemy.useCardDatas.empty()) entry.Fail("an enemy needs a row of cards");
  if (enemy.bonusPoint > enemy.bonusOptions) entry.Fail("more picks than offers");
  Register(baseEnemies, entry, std::move(enemy));
}

const CardDataSO* DefinitionsLoader::AtPower(const CardDataSO* card, int power) {
  if (!card || power == kFullStrength) return card;
  // A new pair gets a null slot, which means that no copy was made yet. The reference lets the
  // return below fill that slot.
  const CardDataSO*& known = scaledCards[{card, power}];
  if (known) return known;
  CardDataSO& scaled = into.cards.emplace_back(*card);
  // The copy brought the old total along, so it is summed afresh over scaled and unscaled effects.
  scaled.totalEffectValue = 0;
  for (CardEffectDefine& effect : scaled.effectList) {
    if (GrowsWithPower(effect.cardEffect)) effect.value = Scaled(effect.value, power);
    scaled.totalEffectValue += effect.value;
  }
  return known = &scaled;
}

// Copies the enemy for one level, so the base enemy stays as it was read. "hp" scales the health
// and "power" the cards, each 100 when left out. The level's drops are added to the enemy's own.
const EnemyStatusSO* DefinitionsLoader::AsMetIn(const Entry& level, const EnemyStatusSO& enemy) {
  const int power = level.Number("power", kFullStrength);
  EnemyStatusSO& scaled = into.enemies.emplace_back(enemy);
  scaled.maxHP = Scaled(enemy.maxHP, level.Number("hp", kFullStrength));
  for (auto& row : scaled.useCardDatas) {
    for (const CardDataSO*& card : row.placeCardData) card = AtPower(card, power);
  }
  std::ranges::copy(ReadDrops(level), std::back_inserter(scaled.bonusCardList));
  return &scaled;
}

void DefinitionsLoader::LoadStages() {
  Entry::ReadAll(folder / "difficulties.json", [&](const Entry& entry) { LoadCaption(entry); });
  Entry::ReadAll(folder / "stages", [&](const Entry& entry) { LoadStage(entry); });
  // A reserved family has no stages, so a rule that names one fails here as well.
  for (const auto& [rule, fault] : gates) {
    const StageSO* stage = into.FindStage(rule.StageType, rule.StageId);
    if (!stage || !stage->GetStageLevel(rule.StageLevel)) throw ContentError(fault);
  }
}

void DefinitionsLoader::LoadCaption(const Entry& entry) {
  // A caption without "from" starts at Easy, and one without "to" runs up to None.
  const auto level = [&](std::string_view key, StageLevel fallback) {
    if (!entry.Has(key)) return fallback;
    const std::string name = entry.Text(key);
    return entry.Known(ParseStageLevel(name), "level", name);
  };
  Caption caption{entry.Text("jp"), entry.Text("en"), level("from", StageLevel::Easy),
                  level("to", StageLevel::None)};
  if (caption.from > caption.to) entry.Fail("the levels run backwards");
  Register(difficulties, entry, std::move(caption));
}

void DefinitionsLoader::LoadStage(const Entry& entry) {
  const auto id = Words(entry.Text("id"));
  if (id.size() != 2) entry.Fail("the id must be a family and an index");
  // A negative mode can't index the stages, so it must be refused before the next check.
  const int mode = ModeIndex(entry.Known(ParseStageType(id[0]), "stage family", id[0]));
  if (mode < 0) entry.Fail("the family is only reserved");
  // The index must equal the number of the family's stages read so far, starting at 0, because
  // FindStage uses the id as an index.
  if (ParseNumber(entry, id[1]) != std::ssize(into.stages[mode]))
    entry.Fail("a family's stages must be in order");

  StageSO stage{.name_JP = entry.Text("jp"),
                .name_EN = entry.Text("en"),
                .stageIcon = entry.Text("icon"),
                .stagePicture = entry.Text("backdrop"),
                .stageBGMClip = entry.Text("music"),
                .bossBGMClip = entry.Text("bossMusic")};
  // A level takes the keys it leaves out from the stage, so shared values can be written once.
  entry.ForEach("levels", [&](const Entry& levelEntry) {
    StageLevelData level = ReadLevel(levelEntry);
    if (stage.GetStageLevel(level.stageLevel)) levelEntry.Fail("the level is there twice");
    stage.stageLevels.push_back(std::move(level));
  });
  into.stages[mode].push_back(std::move(stage));
}

StageLevelData DefinitionsLoader::ReadLevel(const Entry& entry) {
  StageLevelData level;
  level.stageLevel = entry.Known(ParseStageLevel(entry.Text("level")), "level", entry.Text("level"));
  const std::string captionId = entry.Text("difficulty");
  // LoadStages reads the captions before the stages, so that this lookup can find them.
  const Caption& caption = Lookup(difficulties, entry, "difficulty", captionId);
  // "HARD ★ Gentle" says two things at once.
  if (level.stageLevel < caption.from || level.stageLevel > caption.to)
    entry.Fail(
        Format("the caption \"{0}\" does not suit the level \"{1}\"", captionId, NameOf(level.stageLevel)));
  level.difficulty_JP = caption.jp;
  level.difficulty_EN = caption.en;
  level.stageDescription_JP = entry.Text("about_jp");
  level.stageDescription_EN = entry.Text("about_en");
  level.RequireClearStage = ReadOpeningRule(entry);
  level.requeredStamina = entry.Number("stamina", 1);
  level.ClearTurn = entry.Number("clearTurn", level.ClearTurn);
  level.bonus_EXP = entry.Number("gems", 0);
  level.bonus_Gold = entry.Number("gold", 0);
  level.bonus_Heal = entry.Number("heal", 0);
  for (const TokenInfo& token : Tokens()) {
    if (token.rewardEffect)
      level.bonus_Tokens[static_cast<size_t>(token.token)] = entry.Number(token.bonusField, 0);
  }
  // A forge level is waited out, never fought.
  if (level.stageLevel < StageLevel::Forge1) level.appearEnemyTables = ReadWaves(entry);
  return level;
}

// Each enemy is scaled once for a level: one that stands in waves 1 and 3 is the same pointer in
// both, and another level makes its own copy. An id written twice in a wave is a candidate twice.
std::vector<appearEnemyTable> DefinitionsLoader::ReadWaves(const Entry& entry) {
  ById<const EnemyStatusSO*> met;
  std::vector<appearEnemyTable> waves;
  for (const std::string& wave : entry.Texts("waves")) {
    auto& candidates = waves.emplace_back().appearEnemys;
    for (const std::string& id : Words(wave)) {
      const EnemyStatusSO*& enemy = met[id];
      if (!enemy) enemy = AsMetIn(entry, Lookup(baseEnemies, entry, "enemy", id));
      candidates.push_back(enemy);
    }
    if (candidates.empty()) entry.Fail("a wave has no enemy");
  }
  return waves;
}

ClearStageData DefinitionsLoader::ReadOpeningRule(const Entry& entry) {
  const std::string text = entry.Text("after");
  // No gate is added for "start", so there is nothing to check later.
  if (text == "start") return {.StageId = 0, .StageLevel = StageLevel::Easy, .IsNoCondition = true};
  // The words are family, index and level, in this order.
  const auto words = Words(text);
  if (words.size() != 3) entry.FailUnknown("stage", text);
  const ClearStageData rule{.StageId = ParseNumber(entry, words[1]),
                            .StageLevel = entry.Known(ParseStageLevel(words[2]), "level", words[2]),
                            .StageType = entry.Known(ParseStageType(words[0]), "stage family", words[0])};
  // Describe needs the entry, which is no longer at hand when the gates are checked, so the whole
  // text is made now.
  gates.push_back({rule, entry.Describe("unknown stage \"" + text + "\"")});
  return rule;
}

}  // namespace vm
