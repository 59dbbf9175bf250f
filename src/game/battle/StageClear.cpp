/*
 * Plays the victory panel, which fades in, waits and then goes home without any input. On the way
 * it pays a Christmas bonus if the stage just won matches the saved mark.
 */
#include "game/battle/StageClear.h"

#include "game/battle/ReturnHome.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr std::string_view kXmasBonusKey = "XmasBonus";
// Indexed by the saved mark, so a mark of 2 pays 10 tokens.
constexpr int kXmasBonusTokens[] = {2, 5, 10, 15};

HomeRequest RequestAfterVictory() {
  const Data& data = *Data::instance;
  const auto clearedGoldStage = [&](StageLevel level) {
    return data.IsClearStage(0, level, StageType::Normal);
  };
  // An event stage played before the "FirstGacha" key exists leads to the plain home screen, and
  // so does stage 0 once one of its three levels is cleared. Other victories lead back to the
  // stage selection.
  const bool beforeFirstGacha = data.nowEventStageID >= 0 && !Prefs::HasKey("FirstGacha");
  const bool goldStage =
      data.nowStageID == 0 &&
      std::ranges::any_of(std::array{StageLevel::Easy, StageLevel::Normal, StageLevel::Hard},
                          clearedGoldStage);
  return beforeFirstGacha || goldStage ? HomeRequest::Plain : HomeRequest::StageSelect;
}

}  // namespace

void StageClear::Init() {
  canvasGroup.SetActive(false);
  bonuscanvasGroup.SetActive(false);
  titleButtonRectTransform.SetActive(false);
}

void StageClear::StartAnimation() {
  PlaySE(SEName::Win);
  canvasGroup.SetActive(true);
  canvasGroup.alpha = 0;
  emblem.scale = 0.3f;
  Animate().Scale(emblem, 1, 0.8f, Ease::OutBack);
  Animate().Fade(canvasGroup, 1, 1).Wait(2.5f).Call([this] { GoTitleScene(); });
  const int xmasStage = Data::instance->nowXmasStageID;
  // The test for 0 or more is needed because a missing mark reads as -1, which would otherwise
  // equal a stage ID of -1.
  if (xmasStage >= 0 && xmasStage == Prefs::GetInt(kXmasBonusKey, -1)) ShowBonusAndGiveToken();
}

void StageClear::GoTitleScene() {
  ClosePanel();
  ReturnHome(RequestAfterVictory());
}

void StageClear::ClosePanel() {
  // Runs in real time because GoTitleScene halts the battle right after starting this fade.
  Animate().RealTime().Fade(canvasGroup, 0, 1).Call([this] { canvasGroup.SetActive(false); });
}

void StageClear::ShowBonusAndGiveToken() {
  canvasGroup.SetActive(true);
  bonuscanvasGroup.SetActive(true);
  Animate().Value(
      0, 1, 3, [this](float part) { slider.SetValue(part); }, Ease::Linear);
  PlaySE(SEName::Bonus);
  const int index = Prefs::GetInt(kXmasBonusKey, -1);
  if (index < 0 || index >= std::ssize(bonusPanels))
    return Log::Warning("無効なボーナスIDです。ボーナスパネルは表示されません。");
  ShowOnly(bonusPanels, index);
  // The panels and the amounts are separate lists, so an index can have a panel but no amount;
  // then only a warning is logged.
  index < std::ssize(kXmasBonusTokens) ? AddXmasTokens(kXmasBonusTokens[index])
                                       : Log::Warning("Invalid bonus ID");
  // Using up the mark keeps the next victory in this stage from paying again.
  Prefs::SaveInt(kXmasBonusKey, -1);
}

void StageClear::AddXmasTokens(int amount) {
  Data::instance->ChangePlayerXmasToken(amount);
  Log::Info(Format("{0} トークンが付与されました。", amount));
}

}  // namespace vm
