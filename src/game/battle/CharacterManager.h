#pragma once

#include <array>

#include "game/define/EnemyStatusSO.h"
#include "game/define/StatusEffect.h"
#include "game/ui/Card.h"

namespace vm {

class BattleManager;

/// The health and the statuses of both sides.
class CharacterManager : public Component {
 public:
  void Init(BattleManager& owner);
  void SpawnEnemy(const EnemyStatusSO& enemy);
  void ChangeStatus_NowHP(int charaID, int value);
  void OnTurnEnd() {}
  void SetStageHighScore() {}
  bool IsPlayerDefeated() const { return nowHP[Card::CharaID_Player] <= 0; }
  bool IsEnemyDefeated() const { return nowHP[Card::CharaID_Enemy] <= 0; }
  Vec2 GetEnemyPosition() const { return enemyPicture.Position(); }
  OPERATIONS(Component, ChangeStatus_NowHP, IsPlayerDefeated, IsEnemyDefeated);

  const EnemyStatusSO* enemyData = nullptr;
  std::array<int, Card::CharaNum> nowHP{}, maxHP{};
  std::array<std::array<int, kStatusEffectCount>, Card::CharaNum> statusEffectsPoints{};

 private:
  void ShowHealth(int charaID);

  Image& enemyPicture = Ref<Image>("enemyPicture");
  Text& enemyCharaNameText = Ref<Text>("enemyCharaNameText");
  std::vector<Image*> hpGageImages = Refs<Image>("hpGageImages");
  std::vector<Text*> hpTexts = Refs<Text>("hpTexts");
  Text& highestDamageText = Ref<Text>("highestDamageText");
  Text& currentBattleHighestDamageText = Ref<Text>("currentBattleHighestDamageText");
};

}  // namespace vm
