/*
 * Runs the evolution panel from the recipe table. CheckButtons shows either the base or the
 * evolved button of each recipe; a press records the base card and opens the dialog of its row,
 * filled with what is held and needed. Confirming checks again, pays, and shows the result picture
 * of the same row. The row index ties dialogs, texts and pictures together, and currentCardId
 * carries the choice from the press to the confirmation.
 */
#include "game/cards/LevelUpManager.h"

#include "game/define/Definitions.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/ui/Card.h"
#include "game/ui/StatusBar.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

// Finds base cards only, so an evolved serial such as 2601 gives null. The pointer leads into the
// constant table and stays valid.
const Requirement* GetRequirementForCard(int serial) {
  const int row = LevelUpManager::GetDialogIndexForCard(serial);
  return row < 0 ? nullptr : &levelUpRequirements()[row];
}

bool IsDialog(int index) {
  const bool known = index >= 0 && index < std::ssize(levelUpRequirements());
  if (!known) Log::Warning("Invalid dialog index");
  return known;
}

void ShowCard(Node& slot, int serial) {
  slot.DestroyChildren();
  Card::Create(slot, Definitions::Get().Card(serial));
}

// The pattern receives the held amount first and the needed one second. Holding exactly the needed
// amount counts as enough, as it does in Affordable.
void ShowAmount(Text& text, int held, int needed, std::string_view pattern) {
  text.SetText(Format(pattern, held, needed));
  text.color = held >= needed ? Color{0x8d, 0xf0, 0xa6} : Color{0xff, 0x6b, 0x6b};
}

// The icon and the label are found beside the amount, under the same parent, so the three have to
// stay together in the layout.
void ShowMaterial(Text& amount, int serial, int needed) {
  const CardDataSO& card = Definitions::Get().Card(serial);
  amount.Parent()->Child<Image>("icon").SetSprite(card.iconSprite);
  amount.Parent()->Child<Text>("label").SetText(card.Name());
  ShowAmount(amount, PlayerDeckData::GetStorageCardNum(serial), needed, "{0}/{1}");
}

}  // namespace

void LevelUpButton::Initialize(int serial) {
  // The exchange stores the new serial and returns the old one, so the card is rebuilt only when
  // it differs. The label and the lock are refreshed either way.
  if (std::exchange(cardId, serial) != serial) ShowCard(cardSlot, serial);
  // Having a recipe of its own marks a base card; the evolved cards have none and read Lv2.
  LevelBgImage.Child<Text>("label").SetText(GetRequirementForCard(serial) ? "Lv1" : "Lv2");
  UpdateButtonState();
}

void LevelUpButton::UpdateButtonState() {
  const bool owned = PlayerDeckData::IsCardInAnyDeck(cardId);
  lockImage.SetActive(!owned);
  LevelBgImage.SetActive(owned);
  ForceBgImage.SetActive(owned);
}

void LevelUpButton::ChengeButtonState() { button.SetActive(PlayerDeckData::HasCard(cardId, 1)); }

// Both buttons of a recipe open the dialog of the base card, so the evolved one leads to the same
// recipe. Capturing the recipe by reference works because the table lives as long as the program.
LevelUpManager::LevelUpManager() {
  for (const Requirement& recipe : levelUpRequirements()) {
    for (const int number : {recipe.baseButton, recipe.evolvedButton}) {
      buttons[number] = &Ref<LevelUpButton>(Format("levelUpButton{0}", number));
      buttons[number]->button.onClick.Connect(*this, [this, &recipe] { OpenDialogForCard(recipe.CardId); });
    }
  }
}

void LevelUpManager::Init(HomeShell&) {
  // Stores 2 if at least one recipe can be paid for and 1 if none can. Owning the base card is not
  // part of this test.
  Prefs::SetInt("canLevelUp", std::ranges::any_of(levelUpRequirements(), &Requirement::Affordable) ? 2 : 1);
}

void LevelUpManager::OpenPanel() {
  panel.SetActive(true);
  CheckButtons();
  ShowScrollView1();
}

void LevelUpManager::ShowTab(int tab) {
  ShowOnly(scrollViews, tab);
  ShowOnly(tabs, tab);
}

// Owning the evolved card in any deck decides which of the two buttons is shown, and only that one
// is initialised. For the first recipe that is button 7 with card 2601, or else button 1 with card
// 2600.
void LevelUpManager::CheckButtons() {
  for (const Requirement& recipe : levelUpRequirements()) {
    const bool evolved = PlayerDeckData::IsCardInAnyDeck(recipe.evolutionCardId());
    buttons[recipe.baseButton]->node.SetActive(!evolved);
    buttons[recipe.evolvedButton]->node.SetActive(evolved);
    buttons[evolved ? recipe.evolvedButton : recipe.baseButton]->Initialize(evolved ? recipe.evolutionCardId()
                                                                                    : recipe.CardId);
  }
}

