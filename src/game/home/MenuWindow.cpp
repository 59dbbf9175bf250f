/*
 * Connects the menu's sliders, switches and chapter buttons to stored settings and cleared
 * milestones. OnInit loads the volumes and connects the handlers once, while the notification
 * switches are bound again whenever the sound panel opens. The chapter buttons follow the order of
 * kChapters, which gives both the clear that enables each one and the message shown when it is
 * refused.
 */
#include "game/home/MenuWindow.h"

#include "game/services/NotificationManager.h"
#include "game/services/ScreenShotShareManager.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/state/Milestone.h"
#include "game/ui/Toast.h"
#include "platform/Format.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr StageLevel Easy = StageLevel::Easy, Normal = StageLevel::Normal, Hard = StageLevel::Hard;

/// The clear that lets each chapter be read again, in the order of the buttons.
constexpr Milestone kChapters[] = {
    {StageType::Special, 0, Hard},     {StageType::Normal, 3, Easy},    {StageType::Normal, 7, Easy},
    {StageType::Normal, 1, Normal},    {StageType::Normal, 4, Normal},  {StageType::Normal, 7, Normal},
    {StageType::Normal, 2, Hard},      {StageType::Normal, 4, Hard},    {StageType::Normal, 7, Hard},
    {StageType::NightMare, 0, Easy},   {StageType::NightMare, 6, Easy}, {StageType::NightMare, 0, Normal},
    {StageType::NightMare, 6, Normal}, {StageType::NightMare, 0, Hard}, {StageType::NightMare, 6, Hard},
    {StageType::Second, 0, Easy},      {StageType::Second, 1, Easy},    {StageType::Second, 2, Easy},
    {StageType::Second, 5, Easy},      {StageType::Second, 0, Normal},  {StageType::Second, 1, Normal},
    {StageType::Second, 3, Normal},    {StageType::Second, 4, Normal},  {StageType::Second, 5, Normal},
};

}  // namespace

void MenuWindow::OnInit() {
  // The stored volumes go in before follow runs, since follow stores whatever the slider holds and
  // would otherwise overwrite them.
  bgmSlider.SetValue(Data::instance->SoundBgmVolume());
  seSlider.SetValue(Data::instance->SoundSeVolume());
  // Ties one slider to a setter in Data and one in SoundManager, given as member pointers, so both
  // volumes share the same code.
  const auto follow = [this](Slider& slider, auto store, auto play) {
    const auto apply = [=](float volume) {
      (Data::instance->*store)(volume);
      (SoundManager::instance->*play)(volume);
    };
    // Applied once by hand, so the sound has the stored volume before the player moves the slider.
    apply(slider.Value());
    slider.onValueChanged.Connect(*this, apply);
  };
  follow(bgmSlider, &Data::SetSoundBgmVolume, &SoundManager::SetBGMVolume);
  follow(seSlider, &Data::SetSoundSeVolume, &SoundManager::SetSEVolume);
  InitNotificationToggles();
  // A chapter that isn't open yet says which clear opens it.
  for (size_t i = 0; i < std::size(kChapters); ++i) {
    // The chapter is copied into the handler, which runs long after the loop. There must be a
    // button for each chapter, or at() throws.
    stageButtons.at(i)->onRefused.Connect(*this, [chapter = kChapters[i]] {
      Toast::Show(
          Format(Localized("{0}をクリアすると読めます", "Clear {0} to read this chapter"), chapter.Name()));
    });
  }
}

void MenuWindow::InitNotificationToggles() {
  using Notices = NotificationManager;
  BindSwitch(toggleGachaAdOn, toggleGachaAdOff, Notices::IsGachaAdNotifyOn(), Notices::SetGachaAdNotifyOn);
  BindSwitch(toggleBonusStageOn, toggleBonusStageOff, Notices::IsBonusStageNotifyOn(),
             Notices::SetBonusStageNotifyOn);
  BindSwitch(toggleBlackSmithOn, toggleBlackSmithOff, Notices::IsBlackSmithNotifyOn(),
             Notices::SetBlackSmithNotifyOn);
}

// One setting is shown as two toggles, and each stores its own meaning when chosen. With isOn
// false, the first toggle is set off and the second on.
void MenuWindow::BindSwitch(Toggle& on, Toggle& off, bool isOn, void (*store)(bool)) {
  for (const bool meaning : {true, false}) {
    Toggle& toggle = meaning ? on : off;
    // Binding happens again at each opening of the sound panel. Without this the handlers would
    // pile up, and one press would store and play its sound several times.
    toggle.onValueChanged.Clear();
    // Set silently, because showing a stored setting is not a choice by the player.
    toggle.SetOnWithoutNotify(meaning == isOn);
    toggle.onValueChanged.Connect(*this, [=](bool chosen) {
      // A toggle also reports being turned off. Only the one turned on may store, or the two would
      // write opposite values.
      if (!chosen) return;
      store(meaning);
      PlaySE(SEName::DecideA);
    });
  }
}

void MenuWindow::UpdateStageButtons() {
  for (size_t i = 0; i < std::size(kChapters); ++i) stageButtons.at(i)->interactable = kChapters[i].Cleared();
}

void MenuWindow::ShareHomeScreen() {
  constexpr float kUntilFadeHasCleared = 0.45f;
  // The menu closes first and the picture waits 0.45 seconds, so that the fading menu isn't in it.
  CloseWindow();
  After(kUntilFadeHasCleared, [] { Find<ScreenShotShareManager>()->TweetWithScreenshot(); });
}

void MenuWindow::OpenSoundPanel() {
  // The settings may have changed since the last binding, so the switches are read afresh before
  // they are seen.
  InitNotificationToggles();
  Show(soundPanel);
}

void MenuWindow::OpenspecialPresentPanel() {
  // The key decides which of the two children shows, so exactly one of them does.
  const bool taken = Prefs::HasKey("Vellumark");
  specialPresentPanel.Child("claim").SetActive(!taken);
  specialPresentPanel.Child("claimed").SetActive(taken);
  specialPresentPanel.SetActive(true);
}

void MenuWindow::Show(Node& panel) {
  panel.SetActive(true);
  PlaySE(SEName::DecideA);
}

void MenuWindow::Hide(Node& panel) {
  panel.SetActive(false);
  PlaySE(SEName::DecideB);
}

}  // namespace vm
