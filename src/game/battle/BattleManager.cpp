/*
 * Runs a battle stage as a chain of timed steps: a wave begins, turns repeat until one side is
 * defeated, and then comes a reward, the next wave, the stage's end or the defeat screen. The
 * field, character and board managers do the work of each turn, while this class decides what
 * follows. Delayed steps mostly run on real time and are dropped once `leaving` is set. A stage
 * must have been picked or substituted before its level is read, and the parts are initialised
 * before the first wave.
 */
#include "game/battle/BattleManager.h"

#include <cmath>

#include "engine/Engine.h"
#include "game/battle/BossIncoming.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/FieldManager.h"
#include "game/battle/GameOver.h"
#include "game/battle/PlayBoardManager.h"
#include "game/battle/ReturnHome.h"
#include "game/battle/Reward.h"
#include "game/battle/StageClear.h"
#include "game/battle/TipsManager.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

constexpr std::string_view kSpeedUpKey = "SpeedUp";

int Varied(int amount) {
  const float factor =
      Random::Range(BattleManager::BonusRandomMulti_Min, BattleManager::BonusRandomMulti_Max);
  return Saturate(static_cast<int64_t>(factor * static_cast<float>(amount)));
}

}  // namespace

BattleManager::BattleManager()
    : fieldManager(Linked<FieldManager>("fieldManager")),
      characterManager(Linked<CharacterManager>("characterManager")),
      playBoardManager(Linked<PlayBoardManager>("playBoardManager")),
      rewardPanel(Linked<Reward>("rewardPanel")),
      bossIncoming(Linked<BossIncoming>("bossIncoming")),
      stageClear(Linked<StageClear>("stageClear")),
      gameOver(Linked<GameOver>("gameOver")),
      tipsManager(Linked<TipsManager>("tipsManager")) {}

void BattleManager::Start() {
  if (!PickStage()) {
    Log::Error("BattleManager: no valid stage is selected.");
    // Set before going home, so that later callbacks find the battle already over. The parts are
    // not initialised on this path.
    leaving = true;
    return Engine::Get().Run(LoadHome(HomeRequest::Plain));
  }
  InitParts();
  ApplyStageUIs();
  ApplyHudGroups();
  ApplyEXPText();
  ApplyGoldText();
  AfterRealSeconds(0.8f, [this] { ProgressingStage(); });
  SoundManager::instance->PlayBGMClip(stageSO->stageBGMClip);
  ApplySpeed();
  toggle.onValueChanged.Connect(*this, [this](bool) { onValueChanged(); });
  FadeInBlackPanel();
  SpeedUp_Info.SetActive(false);
}

// The members are written only after every check has passed, so a refused choice leaves the
// earlier stage in place.
bool BattleManager::PickStage() {
  const auto choice = Data::instance->SelectedStage(ModeReader::Battle);
  if (!choice || choice->stageID >= std::ssize(Data::Stages(choice->type))) return false;
  const StageSO& stage = Data::Stages(choice->type)[choice->stageID];
  if (!stage.SelectedStageLevel(*Data::instance)) return false;
  stageType = choice->type;
  stageSO = &stage;
  battleNum = static_cast<int>(Level().appearEnemyTables.size());
  return true;
}

void BattleManager::Substitute(std::shared_ptr<const StageSO> stage, CardList deck) {
  // `stageSO` is a plain pointer, so the shared one has to be kept here for as long as the stage
  // is in use.
  substitute = std::move(stage);
  stageSO = substitute.get();
  battleNum = static_cast<int>(Level().appearEnemyTables.size());
  fieldManager->substituteDeck = std::move(deck);
}

// Requires a stage that has the selected level; there is no check here, as `PickStage` makes it
// beforehand.
const StageLevelData& BattleManager::Level() const { return *stageSO->SelectedStageLevel(*Data::instance); }

