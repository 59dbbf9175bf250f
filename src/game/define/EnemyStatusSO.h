#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/define/CardDataSO.h"

namespace vm {

/// One enemy, at the strength it has in one stage level.
struct EnemyStatusSO {
  /// The cards of one turn, by board slot. A null leaves the slot to the player.
  struct EnemyUseCardData {
    std::array<const CardDataSO*, 4> placeCardData{};
  };

  std::string id;
  std::string enemyName_JP, enemyName_EN;
  std::string charaSprite;
  bool useSpecialPrefab = false;
  std::string specialEnemyPrefab;  // A scene template that shows the enemy in place of the plain picture.
  int maxHP = 1;
  std::vector<EnemyUseCardData> useCardDatas;  // Never empty.
  int bonusOptions = 0;
  int bonusPoint = 0;
  CardList bonusCardList;

  std::string Name() const { return Localized(enemyName_JP, enemyName_EN); }
};

}  // namespace vm
