/*
 * Keeps the list of deck icons, the icon chosen for each deck and the window in which to choose.
 * An icon's number is its index in `deckIcons`, and the same number is saved in Prefs and handed
 * to the click handlers. Opening the window reads the saved flags, adds the unlocks earned by
 * progress and deals the unlocked icons out to the buttons. A click then goes through
 * OnIconButtonClicked to SetDeckIcon, which shows and saves the choice for the deck that the
 * window was opened for.
 */
#include "game/cards/DeckIconManager.h"

#include "game/define/Definitions.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

struct IconRow {
  int index;  // Saves hold it.
  std::string_view picture;
  std::string_view key;  // Unlocks the icon while it holds 1. Without one the icon is free.
};

// Rows must stay in rising order of index with no repeats, because AllIcons appends them and
// relies on each landing at its own number.
constexpr IconRow kIcons[] = {
    {0, "card-pick:tide", "Deck0_Unlocked"},
    {1, "card-pick:ember", "Deck1_Unlocked"},
    {2, "card-pick:leaf", "Deck2_Unlocked"},
    {3, "card-pick:dusk", "Deck3_Unlocked"},
    {4, "card-random:gold", "Gacha"},
    {5, "card-burn:ember", "CardBreak"},
    {6, "receive-money:gold", "SellCard_Count"},
    {7, "target-dummy:leaf", "Healkakashi"},
    {8, "broadsword:steel"},
    {9, "checked-shield:tide"},
    {10, "health-potion:leaf"},
    {11, "poison-bottle:venom"},
    {12, "flame:ember"},
    {13, "crystal-growth:dusk"},
    {14, "quill-ink:bone"},
    {15, "wolf-head:frost"},
    {16, "cat:rose"},
    {20, "target-dummy:ember", "DamageKakashi"},
    {21, "laurels-trophy:gold", "BattleWin_Mission"},
    {30, "upgrade:frost", "Shinka_Count"},
    {74, "ammonite-fossil:bone", "FossilChallenge_SS"},
    {75, "firework-rocket:rose", "HanabiEvent_SS"},
    {100, "crossed-swords:steel", "JobDun_Clear_Warrior"},
    {101, "visored-helm:gold", "JobDun_Clear_Knight"},
    {102, "healing:leaf", "JobDun_Clear_Healer"},
    {103, "battle-axe:ember", "JobDun_Clear_Berserker"},
    {104, "pointy-hat:dusk", "JobDun_Clear_Wizard"},
    {105, "hood:shadow", "JobDun_Clear_Rogue"},
    {106, "angel-wings:bone", "JobDun_Clear_Priest"},
    {107, "spell-book:tide", "JobDun_Clear_Summoner"},
};

/// The places between the rows are locked, and borrow the pictures of cards.
std::vector<DeckIcon> AllIcons() {
  // The gaps take pictures by the remainder of the card count, so the definitions must be loaded
  // and hold at least one card before a DeckIconManager is constructed.
  const CardList& cards = Definitions::Get().allPlayerCardsList;
  std::vector<DeckIcon> icons;
  for (const IconRow& row : kIcons) {
    while (std::ssize(icons) < row.index) icons.push_back({cards[icons.size() % cards.size()]->iconSprite});
    // The list is now exactly row.index long. After row 16 it holds 17 icons, so row 20 first gets
    // locked places 17, 18 and 19, then lands at 20.
    icons.push_back({std::string(row.picture), row.key.empty()});
  }
  return icons;
}

std::string ChoiceKey(int deck) { return Format("{0}{1}", DeckIconManager::DeckIconKeyPrefix, deck); }

}  // namespace

std::string DeckIconUtility::GetDeckIcon(int deckIndex, const std::vector<DeckIcon>& iconList) {
  const int icon = Prefs::GetInt(ChoiceKey(deckIndex));
  // A saved number can be negative or past the end of the given list, so both ends are checked
  // before indexing.
  if (icon >= 0 && icon < std::ssize(iconList)) return iconList[icon].iconImage;
  Log::Warning(Format("DeckIconの取得に失敗: index {0}, iconIndex {1}", deckIndex, icon));
  return "";
}

DeckIconManager::DeckIconManager() : deckIcons(AllIcons()) {
  // ShowIcon and UpdateIconButtons use one index for both lists of a pair, so unequal lengths
  // would run past the shorter one.
  if (deckImages.size() != miniDeckIcons.size() || iconButtons.size() != iconImages.size())
    Fail("every deck needs both of its images, and every icon button its own");
}

void DeckIconManager::Init(HomeShell&) {
  UnlockIcon(0);
  LoadData();
  CloseSelectWindow();
  Log::Info("DeckIconManager initialized.");
}

