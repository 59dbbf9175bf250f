/*
 * Holds health and status points in arrays indexed by side, and redraws the matching panel
 * whenever a value changes. Damage and healing run through ChangeStatus_NowHP, which limits the
 * health, shows a defeat, and then plays the hit or heal effects. Hits on the enemy also wear its
 * armor and feed the damage records. OnTurnEnd sends poison and regeneration down the same path,
 * so they have the same side effects as cards. The flag defeatShown lets each enemy fall once,
 * until SpawnEnemy resets it.
 */
#include "game/battle/CharacterManager.h"

#include "game/battle/BattleManager.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

using enum StatusEffectType;

constexpr int kPlayer = Card::CharaID_Player, kEnemy = Card::CharaID_Enemy;
constexpr int kNoJobHealth = 5, kHealerBonus = 2;
constexpr int kManaLimit = 8, kBreakTurns = 3;
constexpr int kMiddleHit = 5, kLargeHit = 10;
constexpr int kRaceScore = 16000, kRaceScorePerTurn = 500;
constexpr float kShakePixels = 9, kShakeSeconds = 0.4f;

// The maximum before any change made in battle. A player without a job gets 5 points more.
int PlayerBaseMaxHP() {
  const Data& data = *Data::instance;
  return SaturatingAdd(data.GetMaxHp(), data.playerJob == JobType::None ? kNoJobHealth : 0);
}

// Both conditions count: an enemy with the flag but no prefab name uses the shared picture.
bool HasOwnTemplate(const EnemyStatusSO& enemy) {
  return enemy.useSpecialPrefab && !enemy.specialEnemyPrefab.empty();
}

}  // namespace

CharacterManager::CharacterManager() : battleManager(Linked<BattleManager>("battleManager")) {}

// The enemy's health stays at 0 until SpawnEnemy, so IsEnemyDefeated is true in between.
// ResetHP_Player fills the player's side and also clears the statuses.
void CharacterManager::Init(BattleManager&) {
  InitCharacterEffects();
  nowHP = maxHP = {};
  ResetHP_Player();
  enemyStatusUI.HideCanvasGroup(false);
}

void CharacterManager::SpawnEnemy(const EnemyStatusSO& enemy) {
  // A picture whose defeat has been shown is left to its animation. Destroying it here would cut
  // that short.
  if (enemyPicture && !defeatShown) DeleteEnemy();
  defeatShown = false;
  enemyData = &enemy;
  nowHP[kEnemy] = maxHP[kEnemy] = enemy.maxHP;

  const bool special = HasOwnTemplate(enemy);
  const Prefab prefab(special ? enemy.specialEnemyPrefab : "enemy-picture");
  enemyPicture = &prefab.Instantiate<EnemyPicture>(enemyPictureParent);
  enemyPicture->Init(*this, special ? "" : enemy.charaSprite);
  enemyStatusUI.ShowCanvasGroup();
  enemyStatusUI.SetCharacterName(enemy.Name());
  ShowHealth(kEnemy);
}

void CharacterManager::DeleteEnemy() {
  if (enemyPicture) enemyPicture->node.Destroy();
  enemyPicture = {};
}

Vec2 CharacterManager::GetEnemyPosition() const { return enemyPictureParent.Position(); }

// The change is ignored once the side is at 0 or below, so later hits or heals in the same turn
// can't revive it or replay effects.
void CharacterManager::ChangeStatus_NowHP(int charaID, int value) {
  if (charaID < 0 || charaID >= Card::CharaNum)
    return Log::Error(Format("ChangeStatus_NowHP: 無効な charaID {0} (nowHPの範囲外)", charaID));
  if (nowHP[charaID] <= 0) return;
  // For a healer the maximum rises before the heal is limited by it. At 20 of 20, a heal of 3
  // becomes 5 and the result is 22 of 22.
  if (charaID == kPlayer && value > 0 && Data::instance->playerJob == JobType::Healer) {
    ChangeStatus_MaxHP(kPlayer, kHealerBonus);
    value = SaturatingAdd(value, kHealerBonus);
  }
  // Only the top is limited. Health 3 with a value of -8 becomes -5, which is why the defeat
  // checks test for 0 or below.
  nowHP[charaID] = std::min(SaturatingAdd(nowHP[charaID], value), maxHP[charaID]);
  ShowHealth(charaID);

  if (IsEnemyDefeated()) ShowEnemyDefeat();
  // Damage is the full amount asked for, not the health lost: those 8 points on 3 health pop up
  // and are recorded as 8. The saturating subtraction keeps the negation of the lowest int from
  // overflowing.
  const int damage = SaturatingSubtract(0, value);
  if (damage > 0) charaID == kEnemy ? OnEnemyHit(damage) : OnPlayerHit(damage);
  if (value > 0) OnHealed(charaID);
  if (charaID == kEnemy) ForgetPoisonOfTheFallen();
}

