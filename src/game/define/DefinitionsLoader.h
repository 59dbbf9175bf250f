/*
 * Reads the definition files into a Definitions object and keeps the tables that are needed only
 * while that lasts. Cards, enemies and captions are registered by text id, and later steps look
 * the ids up and store pointers or copies in the result. A duplicate or unknown id ends the
 * loading with a fault. Load expects an empty object, since it appends to lists and checks ids
 * against their sizes.
 */
#pragma once

#include <map>

#include "game/define/DefinitionEntry.h"
#include "game/define/Definitions.h"

namespace vm {

/// Fills the definitions from their files. content/definitions/README.md describes the format.
class DefinitionsLoader {
 public:
  DefinitionsLoader(Definitions& into, std::filesystem::path folder)
      : into(into), folder(std::move(folder)) {}
  void Load();

 private:
  using Entry = DefinitionEntry;
  template <class T>
  using ById = std::map<std::string, T, std::less<>>;

  /// An opening rule, which can be checked only when every stage is read.
  struct Gate {
    ClearStageData rule;
    std::string fault;
  };
  /// A difficulty caption and the levels whose names it agrees with.
  struct Caption {
    std::string jp, en;
    StageLevel from = StageLevel::Easy, to = StageLevel::None;
  };

  static int ParseNumber(const Entry& entry, std::string_view word);
  // FailUnknown doesn't return, so the reference is always to a stored value. A map doesn't move
  // its elements, so it stays good while others are added.
  template <class T>
  static const T& Lookup(const ById<T>& table, const Entry& entry, std::string_view kind,
                         std::string_view id) {
    const auto found = table.find(id);
    if (found == table.end()) entry.FailUnknown(kind, id);
    return found->second;
  }
  // emplace keeps the first value under an id and reports the second, which becomes the fault.
  // Tables of pointers to const must name T outright, since &ReadCard(entry) points to non-const
  // and the deduction would conflict.
  template <class T>
  static void Register(ById<T>& table, const Entry& entry, T value) {
    if (!table.emplace(entry.Text("id"), std::move(value)).second) entry.Fail("the id is taken");
  }

  // LoadCards.cpp
  static std::vector<CardEffectDefine> ReadEffects(const Entry& entry);
  CardDataSO& ReadCard(const Entry& entry);
  CardList ReadSerials(const Entry& entry, std::string_view text) const;
  CardList ReadDrops(const Entry& entry) const;
  void LoadPlayerCards();
  void LoadRewardCards();
  void LoadDecks();
  void LoadPack(const Entry& entry);

  // LoadStages.cpp
  void LoadEnemy(const Entry& entry);
  const CardDataSO* AtPower(const CardDataSO* card, int power);
  const EnemyStatusSO* AsMetIn(const Entry& level, const EnemyStatusSO& enemy);
  void LoadStages();
  void LoadCaption(const Entry& entry);
  void LoadStage(const Entry& entry);
  StageLevelData ReadLevel(const Entry& entry);
  std::vector<appearEnemyTable> ReadWaves(const Entry& entry);
  ClearStageData ReadOpeningRule(const Entry& entry);

  void LoadSkins();

  Definitions& into;
  std::filesystem::path folder;
  ById<const CardDataSO*> rewardCards;
  ById<const CardDataSO*> enemyCards;
  ById<EnemyStatusSO> baseEnemies;
  ById<Caption> difficulties;
  // Keyed by the unscaled card and the percentage, so levels of equal power share one copy.
  std::map<std::pair<const CardDataSO*, int>, const CardDataSO*> scaledCards;
  std::vector<Gate> gates;
};

}  // namespace vm