// Gives -1 for a card without a recipe, which IsDialog turns away.
int LevelUpManager::GetDialogIndexForCard(int CardId) {
  const auto recipes = levelUpRequirements();
  const auto found = std::ranges::find(recipes, CardId, &Requirement::CardId);
  return found == recipes.end() ? -1 : static_cast<int>(found - recipes.begin());
}

void LevelUpManager::OpenDialogForCard(int CardId) {
  currentCardId = CardId;
  OpenDialog(GetDialogIndexForCard(CardId));
}

// The index picks the dialog while currentCardId picks the recipe shown in it. OpenDialogForCard
// sets both from one card and so keeps them in step.
void LevelUpManager::OpenDialog(int index) {
  Log::Info(Format("Current Card ID: {0}", currentCardId));
  if (!IsDialog(index)) return;
  // Reached when a dialog is opened by index before any card was chosen; the first recipe is used
  // then.
  if (currentCardId == 0) currentCardId = levelUpRequirements().front().CardId;
  const Requirement* recipe = GetRequirementForCard(currentCardId);
  if (!recipe) return Log::Warning(Format("No requirement found for current card ID: {0}", currentCardId));
  dialogs.at(index)->SetActive(true);
  DisplayRequirements(*recipe, index);
  Log::Info(Format("Opened dialog for card ID {0}", currentCardId));
  Log::Info("Material: " + materialTexts[index]->GetText());
  Log::Info("Second Material: " + secondMaterialTexts[index]->GetText());
  Log::Info("EXP: " + expTexts[index]->GetText());
}

void LevelUpManager::DisplayRequirements(const Requirement& recipe, int index) {
  Node& dialog = *dialogs.at(index);
  ShowCard(dialog.Child("before"), recipe.CardId);
  ShowCard(dialog.Child("after"), recipe.evolutionCardId());
  ShowMaterial(*materialTexts.at(index), recipe.materialCardId, recipe.materialAmount);
  ShowMaterial(*secondMaterialTexts.at(index), recipe.secondMaterialCardId, recipe.secondMaterialAmount);
  ShowAmount(*expTexts.at(index), Data::instance->playerEXP, recipe.requiredEXP, "{0:#,0}/{1}");
}

// The buttons are refreshed even for an invalid index. After an evolution this is where the
// evolved button replaces the base one.
void LevelUpManager::CloseDialog(int index) {
  if (IsDialog(index)) dialogs.at(index)->SetActive(false);
  CheckButtons();
}

void LevelUpManager::SetActiveChangeButton(bool active) {
  for (Node* button : changeLevelUpButtons) button->SetActive(active);
}

void LevelUpManager::OnChangeLevelUpButtonPressed() {
  const Requirement* recipe = GetRequirementForCard(currentCardId);
  if (!recipe) return;
  // Ownership of the base card is tested apart, because Affordable looks only at materials and
  // EXP. Nothing has been spent when the notice appears.
  if (!PlayerDeckData::IsCardInAnyDeck(recipe->CardId) || !recipe->Affordable())
    return AtentionPanel.SetActive(true);
  recipe->Evolve();
  // Evolve changes the balance but not the status bar, so the bar is updated here.
  StatusBar::Instance().UpdateExpText();
  ShowResultPanel(*recipe);
}

void LevelUpManager::ShowResultPanel(const Requirement& recipe) {
  resultPanel.SetActive(true);
  // The evolved card has no row, so the picture is looked up by the base card.
  Node& resultImage = *resultImages.at(GetDialogIndexForCard(recipe.CardId));
  resultImage.SetActive(true);
  ShowCard(resultImage, recipe.evolutionCardId());
  Animate().Play(resultImage, "pop");
  for (Particles* effect : effects) effect->Play();
  SoundManager::instance->PlaySEWithDelay(SEName::CardCompile, 0.1f);
  SoundManager::instance->PlaySEWithDelay(SEName::CardLevelUp, 1);
}

void LevelUpManager::CloseResultPanel() {
  resultPanel.SetActive(false);
  // Hides the pictures as well as the panel, or the last one would still show beside the next
  // result.
  ShowOnly(resultImages, -1);
  for (Particles* effect : effects) effect->Stop();
}

}  // namespace vm
