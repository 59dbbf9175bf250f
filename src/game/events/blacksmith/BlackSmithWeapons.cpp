/*
 * Turns finished forges and boss wins into points and levels, and shows the outcome. A claim
 * reaches OnStageCleared, which rolls for `weapon`, opens the result panel and animates the gauge.
 * Boss wins arrive as clears in the save, which GiveRewardForStage reads and then wipes. Because
 * UpdateStageButtons resets `weapon` to the selection, it has to come after any work on another
 * weapon.
 */
#include "game/events/blacksmith/BlackSmith.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace vm {
namespace {

constexpr float kGaugeDelay = 1.5f;

bool IsCleared(const WeaponConfig& weapon, StageLevel level) {
  return Data::instance->IsClearStage(weapon.stageIndex, level, StageType::BlackSmith);
}

/// No battle records one any more, but an old save may hold it.
bool HasForgeClear(const WeaponConfig& weapon) {
  for (int level = 1; level <= Data::MaxWeaponLevel; ++level) {
    if (IsCleared(weapon, ForgeLevelOf(level))) return true;
  }
  return false;
}

void SetUpButton(Node& node, bool shown, StageLevel level, int stageIndex) {
  node.SetActive(shown);
  // A hidden button keeps its old level and stage data; it gets new ones when it is next shown.
  if (!shown) return;
  auto& button = *node.GetComponent<LevelButton>();
  button.SetLevel(level);
  button.SetStageData(Data::Stages(StageType::BlackSmith).at(stageIndex));
}

}  // namespace

// The stage id plays no part. An unknown weapon gives the default result: Fail, with no points.
EnhancementResult BlackSmith::TryEnhance(const std::string& weaponId, const std::string&) {
  const WeaponConfig* named = FindWeapon(weaponId);
  return named ? named->Enhance() : EnhancementResult{};
}

bool BlackSmith::IsBossReady(int stageIndex) {
  return stageIndex >= 0 && stageIndex < std::ssize(Weapons()) && Weapons()[stageIndex].IsBossReady();
}

void BlackSmith::OnStageCleared() {
  Data::instance->IncrementDailyBlacksmithClearCount();
  const EnhancementResult result = weapon->Enhance();
  ShowEnhanceResult(result);
  // The meter already holds the new points, so the panel steps back by them and then fills up.
  weaponPanels.at(weapon->stageIndex)->AnimateGauge(result.AddedPoint, kGaugeDelay);
  UpdateStageButtons();
}

void BlackSmith::ShowEnhanceResult(const EnhancementResult& result) {
  constexpr SEName kSounds[] = {SEName::HealToPlayer, SEName::Tsukuyomi, SEName::CardLevelUp};
  // Success is 1 in the enum and gives 0 here, SuperSuccess is 3 and gives 2. A Fail would wrap
  // round, but Enhance doesn't return one.
  const size_t shown = static_cast<size_t>(result.Outcome) - 1;
  for (size_t i = 0; i < outcomeViews.size(); ++i) {
    outcomeViews[i].panel.SetActive(i == shown);
    outcomeViews[i].effect.Stop();
  }
  After(0.1f, [this, shown] { outcomeViews.at(shown).effect.Play(); });
  SoundManager::instance->PlaySEWithDelay(kSounds[shown], 0.5f);
  OpenEnhancePanel();
  for (BlackSmithWeaponPanel* panel : weaponPanels) panel->SetResultUIActive(panel->weapon == weapon);
}

void BlackSmith::CloseEnhancePanel() {
  enhancePanel.SetActive(false);
  UpdateEnhanceUI();
}

void BlackSmith::UpdateStageButtons() {
  weapon = &Weapons()[List().Selection()];
  for (const WeaponConfig& each : Weapons()) {
    // Both buttons test the same condition, so a weapon shows either its boss or its forge, not
    // both.
    SetUpButton(*bossButtons.at(each.stageIndex), each.IsBossReady(), each.BossLevel(), each.stageIndex);
    SetUpButton(*grindButtons.at(each.stageIndex), !each.IsBossReady(), each.ForgeLevel(), each.stageIndex);
  }
}

void BlackSmith::GiveRewardForStage() {
  HideAllCards();
  for (const WeaponConfig& each : Weapons()) {
    if (HasForgeClear(each)) {
      ShowCard(each.stageIndex);
      // OnStageCleared works on `weapon`, which may be another one at this point.
      weapon = &each;
      OnStageCleared();
      break;
    }
    // The boss level follows from the weapon's level, so only a win at the present level counts,
    // and it raises a weapon once per call. At level 15 there is no next card to swap in.
    if (each.Level() < WeaponConfig::kTopLevel && IsCleared(each, each.BossLevel())) LevelUp(each);
  }
  // Without this the same clears would pay again at the next opening.
  Data::instance->ResetBlackSmithClears_AllLevels();
  UpdateStageButtons();
}

void BlackSmith::LevelUp(const WeaponConfig& raised) {
  raised.LevelUp();
  PlayLevelUpParticle();
  List().ShowStageDatas();
  weaponPanels.at(raised.stageIndex)->Refresh();
  PlayRewardFanfare();
}

void BlackSmith::TryRecoverLuminaDagger() {
  constexpr int kWrongCard = 460;
  // The dagger's cards skip 460: level 10 has 459 and level 11 has 461. From level 11 the serial
  // is thus 450 plus the level, so level 12 gives 462.
  const int level = FindWeapon("LuminaDagger")->Level(), rightCard = 450 + level;
  // Does nothing when the right card is already in a deck, so the swap can't add a second one.
  if (level <= 10 || !PlayerDeckData::IsCardInAnyDeck(kWrongCard) ||
      PlayerDeckData::IsCardInAnyDeck(rightCard))
    return;
  PlayerDeckData::ReplaceCard(kWrongCard, rightCard);
  Log::Info(
      Format("[Recovery] LuminaDagger Level {0}: Replaced incorrect card 460 with {1}", level, rightCard));
}

void BlackSmith::SetWeaponId(const std::string& id) {
  if (const WeaponConfig* named = FindWeapon(id)) weapon = named;
  UpdateEnhanceUI();
}

void BlackSmith::UpdateEnhanceUI() { weaponPanels.at(weapon->stageIndex)->Refresh(); }

void BlackSmith::PlayLevelUpParticle() {
  levelUpParticle.Play();
  PlaySE(SEName::CardLevelUp);
}

void BlackSmith::ShowCard(int index) {
  ShowOnly(enhanceCards, index);
  // The warning comes after the call to ShowOnly, so a bad index is still passed on. HideAllCards
  // avoids the warning by calling ShowOnly itself.
  if (index < 0 || index >= std::ssize(enhanceCards))
    Log::Warning(Format("ShowCard: index {0} is out of range.", index));
}

}  // namespace vm
