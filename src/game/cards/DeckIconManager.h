#pragma once

#include "engine/Component.h"
#include "engine/widgets/Button.h"
#include "game/ui/DeckIconSource.h"
#include "game/ui/HomeShell.h"

namespace vm {

struct DeckIcon {
  std::string iconImage;
  bool isUnlocked = false;
};

namespace DeckIconUtility {
/// The picture chosen for a deck. Empty, with a warning, when the list has no such icon.
std::string GetDeckIcon(int deckIndex, const std::vector<DeckIcon>& iconList);
}  // namespace DeckIconUtility

/// The pictures that a deck can wear: which are unlocked, which are chosen, and the window to choose in.
class DeckIconManager : public Component, public HomePart, public DeckIconSource {
 public:
  static constexpr std::string_view UnlockedKey = "DeckIconUnlocked", DeckIconKeyPrefix = "DeckIcon_";

  DeckIconManager();

  void Init(HomeShell& owner) override;
  void LoadData() override;
  std::string GetDeckIconForDeck(int deckIndex) const override;

  void OpenSelectWindowForDeck(int deckIndex);
  void OpenSelectWindowForDeck1() { OpenSelectWindowForDeck(0); }
  void OpenSelectWindowForDeck2() { OpenSelectWindowForDeck(1); }
  void OpenSelectWindow();
  void CloseSelectWindow();
  void OnIconButtonClicked(int index);
  void SetDeckIcon();

  void UnlockIcon(int iconIndex);
  void SaveUnlockedIcons();
  /// Unlocks the icons that progress has earned. These aren't saved: they are worked out at each opening.
  void UpdateDeckIconLock();
  void UpdateIconButtons();
  OPERATIONS(Component, LoadData, GetDeckIconForDeck, OpenSelectWindowForDeck, OpenSelectWindowForDeck1,
             OpenSelectWindowForDeck2, OpenSelectWindow, CloseSelectWindow, OnIconButtonClicked, SetDeckIcon,
             UnlockIcon, SaveUnlockedIcons, UpdateDeckIconLock, UpdateIconButtons);

 private:
  bool IsIcon(int index) const { return index >= 0 && index < std::ssize(deckIcons); }
  void ShowIcon(int deck, int icon);

  std::vector<DeckIcon> deckIcons;
  std::vector<Button*> iconButtons = Refs<Button>("iconButtons");
  std::vector<Image*> iconImages = Refs<Image>("iconImages");
  std::vector<Image*> deckImages = Refs<Image>("deckImages");
  std::vector<Image*> miniDeckIcons = Refs<Image>("miniDeckIcons");
  Node& selectWindow = Ref("selectWindow");
  int currentSelectedIndex = -1, currentDeckIndex = -1;
};

/// A deck's picture in a stage dialog.
class DeckMiniIconSlot : public Component {
 public:
  int DeckIndex() const { return deckIndex; }
  void UpdateIcon(std::string_view newIcon) { iconImage.SetSprite(newIcon); }
  /// Makes the slot's button open the icon window for this deck.
  void Setup(int index, DeckIconManager& manager);
  OPERATIONS(Component, DeckIndex, UpdateIcon);

 private:
  int deckIndex = Settings().Integer("deckIndex", 0);
  Image& iconImage = Ref<Image>("iconImage");
  Button& changeButton = Ref<Button>("changeButton");
};

}  // namespace vm
