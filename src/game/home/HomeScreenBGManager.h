/*
 * Declares the background chooser, whose lists all share one index: entry i of the pictures,
 * buttons, selection marks and unlock flags belongs to the same background.
 */
#pragma once

#include "engine/Component.h"
#include "engine/widgets/Button.h"
#include "game/ui/HomeShell.h"
#include "platform/Format.h"

namespace vm {

/// The picture behind the home screen, and the panel in which it is chosen.
class HomeScreenBGManager : public Component, public HomePart {
 public:
  void Init(HomeShell& owner) override;
  void Open();
  void Close() { SetPanelOpen(false); }
  void ChangeBackground(int index);
  void UnlockBackground(int index) { SetUnlocked(index, true); }
  void LockBackground(int index) { SetUnlocked(index, false); }
  void CheckBGUnlock();
  void UpdateBackground();
  void InitializeButtons();
  void SaveData();
  OPERATIONS(Component, Open, Close, ChangeBackground, UnlockBackground, LockBackground, CheckBGUnlock,
             UpdateBackground, InitializeButtons, SaveData);

 private:
  // The signed size lets a negative index compare correctly. With four backgrounds, 0 to 3 exist.
  bool Exists(int index) const { return index >= 0 && index < std::ssize(backgroundList); }
  void SetUnlocked(int index, bool unlocked);
  void SetPanelOpen(bool open);
  void RefreshButtons();

  // Its length is the range of valid indices everywhere in this class, so the other lists must be
  // at least as long.
  std::vector<std::string> backgroundList = Words(Settings().Required("backgroundList"));
  std::string lockedSprite = Settings().Required("lockedSprite");
  Image& backgroundImage = Ref<Image>("backgroundImage");
  std::vector<Button*> backgroundButtons = Refs<Button>("backgroundButtons");
  NodeList selectedToggleImages = Refs("selectedToggleImages");
  Node& bgSelectionPanel = Ref("bgSelectionPanel");
  Node& panel3 = Ref("panel3");
  Node& panel4 = Ref("panel4");
  // Has to be a valid index when UpdateBackground runs, which doesn't check it. Init and
  // ChangeBackground check a number before taking it.
  int currentIndex = 0;
  // Empty until Init sizes it to backgroundList, so nothing may read or set a flag before then.
  std::vector<bool> isUnlocked;
};

}  // namespace vm
