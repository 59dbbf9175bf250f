#pragma once

#include <array>

#include "engine/widgets/Particles.h"
#include "game/battle/EnemyPicture.h"
#include "game/battle/StatusUI.h"
#include "game/define/EnemyStatusSO.h"
#include "game/define/StatusEffect.h"
#include "game/ui/Card.h"

namespace vm {

class BattleManager;

/// The health and the statuses of both sides. Every change to either goes through here.
class CharacterManager : public Component {
 public:
  CharacterManager();

  void Init(BattleManager& owner);
  /// The new enemy inherits the statuses of the last one.
  void SpawnEnemy(const EnemyStatusSO& enemy);
  void DeleteEnemy();
  Vec2 GetEnemyPosition() const;

  /// A negative value is damage. A defeated side takes no more damage and does not heal.
  void ChangeStatus_NowHP(int charaID, int value);
  void ChangeStatus_MaxHP(int charaID, int value);
  void ResetHP_Player();
  /// Undoes every change to the player's maximum, without healing.
  void RecoverMaxHP_Player();
  bool IsPlayerDefeated() const { return nowHP[Card::CharaID_Player] <= 0; }
  bool IsEnemyDefeated() const { return nowHP[Card::CharaID_Enemy] <= 0; }

  int Points(int charaID, StatusEffectType effectType) const;
  void ChangeStatusEffect(int charaID, StatusEffectType effectType, int value);
  void ClearStatus(int charaID, StatusEffectType effectType) {
    ChangeStatusEffect(charaID, effectType, -Points(charaID, effectType));
  }
  bool CheckMana(int charaID, StatusEffectType effectType, int requiredValue) const {
    return Points(charaID, effectType) >= requiredValue;
  }
  int GetHanabi(int charaID) const { return Points(charaID, StatusEffectType::Hanabi); }
  void RemoveAllSummonStatus(int charaID);
  void RefleshStatusEffectUI();
  /// Poison and regeneration act, then the passing statuses wear off by one.
  void OnTurnEnd();

  void SetStageHighScore();
  void UpdateDamageText();
  /// Each hit is recorded whole, so there is no running total to clear.
  void ResetAttackDamage() { UpdateDamageText(); }
  void ToggleUIText();

  void InitCharacterEffects();
  void ShakeScreen();
  void PopupDamageText(int charaID, int damage);
  void ActivateEnemyArmor();
  void StopEnemyArmor();

  OPERATIONS(Component, DeleteEnemy, ChangeStatus_NowHP, ChangeStatus_MaxHP, ResetHP_Player,
             RecoverMaxHP_Player, IsPlayerDefeated, IsEnemyDefeated, ChangeStatusEffect, CheckMana, GetHanabi,
             RemoveAllSummonStatus, RefleshStatusEffectUI, OnTurnEnd, SetStageHighScore, UpdateDamageText,
             ResetAttackDamage, ToggleUIText, InitCharacterEffects, ShakeScreen, PopupDamageText,
             ActivateEnemyArmor, StopEnemyArmor);

  const EnemyStatusSO* enemyData = nullptr;
  Handle<EnemyPicture> enemyPicture;  // Empty between a defeat and the next enemy.
  std::array<int, Card::CharaNum> nowHP{}, maxHP{};
  std::array<std::array<int, kStatusEffectCount>, Card::CharaNum> statusEffectsPoints{};
  int highestAttackDamage = 0, currentBattleHighestDamage = 0;

 private:
  void ShowHealth(int charaID);
  void ShowStatus(int charaID, StatusEffectType effectType);
  void OnEnemyHit(int damage);
  void OnPlayerHit(int damage);
  void OnHealed(int charaID);
  void WearEnemyArmor();
  void ShowEnemyDefeat();
  void ForgetPoisonOfTheFallen();

  Link<BattleManager> battleManager;
  Node& enemyPictureParent = Ref("enemyPictureParent");
  StatusUI& playerStatusUI = Ref<StatusUI>("playerStatusUI");
  StatusUI& enemyStatusUI = Ref<StatusUI>("enemyStatusUI");
  Particles& enemyDamageParticle = Ref<Particles>("enemyDamageParticle");
  Particles& enemyDamageParticle2 = Ref<Particles>("enemyDamageParticle2");
  Particles& enemyDamageParticle3 = Ref<Particles>("enemyDamageParticle3");
  Particles& enemyWDmgParticle = Ref<Particles>("enemyWDmgParticle");
  Particles& EnemyHealParticle = Ref<Particles>("EnemyHealParticle");
  Particles& PlayerHealParticle = Ref<Particles>("PlayerHealParticle");
  Particles& PlayerDamegeParticle = Ref<Particles>("PlayerDamegeParticle");
  Particles& enemyBreak = Ref<Particles>("enemyBreak");
  Particles& enemyArmor = Ref<Particles>("enemyArmor");
  Particles& enemyDefeatParticle = Ref<Particles>("enemyDefeatParticle");
  Node& playerDamageRoot = Ref("playerDamageRoot");
  Node& enemyDamageRoot = Ref("enemyDamageRoot");
  Text& highestDamageText = Ref<Text>("highestDamageText");
  Text& currentBattleHighestDamageText = Ref<Text>("currentBattleHighestDamageText");
  Tween screenShakeTween;
  bool defeatShown = false;
};

}  // namespace vm