void BattleManager::InitParts() {
  fieldManager->Init(*this);
  characterManager->Init(*this);
  playBoardManager->Init(*this);
  bossIncoming->Init();
  stageClear->Init();
  tipsManager->Init();
  gameOver->Init();
  rewardPanel->Init(*this);
}

void BattleManager::ApplyStageUIs() {
  stageNameText.SetText(stageSO->Name());
  stageIconImage.SetSprite(stageSO->stageIcon);
  stageBackGroundImage.SetSprite(stageSO->stagePicture);
  progressGageImage.fillAmount = 0;
}

// Scored modes show damage in place of gold and gems. An unscored special stage shows gold alone,
// without gems or turns.
void BattleManager::ApplyHudGroups() {
  const bool scored = ModeOf(stageType).score != ScoreKind::None, special = stageType == StageType::Special;
  Gold_UI.SetActive(!scored);
  Gem_UI.SetActive(!scored && !special);
  Turn_UI.SetActive(!special);
  Damage_UI.SetActive(scored);
  MaxDamage_UI.SetActive(scored);
}

void BattleManager::ApplyEXPText() { CountTo(gems, Data::instance->playerEXP); }

void BattleManager::ApplyGoldText() { CountTo(gold, Data::instance->playerGold); }

// Counts on from the number now visible, even if an earlier count was cut short. That one is
// killed first, or both would write the text. The counter is captured by reference and must
// outlive the animation.
void BattleManager::CountTo(Counter& counter, int value) {
  counter.counting.Kill();
  counter.counting = Animate().Value(0, 1, 1, [&counter, from = counter.shown, value](float part) {
    // Interpolated as double, because a float can't hold every whole number above 16,777,216 and
    // large amounts would jump.
    counter.shown = static_cast<int>(std::lerp<double>(from, value, part));
    counter.text.SetText(Grouped(counter.shown));
  });
}

void BattleManager::onValueChanged() {
  // Stored first, since `ApplySpeed` reads the setting back. While leaving, the choice is only
  // stored, because applying it would start the stopped clock again.
  Prefs::SetInt(kSpeedUpKey, toggle.IsOn() ? 1 : 0);
  if (!leaving) ApplySpeed();
}

void BattleManager::ApplySpeed() {
  const bool fast = Prefs::GetInt(kSpeedUpKey) == 1;
  Engine::Get().SetTimeScale(fast ? 2 : 1);
  // Without notification, or setting the toggle would call back into `onValueChanged`.
  toggle.SetOnWithoutNotify(fast);
}

void BattleManager::FadeInBlackPanel() {
  // Runs in scaled time: the wait and the fade take 1.5 seconds, or 0.75 at double speed.
  Animate().Wait(1).Fade(blackPanel, 0, 0.5f, Ease::Linear).Call([this] { blackPanel.SetActive(false); });
}

// Leaving stops scaled time but not these waits, so the flag is checked when the wait ends and not
// when it begins.
void BattleManager::AfterRealSeconds(float seconds, std::function<void()> step) {
  Animate().RealTime().Wait(seconds).Call([this, step = std::move(step)] {
    if (!leaving) step();
  });
}

void BattleManager::ProgressingStage() {
  ++nowProgress;
  const int waves = std::max(battleNum, 1);
  // The gauge counts the wave now starting: with `nowProgress` at 2 of 5 waves it fills to 3/5.
  // Taking at least one wave keeps the remainder and the division from a zero divisor.
  Animate().Fill(progressGageImage, static_cast<float>(nowProgress % waves + 1) / static_cast<float>(waves),
                 1.5f);
  AfterRealSeconds(0.3f, [this] { BattleStart(); });
}

void BattleManager::BattleStart() {
  // `nowProgress` is the index of the wave, so reaching `battleNum` means that none is left. This
  // must come before the table is read.
  if (nowProgress >= battleNum) return ClearStage();
  const auto& enemies = Level().appearEnemyTables[nowProgress].appearEnemys;
  characterManager->SpawnEnemy(*enemies.at(Random::Range(0, static_cast<int>(enemies.size()))));
  // A table with a single candidate counts as a boss wave, with its own entrance and music.
  if (enemies.size() == 1) {
    bossIncoming->StartAnimation();
    SoundManager::instance->StopBGM();
    SoundManager::instance->PlayBGMClip(stageSO->bossBGMClip);
  }
  After(1, [this] {
    fieldManager->OnBattleStarting();
    TurnStart();
  });
}

