/*
 * Starts battles, either a stage of the game or a duel made up from a command's JSON, and tells
 * the state of the running one. Start and Duel both select a stage, load the Battle scene and run
 * a frame; Duel also puts its own stage and deck in place through the callback that it hands to
 * LoadScene. Describe looks the battle up afresh on each call, so it serves both. Unknown names
 * and missing keys are thrown, and Pilot::Do turns them into an error answer.
 */
#include "pilot/BattleCommands.h"

#include "engine/Engine.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/FieldManager.h"
#include "game/state/Data.h"
#include "pilot/Screen.h"
#include "platform/Format.h"

namespace vm::BattleCommands {
namespace {

// A name's position is its status's number, starting with Poison at 0, so adding or dropping a
// word in the middle renames all that follow. With fewer names than statuses, names.at throws once
// a nameless one has points.
constexpr std::string_view kStatusNames =
    "Poison Flame Armor Break Hanabi Regeneration Mana_R Mana_P Mana_B Mana_G Summon_Tsukuyomi "
    "Summon_ShellTa "
    "Summon_Anubis Summon_Jery Summon_SealRobo Summon_Sakuya Summon_Tsukuyomi2 Summon_ShellTa2 "
    "Summon_Anubis2 "
    "Summon_SealRobo2 Summon_Sakuya2 Summon_Fairy Summon_Fairy2 Summon_Regnus Summon_Regnus2 Summon_Reimu "
    "Summon_Reimu2 Summon_Marisa Summon_Marisa2 Summon_Alice Summon_Roboko Summon_Roboko2 Summon_XmasJery "
    "Summon_Odin Summon_Arura Summon_Himiko NextHandBoost Summon_Ruru Summon_Stella Summon_Stella2";

// Unwraps a parsed name or throws with the JSON that it came from. For a card effect that is the
// whole pair, such as ["Foo",3].
template <class T>
T Known(std::optional<T> parsed, const Json& name) {
  if (!parsed) throw std::runtime_error("unknown name " + name.dump());
  return *parsed;
}

/// A one-wave stage made of the definitions in a command.
struct DuelSetup {
  // The level keeps the settings of the stage's Easy one, except for its enemies. It points at the
  // enemy member, and the deck points into the cards, so a setup must stay where it was built.
  explicit DuelSetup(const Json& command) {
    for (const Json& card : command.at("deck")) deck.push_back(ReadCard(card));
    ReadEnemy(command.at("enemy"));
    StageLevelData level = *stage.GetStageLevel(StageLevel::Easy);
    level.appearEnemyTables = {{{&enemy}}};
    stage.stageLevels = {level};
  }

  /// Copies of one card share a definition, as they do in a saved deck.
  const CardDataSO* ReadCard(const Json& given) {
    // The card's JSON text is the key: {"force":3} given twice makes one definition and two
    // pointers to it, whether it stands in the deck or in an enemy's row.
    const auto [entry, isNew] = cards.try_emplace(given.dump());
    CardDataSO& card = entry->second;
    if (!isNew) return &card;
    card.serialNum = given.value("serialNum", CardDataSO::kNoSerial);
    card.cardName_JP = card.cardName_EN = Format("No. {0}", card.serialNum);
    card.iconSprite = "card-play:steel";
    card.force = given.value("force", 0);
    // An effect is a name with an optional value, which is 0 when left out.
    for (const Json& effect : given.value("effects", Json::array())) {
      card.effectList.push_back({Known(ParseCardEffect(effect.at(0).get<std::string>()), effect),
                                 effect.size() > 1 ? effect[1].get<int>() : 0});
    }
    return &card;
  }

  // Only maxHP is required. Each row adds one entry to useCardDatas; a null leaves its slot empty,
  // and at() throws for a row with more cards than slots.
  void ReadEnemy(const Json& given) {
    enemy.enemyName_JP = "けいこ相手";
    enemy.enemyName_EN = "Sparring Partner";
    enemy.charaSprite = "visored-helm:steel";
    enemy.maxHP = given.at("maxHP");
    for (const Json& row : given.value("rows", Json::array())) {
      auto& slots = enemy.useCardDatas.emplace_back().placeCardData;
      for (size_t i = 0; i < row.size(); ++i) slots.at(i) = row[i].is_null() ? nullptr : ReadCard(row[i]);
    }
  }

