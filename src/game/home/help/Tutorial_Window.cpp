/*
 * Opens a window of numbered tutorial panels and runs the news board that is one of them. Most
 * entry points come from the opener table and go through OpenPanel, which opens the window and
 * then lets TurnTo show a single panel; Step moves on from there. currentPanelIndex has to name
 * the visible panel, because Step hides just that one. Preference keys remember whether shop news
 * is muted and whether a one-time card was given.
 */
#include "game/home/help/Tutorial_Window.h"

#include "engine/scene/Catalogue.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/state/Milestone.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr int kNewsPanel = 20, kShopNewsPanel = 32;
// The values stored under NewsShop; CheckMark treats a missing key as wanted.
constexpr int kNewsShopMuted = 1, kNewsShopWanted = 2;

void Click() { PlaySE(SEName::DecideA); }
void Chime() { PlaySE(SEName::CardLevelUp); }
void GiveVellumarkCard() { PlayerDeckData::ChangeStorageCardNum(110, 1); }

void MarkSummonsExplained() {
  Prefs::SetInt("HowSummon", 1);
  Click();
}

// One named way into the window: the panel to show and, if not null, something to do once it is
// shown.
struct Opener {
  std::string_view name;
  int panel;
  void (*also)() = nullptr;
};

// The panel number decides, not the name: OpenWindowForIndex23 shows panel 22, with a chime.
constexpr Opener kOpeners[] = {
    {"OpenWindowForIndex4", 4},
    {"OpenWindowForIndex10", 10},
    {"OpenWindowForIndex13", 13},
    {"OpenWindowForIndex14", 14},
    {"OpenWindowForIndex15", 15},
    {"OpenWindowForIndex16", 16},
    {"OpenWindowForIndex17", 17},
    {"OpenWindowForIndex18", 18},
    {"OpenWindowForIndex19", 19},
    {"OpenWindowForIndex21", 21},
    {"OpenWindowForX", 22},
    {"OpenWindowForIndex23", 22, Chime},
    {"OpenWindowPoison", 24},
    {"OpenWindowForIndex25", 25, Click},
    {"OpenWindowForIndex26", 26},
    {"OpenWindowForIndex28", 28, MarkSummonsExplained},
    {"OpenWindowForIndex32", kShopNewsPanel, Click},
    {"OpenWindowForIndex33", 33},
    {"OpenWindowForIndex34", 34},
    {"OpenWindowForIndex35", 35},
    {"OpenWindowForIndex36", 36},
    // These three pay on every call: bind none of them to a control that can be pressed again.
    {"OpenWindowForIndex37", 37, GiveVellumarkCard},
    {"OpenWindowForIndex38", 38, GiveVellumarkCard},
    {"OpenWindowForIndex39", 39, GiveVellumarkCard},
    {"OpenWindowForIndex40", 40, MarkSummonsExplained},
    {"OpenWindowForIndex41", 41},
    {"OpenWindowForIndex42", 42},
    {"OpenWindowForIndex48", 48},
};

int Wrapped(int index, const NodeList& list) {
  const int count = static_cast<int>(list.size());
  // In C++ the remainder of a negative number is negative or zero, hence the added count: with 5
  // entries, -1 becomes 4 and 5 becomes 0. The list must not be empty, or this divides by zero.
  return (index % count + count) % count;
}

}  // namespace

void Tutorial_Window::AddOpeners(ComponentType& type) {
  for (const Opener& opener : kOpeners) {
    // Capturing the table entry by reference is valid because kOpeners lives as long as the
    // program.
    type.Add(opener.name, [&opener](Tutorial_Window& self) {
      self.OpenPanel(opener.panel);
      if (opener.also) opener.also();
    });
  }
}

void Tutorial_Window::Init(HomeShell&) {
  node.SetActive(false);
  EnableSkipButton();
  ShowStarHelp();
  // Restores the stored choice without raising a change signal; on means muted.
  newsToggle.SetOnWithoutNotify(Prefs::GetInt("NewsShop") == kNewsShopMuted);
}

void Tutorial_Window::Start() {
  ShowPanel(currentPanelIndex);
  for (Toggle* tab : {&toggleEvent, &toggleInfo, &toggleTips})
    tab->onValueChanged.Connect(*this, [this](bool isOn) { OnToggleEventChanged(isOn); });
  OnToggleChanged();
  UpdatePanels();
}

