#include "game/battle/CharacterManager.h"

#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Saturate.h"

namespace vm {

void CharacterManager::Init(BattleManager&) {
  nowHP[Card::CharaID_Player] = maxHP[Card::CharaID_Player] = Data::instance->GetMaxHp();
  ShowHealth(Card::CharaID_Player);
}

void CharacterManager::SpawnEnemy(const EnemyStatusSO& enemy) {
  enemyData = &enemy;
  enemyPicture.SetSprite(enemy.charaSprite);
  enemyCharaNameText.SetText(enemy.Name());
  nowHP[Card::CharaID_Enemy] = maxHP[Card::CharaID_Enemy] = enemy.maxHP;
  ShowHealth(Card::CharaID_Enemy);
}

void CharacterManager::ChangeStatus_NowHP(int charaID, int value) {
  if (nowHP.at(charaID) <= 0) return;
  nowHP[charaID] = std::min(SaturatingAdd(nowHP[charaID], value), maxHP[charaID]);
  ShowHealth(charaID);
}

void CharacterManager::ShowHealth(int charaID) {
  const int left = std::max(nowHP[charaID], 0);
  hpGageImages[charaID]->fillAmount =
      static_cast<float>(left) / static_cast<float>(std::max(maxHP[charaID], 1));
  hpTexts[charaID]->SetText(Format("{0} / {1}", left, maxHP[charaID]));
}

}  // namespace vm