void DeckIconManager::LoadData() {
  const std::string flags = Prefs::GetString(UnlockedKey);
  // The saved string may be shorter than the list. With 22 characters, icons 0 to 21 are set from
  // it and the later ones keep their state.
  for (size_t i = 0; i < std::min(flags.size(), deckIcons.size()); ++i)
    deckIcons[i].isUnlocked = flags[i] == '1';
  for (int deck = 0; deck < std::ssize(deckImages); ++deck) {
    // The default of -1 means no choice. IsIcon rejects it, so the deck's images keep the picture
    // they have.
    if (const int icon = Prefs::GetInt(ChoiceKey(deck), -1); IsIcon(icon)) ShowIcon(deck, icon);
  }
}

std::string DeckIconManager::GetDeckIconForDeck(int deckIndex) const {
  const int icon = Prefs::GetInt(ChoiceKey(deckIndex));
  return IsIcon(icon) ? deckIcons[icon].iconImage : "";
}

// Checks neither index; LoadData and SetDeckIcon see to the deck, and the icon has passed IsIcon
// by then.
void DeckIconManager::ShowIcon(int deck, int icon) {
  deckImages[deck]->SetSprite(deckIcons[icon].iconImage);
  miniDeckIcons[deck]->SetSprite(deckIcons[icon].iconImage);
}

void DeckIconManager::OpenSelectWindowForDeck(int deckIndex) {
  // Set before a choice can be made, since SetDeckIcon refuses the -1 that CloseSelectWindow
  // leaves behind.
  currentDeckIndex = deckIndex;
  OpenSelectWindow();
}

void DeckIconManager::OpenSelectWindow() {
  selectWindow.SetActive(true);
  LoadData();
  // Must follow LoadData, which can lock icons again from the saved flags, and precede
  // UpdateIconButtons, which reads the result.
  UpdateDeckIconLock();
  UpdateIconButtons();
}

void DeckIconManager::CloseSelectWindow() {
  selectWindow.SetActive(false);
  currentDeckIndex = -1;
}

void DeckIconManager::OnIconButtonClicked(int index) {
  // Buttons can be bound to an icon well before the click, so the index and the lock are checked
  // again here.
  if (!IsIcon(index) || !deckIcons[index].isUnlocked) return;
  currentSelectedIndex = index;
  Log::Info(Format("Icon {0} selected", index));
  SetDeckIcon();
}

void DeckIconManager::SetDeckIcon() {
  const int icon = currentSelectedIndex, deck = currentDeckIndex;
  Log::Info(Format("[SetDeckIcon] currentSelectedIndex={0}, currentDeckIndex={1}", icon, deck));
  Log::Info(Format("[SetDeckIcon] deckImages.Length={0}, miniDeckIcons.Length={1}", deckImages.size(),
                   miniDeckIcons.size()));
  if (icon == -1 || deck == -1) return Log::Error("Icon or Deck index is invalid.");
  if (deck < 0 || deck >= std::ssize(deckImages))
    return Log::Error(Format("Deck index {0} is out of range for deckImages.", deck));
  ShowIcon(deck, icon);
  Prefs::SaveInt(ChoiceKey(deck), icon);
  CloseSelectWindow();
  UpdateIconButtons();
}

void DeckIconManager::UnlockIcon(int iconIndex) {
  if (!IsIcon(iconIndex)) return;
  deckIcons[iconIndex].isUnlocked = true;
  SaveUnlockedIcons();
  UpdateIconButtons();
}

void DeckIconManager::SaveUnlockedIcons() {
  std::string flags;
  for (const DeckIcon& icon : deckIcons) flags += icon.isUnlocked ? '1' : '0';
  Prefs::SaveString(UnlockedKey, flags);
}

void DeckIconManager::UpdateDeckIconLock() {
  for (const IconRow& row : kIcons) {
    if (!row.key.empty() && Prefs::GetInt(row.key) == 1) deckIcons[row.index].isUnlocked = true;
  }
  deckIcons[0].isUnlocked = true;
}

void DeckIconManager::UpdateIconButtons() {
  size_t used = 0;
  // Locked icons are skipped, so a button's place isn't its icon's number: with only 0, 8 and 9
  // unlocked, the second button shows icon 8. Unlocked icons beyond the last button aren't shown.
  for (int icon = 0; IsIcon(icon) && used < iconButtons.size(); ++icon) {
    if (!deckIcons[icon].isUnlocked) continue;
    iconImages[used]->SetSprite(deckIcons[icon].iconImage);
    // Without this, a button dealt out again would also fire for the icon it had before.
    iconButtons[used]->onClick.Clear();
    iconButtons[used++]->onClick.Connect(*this, [this, icon] { OnIconButtonClicked(icon); });
  }
  for (size_t i = 0; i < iconButtons.size(); ++i) iconButtons[i]->SetActive(i < used);
}

void DeckMiniIconSlot::Setup(int index, DeckIconManager& manager) {
  deckIndex = index;
  // Clearing first lets Setup run again for another deck without the button opening the window for
  // the old one too.
  changeButton.onClick.Clear();
  changeButton.onClick.Connect(manager, [index, &manager] { manager.OpenSelectWindowForDeck(index); });
}

}  // namespace vm