void Tutorial_Window::OpenWindow() {
  node.SetActive(true);
  // A running animation would go on changing the scale, so it is stopped before the scale is set;
  // CloseWindow leaves it at 0.
  windowTween.Kill();
  windowRectTransform.scale = 1;
  Click();
}

void Tutorial_Window::AnimOpenWindow() {
  OpenWindow();
  // Has to follow OpenWindow, which sets the scale to 1.
  windowRectTransform.scale = 0.8f;
  windowTween = Animate().Scale(windowRectTransform, 1, WindowAnimTime, Ease::OutBack);
}

void Tutorial_Window::CloseWindow() {
  windowTween.Kill();
  windowRectTransform.scale = 0;
  node.SetActive(false);
  PlaySE(SEName::DecideB);
}

void Tutorial_Window::OpenPanel(int index) {
  OpenWindow();
  TurnTo(index);
}

void Tutorial_Window::TurnTo(int index) {
  DisableSkipButton();
  // An index past the end wraps round here, whereas SetPanelActive ignores it.
  currentPanelIndex = Wrapped(index, tutorialPanels);
  ShowOnly(tutorialPanels, currentPanelIndex);
}

void Tutorial_Window::Step(int by) {
  // Hides just the current panel and leaves the skip button as it is, unlike TurnTo.
  HidePanel(currentPanelIndex);
  currentPanelIndex = Wrapped(currentPanelIndex + by, tutorialPanels);
  ShowPanel(currentPanelIndex);
  Click();
}

void Tutorial_Window::SetPanelActive(int index, bool active) {
  if (index >= 0 && index < std::ssize(tutorialPanels)) tutorialPanels[index]->SetActive(active);
}

void Tutorial_Window::EnableSkipButton() {
  skipButton.interactable = true;
  skipButton.SetActive(true);
}

void Tutorial_Window::OpenWindowForIndex20() {
  AnimOpenWindow();
  TurnTo(kNewsPanel);
  toggleEvent.SetOn(true);
  // Called directly, so the event variant is refreshed even if the tab was already on.
  UpdateEventSubPanel();
}

void Tutorial_Window::OpenWindowForIndex24() {
  // The key makes this a single gift: later calls neither open the panel nor give a card.
  if (Prefs::HasKey("Vellumark")) return;
  OpenPanel(23);
  Prefs::SetInt("Vellumark", 1);
  GiveVellumarkCard();
  Chime();
}

void Tutorial_Window::OpenWindowForIndex31() {
  OpenPanel(31);
  Click();
}

void Tutorial_Window::CheckMark() {
  // Shop news appears unless it was muted, and only if SpecialSkin holds exactly 1.
  if (Prefs::GetInt("NewsShop", kNewsShopWanted) != kNewsShopWanted || Prefs::GetInt("SpecialSkin") != 1)
    return;
  AnimOpenWindow();
  TurnTo(kShopNewsPanel);
  Chime();
}

void Tutorial_Window::SaveToggleState() {
  Prefs::SaveInt("NewsShop", newsToggle.IsOn() ? kNewsShopMuted : kNewsShopWanted);
}

void Tutorial_Window::CheckClear() {
  if (kCampaignDone.Cleared()) CloseWindow();
}

void Tutorial_Window::ShowStarHelp() {
  // Clearing this star stage swaps the close button for the next button.
  const bool finished = Milestone{StageType::Star, 5, StageLevel::Easy}.Cleared();
  nextButton.SetActive(finished);
  closeButton.SetActive(!finished);
}

void Tutorial_Window::OnToggleEventChanged(bool isOn) {
  // A tab that turns off is ignored; the one that turns on redraws the board.
  if (isOn) OnToggleChanged();
}

void Tutorial_Window::OnToggleChanged() {
  eventPanel.SetActive(toggleEvent.IsOn());
  infoPanel.SetActive(toggleInfo.IsOn());
  TipsPanel.SetActive(toggleTips.IsOn());
  if (toggleEvent.IsOn()) UpdateEventSubPanel();
}

// Variant 0 belongs to a stored ForgeOpen key, variant 1 to its absence.
void Tutorial_Window::UpdateEventSubPanel() { ShowOnly(eventVariants, Prefs::HasKey("ForgeOpen") ? 0 : 1); }

void Tutorial_Window::TurnCarousel(int by) {
  currentIndex = Wrapped(currentIndex + by, imagePanels);
  UpdatePanels();
}

}  // namespace vm