// Raising the maximum doesn't heal. Lowering it caps the health and then takes the Flame points
// off too: 18 of 20 with a value of -5 and Flame 2 becomes 15, then 13 of 15. This loss bypasses
// ChangeStatus_NowHP, so it wears no armor, shows no number and sets no record.
void CharacterManager::ChangeStatus_MaxHP(int charaID, int value) {
  if (maxHP.at(charaID) <= 0) return;
  maxHP[charaID] = SaturatingAdd(maxHP[charaID], value);
  int& health = nowHP[charaID];
  health = health < 0 ? 0 : std::min(health, maxHP[charaID]);
  if (value < 0) health = SaturatingSubtract(health, Points(charaID, Flame));
  ShowHealth(charaID);

  if (charaID != kEnemy) return;
  ForgetPoisonOfTheFallen();
  // enemyData is set by now, because the enemy's maximum is 0 from Init until SpawnEnemy and the
  // first check returns on that.
  if (HasOwnTemplate(*enemyData)) return;
  if (IsEnemyDefeated()) return ShowEnemyDefeat();
  if (value < 0 && enemyPicture) enemyPicture->DamageAnimation();
}

// Clears the statuses of both sides, not just the player's.
void CharacterManager::ResetHP_Player() {
  nowHP[kPlayer] = maxHP[kPlayer] = PlayerBaseMaxHP();
  ShowHealth(kPlayer);
  statusEffectsPoints = {};
  RefleshStatusEffectUI();
}

// Health is only cut down to the restored maximum: with a base of 20, 25 of 28 becomes 20 of 20,
// and 10 of 12 becomes 10 of 20.
void CharacterManager::RecoverMaxHP_Player() {
  maxHP[kPlayer] = PlayerBaseMaxHP();
  nowHP[kPlayer] = std::min(nowHP[kPlayer], maxHP[kPlayer]);
  ShowHealth(kPlayer);
}

void CharacterManager::ShowHealth(int charaID) {
  (charaID == kPlayer ? playerStatusUI : enemyStatusUI).SetHPView(nowHP[charaID], maxHP[charaID]);
}

// Damage up to 4 gets the first sparks, 5 to 9 the second, and 10 or more the third.
void CharacterManager::OnEnemyHit(int damage) {
  WearEnemyArmor();
  const auto strike = [](Particles& sparks, SEName sound) {
    sparks.Play();
    PlaySE(sound);
  };
  if (damage >= kLargeHit) {
    strike(enemyDamageParticle3, SEName::DamageToEnemy);
  } else if (damage >= kMiddleHit) {
    strike(enemyDamageParticle2, SEName::Damage10);
  } else {
    strike(enemyDamageParticle, SEName::Damage5);
  }
  PopupDamageText(kEnemy, damage);
  highestAttackDamage = std::max(highestAttackDamage, damage);
  currentBattleHighestDamage = std::max(currentBattleHighestDamage, damage);
  UpdateDamageText();
  if (enemyPicture) enemyPicture->DamageAnimation();
}

// Each hit costs one point of armor, however strong it is. The hit that takes the last point adds
// 3 turns of Break; an enemy that had no armor to begin with gets none.
void CharacterManager::WearEnemyArmor() {
  if (Points(kEnemy, Armor) == 0) return;
  ChangeStatusEffect(kEnemy, Armor, -1);
  if (Points(kEnemy, Armor) > 0) return;
  ChangeStatusEffect(kEnemy, Break, kBreakTurns);
  StopEnemyArmor();
  enemyBreak.Play();
}

void CharacterManager::OnPlayerHit(int damage) {
  ShakeScreen();
  PlayerDamegeParticle.Play();
  PopupDamageText(kPlayer, damage);
}

void CharacterManager::OnHealed(int charaID) {
  (charaID == kPlayer ? PlayerHealParticle : EnemyHealParticle).Play();
  PlaySE(SEName::HealToPlayer);
}

// The next enemy inherits every status but poison, whether a hit or a loss of maximum health felled this one.
void CharacterManager::ForgetPoisonOfTheFallen() {
  if (IsEnemyDefeated()) ClearStatus(kEnemy, Poison);
}

// Losses of health and of maximum health both lead here, and the check in ChangeStatus_NowHP
// repeats even when the player's health changes. The exchange makes every call after the first do
// nothing.
void CharacterManager::ShowEnemyDefeat() {
  if (std::exchange(defeatShown, true)) return;
  if (!enemyPicture) return Log::Error("enemyPicture is NULL, cannot execute DefeatAnimation.");
  enemyPicture->DefeatAnimation();
  enemyDefeatParticle.Play();
}

int CharacterManager::Points(int charaID, StatusEffectType effectType) const {
  return statusEffectsPoints.at(charaID).at(static_cast<size_t>(effectType));
}

// Points never drop below 0, so taking off too many is harmless. Mana also stops at 8: 7 plus 3
// gives 8.
void CharacterManager::ChangeStatusEffect(int charaID, StatusEffectType effectType, int value) {
  int& points = statusEffectsPoints.at(charaID).at(static_cast<size_t>(effectType));
  points = std::max(SaturatingAdd(points, value), 0);
  if (IsMana(effectType)) points = std::min(points, kManaLimit);
  ShowStatus(charaID, effectType);
}

