/*
 * Splits a gem shop into a window that carries out purchases and rows that each show one offer.
 * The window creates a row and calls one of its Init methods, which stores the window's address
 * for the way back. A press on the row then reaches ObtainItem with the row itself, whose mode,
 * price and goods tell the window what to do.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "game/define/CardDataSO.h"
#include "game/define/JobDataDefine.h"
#include "game/ui/Window.h"

namespace vm {

class TrainingWindow;

/// A card that training sells, and its place in the lists.
struct TrainingCard {
  const CardDataSO* CardData = nullptr;
  int RequireEXP = 0;
  // ObtainItem passes these to ExchangeCard, which is how CardsOnOffer later knows the card as
  // sold.
  int list = 0, index = 0;
};

/// One offer of the training window.
class TrainingItem : public Component {
 public:
  enum class TrainingMode { MaxHP_UP, HandNum_UP, UnlockJob, Card };

  void Init(TrainingWindow& window, TrainingMode mode, JobType job);
  void Init(TrainingWindow& window, const TrainingCard& card);
  void RefreshUI();
  void CheckPrice();
  void SetIcon(const std::string& sprite);
  void ObtainButton();
  OPERATIONS(Component, RefreshUI, CheckPrice, SetIcon, ObtainButton);

  TrainingMode trainingMode = TrainingMode::MaxHP_UP;
  JobType jobType = JobType::None;
  // Set by Offer, and the very amount that ObtainItem charges.
  int price = 0;
  // Filled for card rows only; in the other modes CardData stays null.
  TrainingCard CardItem;

 private:
  void Offer(std::string_view name, std::string_view explanation, int gems);

  // Null until Init has run, so the button must not be used before.
  TrainingWindow* trainingWindow = nullptr;
  Image& iconImage = Ref<Image>("iconImage");
  Text& nameText = Ref<Text>("nameText");
  Text& explainText = Ref<Text>("explainText");
  Button& obtainButton = Ref<Button>("obtainButton");
  Text& priceText = Ref<Text>("priceText");
};

/// Sells health, jobs and cards for gems.
class TrainingWindow : public Window {
 public:
  TrainingWindow() : Window(kFadingWindow) {}

  void ObtainItem(TrainingItem& item);
  void OnChangePlayerEXP();
  void OnClickChangeContents(int changeIndex);
  void ChangeContents();
  void UpdateCardItemList();
  // Records the higher rank, then shows it; UpdateRankTextChange only shows what is recorded.
  void UpdateRankTextDisplay();
  void UpdateRankTextChange();
  OPERATIONS(Window, OnChangePlayerEXP, OnClickChangeContents, ChangeContents, UpdateCardItemList,
             UpdateRankTextDisplay, UpdateRankTextChange);

 private:
  using Rows = std::vector<TrainingItem*>;

  void OnInit() override;
  void OnOpen() override;
  void AddAbilityRow(TrainingItem::TrainingMode mode, JobType job, const std::string& icon);
  void Remove(TrainingItem& item);
  void UpdateSoldOut();

  ScrollView& scrollbar = Ref<ScrollView>("scrollbar");
  Text& statusValueText = Ref<Text>("statusValueText");
  Prefab trainingItemPrefab{"training-row"};
  NodeList _contents = Refs("_contents");
  std::vector<Button*> _switchButtons = Refs<Button>("_switchButtons");
  Node& trainingItemsParent = Ref("trainingItemsParent");
  Node& cardItemsParent = Ref("cardItemsParent");
  // Rows under the two parents above. A pointer has to leave its vector when its row is destroyed.
  Rows trainingItemInstances, cardItemInstances;
  Node& RankText = Ref("RankText");
  Node& RankText2 = Ref("RankText2");
  NodeList soldOutNotes = Refs("soldOutNotes");
  // The window starts on the second page.
  int _contentIndex = 1;
};

}  // namespace vm
