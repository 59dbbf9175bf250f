/*
 * Shows one dialog panel at a time and runs the card box that can be drawn again until a result is
 * kept. The openers go through OpenPanel, which records the panel index and lets OpenWindow show
 * it. When the chest animation ends, it moves on to the result panel and draws a result into
 * lastInnerIndex. OnDecide or FixedGacha then saves that index, closes the window and tells the
 * home shell to refresh its marks, so Init must have set the shell first.
 */
#include "game/home/DialogWindow.h"

#include "engine/scene/Catalogue.h"
#include "game/define/Definitions.h"
#include "game/rewards/RewardBoxIWindow.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/ui/Card.h"
#include "game/ui/Toast.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"

namespace vm {
namespace {

constexpr int kBoxInfoPanel = 3, kBoxOpeningPanel = 4, kBoxResultPanel = 5;
constexpr int kBoxResults = 3;

/// The number in an opener's name, and the panel that it shows.
constexpr std::pair<int, int> kOpeners[] = {{0, 0}, {1, 1},  {4, 6},   {5, 7},   {6, 8},
                                            {7, 9}, {9, 11}, {10, 12}, {11, 13}, {13, 15}};

}  // namespace

// Each lambda keeps a reference into kOpeners, which has static storage and so outlives it. The
// pair {4, 6} makes the opener numbered 4 show panel 6.
void DialogWindow::AddOpeners(ComponentType& type) {
  for (const auto& opener : kOpeners) {
    type.Add(NumberedKey("OpenWindowAtIndex", opener.first),
             [&opener](DialogWindow& self) { self.OpenPanel(opener.second); });
  }
}

void DialogWindow::Init(HomeShell& owner) {
  titleManager = &owner;
  CloseWindow();
}

void DialogWindow::OpenWindow() {
  node.SetActive(true);
  canvasGroup.alpha = 1;
  ShowPanel(currentPanelIndex);
  // The end of the chest animation draws again, so this early result is replaced by the one that
  // the player sees.
  if (currentPanelIndex == kBoxOpeningPanel) ShowRandomInnerPanel();
}

void DialogWindow::CloseWindow() {
  // A chest still opening would otherwise bring up the result panel after the window has closed.
  boxOpening.Kill();
  canvasGroup.alpha = 0;
  node.SetActive(false);
  ShowPanel(-1);
  ShowOnly(innerPanels, -1);
}

void DialogWindow::OpenPanel(int index) {
  currentPanelIndex = index;
  OpenWindow();
}

// Leaves the window's own node and alpha alone, so the window has to be open already.
void DialogWindow::OpenWindowWithFade(int panelIndex) {
  currentPanelIndex = panelIndex;
  ShowPanel(panelIndex);
  // An index outside the list has still been recorded and passed to ShowPanel; only the fade is
  // skipped.
  if (panelIndex < 0 || panelIndex >= std::ssize(dialogPanels)) return;
  Node& panel = *dialogPanels[panelIndex];
  panel.alpha = 0;
  Animate().Fade(panel, 1, 0.8f, Ease::Linear);
}

// The box opens on a stage of its own, which stays while its result fades in, so that nothing of a window
// beneath shows through the rays or the fading result.
void DialogWindow::ShowPanel(int index) {
  ShowOnly(dialogPanels, index);
  boxStage.SetActive(index == kBoxOpeningPanel || index == kBoxResultPanel);
}

void DialogWindow::OpenWindowAtIndex12() {
  OpenPanel(14);
  PlaySE(SEName::CardLevelUp);
}

void DialogWindow::OpenWindowADBoxInfo() {
  OpenPanel(kBoxInfoPanel);
  SoundManager::instance->PlaySEWithDelay(SEName::Tsukuyomi, 0.5f);
}

void DialogWindow::OpenWindowADBoxOpen() {
  OpenPanel(kBoxOpeningPanel);
  Data::instance->SendAdBox();
  SoundManager::instance->PlaySEWithDelay(SEName::Assult, 0.2f);
  SoundManager::instance->PlaySEWithDelay(SEName::Tsukuyomi, 1);
  // An earlier run must not reach its end as well and draw a second result.
  boxOpening.Kill();
  boxOpening =
      Animate().Play(dialogPanels.at(kBoxOpeningPanel)->Child("chest"), "chest-opening").Call([this] {
        OpenWindowWithFade(kBoxResultPanel);
        ShowRandomInnerPanel();
      });
}

void DialogWindow::ShowRandomInnerPanel() {
  lastInnerIndex = Random::Range(0, kBoxResults);
  ShowOnly(innerPanels, lastInnerIndex);
  Node& cards = *innerPanels.at(lastInnerIndex);
  // Cards are created the first time a result comes up; later draws of the same result show them
  // again.
  if (cards.GetChildren().empty()) {
    for (const int serial : CardBoxContents(lastInnerIndex))
      Card::Create(cards, Definitions::Get().Card(serial)).node.zoom = 1.15f;
  }
  Animate().Play(cards, "pop");
}

void DialogWindow::OnReroll() {
  ShowRandomInnerPanel();
  Log::Info(Format("Re-Rolled → {0}", lastInnerIndex));
}

void DialogWindow::OnDecide() {
  // Still -1 when nothing has been drawn, and then nothing is saved.
  if (lastInnerIndex < 0) return;
  StoreResult("OpenPackResult Saved → {0}");
  Toast::Show(Localized("カードボックスをプレゼントに送りました", "Your card box is waiting in Presents"));
}

void DialogWindow::FixedGacha() {
  lastInnerIndex = FixedGachaResult;
  StoreResult("OpenPackResult Fixed Saved -> {0}");
}

void DialogWindow::StoreResult(std::string_view logLine) {
  Prefs::SaveInt(OpenPackResultKey, lastInnerIndex);
  Log::Info(Format(logLine, lastInnerIndex));
  CloseWindow();
  // Comes after the save, because TitleManager::OnMark hides the card box entry once the key
  // exists.
  titleManager->OnMark();
}

}  // namespace vm