void BattleManager::ClearStage() {
  Data::instance->StageClear();
  Data::instance->SetStageClearTurn(totalTurns);
  characterManager->SetStageHighScore();
  // Back to normal speed for the closing animation, whatever the toggle says. The stored setting
  // stays as it is.
  Engine::Get().SetTimeScale(1);
  BattleEnd();
  stageClear->StartAnimation();
}

// Both counters rise together, but only `nowTurns` is shown; `totalTurns` goes into the clear
// record and the defeat report.
void BattleManager::TurnStart() {
  fieldManager->OnTurnStarting();
  ++nowTurns;
  ++totalTurns;
  playerTurnText.SetText(std::to_string(nowTurns));
}

void BattleManager::TurnEnd() {
  if (leaving) return;
  fieldManager->OnTurnEnd();
  characterManager->OnTurnEnd();
  // Read after both managers have ended the turn, so that its effects count. If both sides fall in
  // the same turn, the player has lost.
  const bool lost = characterManager->IsPlayerDefeated();
  if (!lost && !characterManager->IsEnemyDefeated()) return TurnStart();
  fieldManager->DestroyAllCards();
  playBoardManager->ClearAllSustainedEffects();
  AfterRealSeconds(0.7f, [this, lost] { lost ? Lose() : WinWave(); });
}

void BattleManager::WinWave() {
  const int wounds = SaturatingSubtract(characterManager->maxHP[Card::CharaID_Player],
                                        characterManager->nowHP[Card::CharaID_Player]);
  // A princess is healed in full after each won wave: with 32 of 50 health she gets 18 back. At
  // full health no change is made.
  if (Data::instance->playerJob == JobType::Princess && wounds > 0)
    characterManager->ChangeStatus_NowHP(Card::CharaID_Player, wounds);
  // Without a reward the next wave is set going at once; otherwise the panel opens and no wave is
  // started here.
  ShouldSkipReward() ? ProgressingStage() : rewardPanel->OpenWindow(*characterManager->enemyData);
  Data::instance->IncrementBattleWinCount();
}

void BattleManager::Lose() {
  SendBattleDefeatEventOnce();
  specialDefeatFlag ? gameOver->StartAnimation2() : gameOver->StartAnimation();
  BattleEnd();
}

void BattleManager::SendBattleDefeatEventOnce() {
  // The flag is set as it is read, so a second call sends nothing.
  if (std::exchange(defeatEventSent, true)) return;
  Data::instance->SendBattleDefeat(stageSO->name_EN.empty() ? stageSO->name_JP : stageSO->name_EN,
                                   NameOf(Data::instance->nowStageLevel), nowProgress, totalTurns,
                                   specialDefeatFlag);
}

void BattleManager::BattleEnd() { SoundManager::instance->StopBGM(); }

// Only the first call returns true, so a caller can use the result to start the way out just once.
bool BattleManager::Leave() {
  if (std::exchange(leaving, true)) return false;
  // Cards resolve and rewards are paid in scaled time, so this stops them all.
  Engine::Get().SetTimeScale(0);
  return true;
}

void BattleManager::OnClickAutoPlayTest() { fieldManager->Run(fieldManager->AutoPlayRoutine()); }

int BattleManager::GetBonusGoldValue() const {
  // The gold grows with the wave reached. The multiplication saturates before the random factor is
  // applied, so a large bonus can't wrap round to a negative one.
  return Varied(SaturatingMultiply(nowProgress + BonusValueBase, Level().bonus_Gold));
}

int BattleManager::GetBonusHealValue() const { return Varied(Level().bonus_Heal); }

}  // namespace vm
