/*
 * Keeps the chosen home background and the set of unlocked ones, and draws both the picture and
 * its selection panel from them. Init reads the locks and the stored choice before it draws
 * anything. Opening the panel reads the locks again, and a successful choice is drawn and saved at
 * once.
 */
#include "game/home/HomeScreenBGManager.h"

#include <map>

#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {

/// The backgrounds that an exchange sells, with the key that says it was bought.
static const std::map<int, std::string_view> kSold = {{2, "BG002"}, {3, "BGSea001"}};

void HomeScreenBGManager::Init(HomeShell&) {
  isUnlocked.assign(backgroundList.size(), false);
  CheckBGUnlock();
  const int stored = Prefs::GetInt(Data::Key_PlayerHomeBG, Data::DefaultBGNumber);
  // A stored number that no longer fits the list falls back to the default.
  currentIndex = Exists(stored) ? stored : Data::DefaultBGNumber;
  UpdateBackground();
  InitializeButtons();
}

void HomeScreenBGManager::CheckBGUnlock() {
  for (int i = 0; Exists(i); ++i) {
    // Backgrounds missing from kSold are open from the start; number 2 opens once the key BG002
    // exists. This only ever opens, so it never takes back an unlock.
    if (!kSold.contains(i) || Prefs::HasKey(kSold.at(i))) isUnlocked[i] = true;
  }
}

void HomeScreenBGManager::UpdateBackground() {
  backgroundImage.SetSprite(backgroundList[currentIndex]);
  ShowOnly(selectedToggleImages, currentIndex);
}

void HomeScreenBGManager::InitializeButtons() {
  RefreshButtons();
  Close();
}

void HomeScreenBGManager::RefreshButtons() {
  for (int i = 0; Exists(i); ++i) {
    // The list needs a button for each background, since at() throws when one is missing.
    Button& button = *backgroundButtons.at(i);
    button.SetSprite(isUnlocked[i] ? backgroundList[i] : lockedSprite);
  }
}

void HomeScreenBGManager::Open() {
  // A key may have been added since Init, so the locks are read again before the buttons are
  // drawn.
  CheckBGUnlock();
  RefreshButtons();
  SetPanelOpen(true);
}

void HomeScreenBGManager::SetPanelOpen(bool open) {
  bgSelectionPanel.SetActive(open);
  panel3.SetActive(!open);
  panel4.SetActive(!open);
}

void HomeScreenBGManager::ChangeBackground(int index) {
  // The range is checked first, because isUnlocked is indexed without a check on the next line.
  if (!Exists(index)) return Log::Error("Invalid index");
  if (!isUnlocked[index]) return Log::Info("Background is locked");
  currentIndex = index;
  UpdateBackground();
  SaveData();
  PlaySE(SEName::CardSet);
}

// Changes only the flag in memory and writes no key.
void HomeScreenBGManager::SetUnlocked(int index, bool unlocked) {
  if (!Exists(index)) return Log::Error("Invalid index");
  isUnlocked[index] = unlocked;
  RefreshButtons();
}

void HomeScreenBGManager::SaveData() { Prefs::SaveInt(Data::Key_PlayerHomeBG, currentIndex); }

}  // namespace vm