  // A map keeps its elements in place as others are added, which the pointers from ReadCard rely
  // on.
  std::map<std::string, CardDataSO> cards;
  CardList deck;
  EnemyStatusSO enemy;
  // A copy, so that the duel's changes don't reach the game's own stage. Duel selects the same
  // one, number 1.
  StageSO stage = Data::Stages(StageType::Normal).at(1);
};

// Force and effects are those of the card in play, while the serial number comes from its
// definition. No card gives null, which keeps an empty slot's place in the board's list.
Json DescribeCard(const Card* card) {
  if (!card) return nullptr;
  Json effects = Json::array();
  for (const auto& [effect, value] : card->effects)
    effects.push_back(Json::array({InfoOf(effect).id, value}));
  return {{"node", Screen::PathOf(card->node)},
          {"serialNum", card->baseCardData->serialNum},
          {"side", card->controllerCharaID},
          {"force", card->forcePoint},
          {"effects", effects}};
}

// Only the statuses with points are listed, so a side without any gives an empty object.
Json DescribeStatuses(const CharacterManager& characters, int side) {
  static const std::vector<std::string> names = Words(kStatusNames);
  Json counters = Json::object();
  for (int type = 0; type < kStatusEffectCount; ++type) {
    if (const int points = characters.statusEffectsPoints[side][type]; points > 0)
      counters[names.at(type)] = points;
  }
  return counters;
}

// Instances are looked up by the type's name, which is what makes the cast valid. The first zone
// of the type counts.
std::string PathOfZone(CardZone::ZoneType type) {
  for (const Component* zone : Engine::Get().Instances("CardZone")) {
    if (static_cast<const CardZone*>(zone)->zoneType == type) return Screen::PathOf(zone->node);
  }
  throw std::runtime_error("the scene lacks a card zone");
}

}  // namespace

// The names are parsed before SelectStage is called, so a bad one throws with nothing selected or
// loaded.
void Start(Pilot& pilot, const Json& command, Json&) {
  const Json &type = command.at("type"), &level = command.at("level");
  const StageType family = Known(ParseStageType(type.get<std::string>()), type);
  Data::instance->SelectStage(family, command.at("stage"),
                              Known(ParseStageLevel(level.get<std::string>()), level));
  Engine::Get().LoadScene("Battle");
  pilot.Frame();
}

// The callback and the battle share the setup. The pointer given to Substitute is to the stage but
// owns the whole setup, so the cards and the enemy live for as long as the battle holds on to it.
void Duel(Pilot& pilot, const Json& command, Json&) {
  const auto setup = std::make_shared<const DuelSetup>(command);
  Data::instance->SelectStage(StageType::Normal, 1, StageLevel::Easy);
  Engine::Get().LoadScene("Battle", [setup] {
    Find<BattleManager>()->Substitute({setup, &setup->stage}, setup->deck);
  });
  pilot.Frame();
}

void Describe(Pilot& pilot, const Json&, Json& answer) {
  const auto* battle = Find<BattleManager>();
  if (!battle) throw std::runtime_error("no battle is running");
  const FieldManager& field = *battle->fieldManager;
  const CharacterManager& characters = *battle->characterManager;
  // Field throws rather than return an empty list, so front() has a node to give.
  answer.update({{"ready", field.IsReady()},
                 {"nowTurns", battle->nowTurns},
                 {"nowProgress", battle->nowProgress},
                 {"pile", field.playerDeckData.size()},
                 {"nowHP", characters.nowHP},
                 {"maxHP", characters.maxHP},
                 {"status", Json::array({DescribeStatuses(characters, 0), DescribeStatuses(characters, 1)})},
                 {"hand", Json::array()},
                 {"trash", PathOfZone(CardZone::ZoneType::Trash)},
                 {"play", Screen::PathOf(*pilot.Field("FieldManager", "cardPlayButton").front())}});
  for (const Card* card : field.CardsIn(CardZone::ZoneType::Hand))
    answer["hand"].push_back(DescribeCard(card));
  // The board and the slots run in parallel: entry i of one is the card in slot i, or null, and
  // entry i of the other is the path of its zone.
  for (int slot = 0; slot < FieldManager::kSlots; ++slot) {
    answer["board"].push_back(DescribeCard(field.CardInSlot(slot)));
    answer["slots"].push_back(PathOfZone(CardZone::OfSlot(slot)));
  }
}

}  // namespace vm::BattleCommands
