#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/define/CardPackSO.h"
#include "game/define/JobDataDefine.h"
#include "game/define/StageMode.h"
#include "game/define/StageSO.h"

namespace vm {

/// Every card, enemy, stage, pack and skin of the game, as read from content/definitions.
class Definitions {
 public:
  /// The game's own definitions, read on first use.
  static const Definitions& Get();

  /// Throws ContentError, naming the file and the entry at fault.
  explicit Definitions(const std::filesystem::path& folder);
  Definitions(const Definitions&) = delete;
  Definitions& operator=(const Definitions&) = delete;

  /// Null for a serial that no ownable card has.
  const CardDataSO* FindCard(int serialNum) const;
  /// Throws ContentError for a serial that no ownable card has.
  const CardDataSO& Card(int serialNum) const;
  /// A family's stages by stage index. Empty for a reserved family.
  const std::vector<StageSO>& Stages(StageType type) const;
  /// Null when the family has no such stage.
  const StageSO* FindStage(StageType type, int stageID) const;
  /// The pure reward cards that a family's won waves offer. Never empty.
  const CardList& BonusCards(StageType type) const;
  const CardPackSO* FindPack(std::string_view uniqueId) const;

  /// What the definitions and the tables of this folder name, for checks that it exists.
  std::set<std::string> Sprites() const;
  std::set<std::string> Tunes() const;

  CardList allPlayerCardsList;  // By ascending serial.
  CardList playerInitialDeck;
  CardList playerInitialSecondDeck;
  std::vector<CardPackSO> cardPacks;
  std::vector<JobSkinImage> jobSkinImages;  // By job number, 0 to 8.
  std::deque<CardDataSO> cards;             // Enemy cards and reward cards too.
  std::deque<EnemyStatusSO> enemies;        // Each once for every stage level it is met in.

 private:
  friend class DefinitionsLoader;

  std::array<std::vector<StageSO>, kStageModeCount> stages;
  std::map<std::string, CardList, std::less<>> bonusLists;
};

}  // namespace vm