// Writes the points directly and redraws once at the end, instead of once per status.
void CharacterManager::RemoveAllSummonStatus(int charaID) {
  for (int i = 0; i < kStatusEffectCount; ++i) {
    if (IsSummon(StatusEffectType{i})) statusEffectsPoints.at(charaID)[i] = 0;
  }
  RefleshStatusEffectUI();
}

void CharacterManager::RefleshStatusEffectUI() {
  for (int i = 0; i < kStatusEffectCount; ++i) {
    for (const int side : {kPlayer, kEnemy}) ShowStatus(side, StatusEffectType{i});
  }
}

// The enemy's panel skips the types that come after Mana_G, though their points still count. This
// depends on the order of the enum, so a new type's position there decides whether it is drawn for
// the enemy.
void CharacterManager::ShowStatus(int charaID, StatusEffectType effectType) {
  if (charaID == kEnemy && effectType > Mana_G) return;
  StatusUI& statusUI = charaID == kPlayer ? playerStatusUI : enemyStatusUI;
  statusUI.SetStatusEffectUI(effectType, Points(charaID, effectType));
}

// The player's side goes first. Poison acts before regeneration, so with 3 health, Poison 3 and
// Regeneration 2 a side falls and doesn't recover. Poison on the enemy is a normal hit: if it
// takes the last armor, the new Break of 3 is already down to 2 when this ends.
void CharacterManager::OnTurnEnd() {
  for (const int side : {kPlayer, kEnemy}) {
    if (const int poison = Points(side, Poison)) {
      ChangeStatus_NowHP(side, -poison);
      PlaySE(SEName::Poison);
    }
    if (const int regeneration = Points(side, Regeneration)) ChangeStatus_NowHP(side, regeneration);
    for (const StatusEffectType type : {Poison, Flame, Break, Regeneration})
      ChangeStatusEffect(side, type, -1);
  }
}

// A negative ID means that no such stage is being played. Event and Hanabi stages score the
// highest hit of the battle. The New Year score falls with the turns used: 10 turns give 16000 -
// 5000 = 11000, and from 32 turns on it is 0.
void CharacterManager::SetStageHighScore() {
  Data& data = *Data::instance;
  if (data.nowEventStageID >= 0 || data.nowHanabiStageID >= 0)
    data.SetStageHighScore(currentBattleHighestDamage);
  if (data.nowNewYearScoreStageID >= 0) {
    const int penalty = SaturatingMultiply(kRaceScorePerTurn, battleManager->totalTurns);
    data.SetStageHighScore(std::max(0, kRaceScore - penalty));
  }
}

void CharacterManager::UpdateDamageText() {
  highestDamageText.SetText(std::to_string(highestAttackDamage));
  currentBattleHighestDamageText.SetText(std::to_string(currentBattleHighestDamage));
}

void CharacterManager::ToggleUIText() {
  for (Text* text : {&highestDamageText, &currentBattleHighestDamageText})
    text->SetActive(Data::instance->nowChallengeStageID >= 0);
}

void CharacterManager::InitCharacterEffects() {
  for (Particles* effect :
       {&PlayerHealParticle, &EnemyHealParticle, &enemyDamageParticle, &enemyDamageParticle2,
        &enemyDamageParticle3, &enemyWDmgParticle, &PlayerDamegeParticle, &enemyBreak, &enemyArmor}) {
    effect->SetActive(true);
    effect->Stop();
  }
}

// Ends a shake that is still running, so that two never move the same node at once.
void CharacterManager::ShakeScreen() {
  screenShakeTween.Kill();
  screenShakeTween = Animate().Shake(node, kShakePixels, kShakeSeconds);
}

void CharacterManager::PopupDamageText(int charaID, int damage) {
  if (charaID != kPlayer && charaID != kEnemy) return;
  Node& root = charaID == kPlayer ? playerDamageRoot : enemyDamageRoot;
  Node& popup = Prefab(charaID == kPlayer ? "wound-popup" : "damage-popup").Instantiate(root);
  popup.Child<Text>("amount").SetText(std::to_string(damage));
  // Numbers that follow each other closely take different places, so that each can be read.
  static constexpr std::array<Vec2, 3> kPlaces{{{0, 0}, {-70, 56}, {24, 104}}};
  // The new popup is already among the children, hence the -1: the first takes place 0 and a
  // fourth starts over at 0. For the player the place is mirrored and drawn closer, so {-70, 56}
  // becomes {56, -44.8}.
  popup.offset = kPlaces[(root.GetChildren().size() - 1) % kPlaces.size()] * (charaID == kPlayer ? -0.8f : 1);
  // Each popup removes itself after its animation, which also lowers the count that picks the next
  // place.
  popup.Animate().Play(popup, "damage-popup").Call([&popup] { popup.Destroy(); });
}

void CharacterManager::ActivateEnemyArmor() { enemyArmor.Play(); }

void CharacterManager::StopEnemyArmor() { enemyArmor.Stop(); }

}  // namespace vm
