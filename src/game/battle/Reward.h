/*
 * Declares the window that offers bonus cards and keeps the player's picks. As the cards' host it
 * receives their presses, which toggle entries in selectingBonus, while both buttons and the
 * countdown share one way to close and pay.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "game/battle/BattleManager.h"
#include "game/define/EnemyStatusSO.h"
#include "game/ui/Card.h"

namespace vm {

/// Offers cards after a won wave, and pays those that the player takes.
class Reward : public Component, public CardHost {
 public:
  static constexpr float FadeTime = 1;
  // A share from 0 to 1, compared with a random number for each card.
  static constexpr float Percentage_BonusOnlyCards = 0.5f;

  void Init(BattleManager& owner);
  void OpenWindow(const EnemyStatusSO& enemy);
  void SelectCard(Card& card);
  void Button_Decide();
  void Button_All_Decide();
  void StartAutoSelectTimer(float duration);
  void AutoSelectAndDecide();
  OPERATIONS(Component, Button_Decide, Button_All_Decide, StartAutoSelectTimer, AutoSelectAndDecide);

  // Already false while the window fades out, although the panel is still active then.
  bool IsChoosing() const { return canvasGroup.Active() && canvasGroup.interactable; }

  // Doesn't own the cards: they are destroyed through cardsParent, and the list must be emptied
  // along with them.
  std::vector<Card*> cardInstances;

 private:
  void OnCardDown(Card& card) override;
  void OnCardUp(Card& card) override;
  // A cancelled press only hides the explanation; the choice made on the way down stands.
  void OnCardCancel(Card& card) override { OnCardUp(card); }

  void CreateCard();
  void TopUp(Card& card) const;
  void Choose(Card& card);
  bool IsChosen(const Card& card) const { return std::ranges::count(selectingBonus, &card) > 0; }
  // Falls below 0 when Button_All_Decide takes more cards than bonusPoint allows.
  int Remaining() const { return enemySO->bonusPoint - static_cast<int>(selectingBonus.size()); }
  void ShowRemainingSelections();
  Tween CloseWindow();
  void PayAndGoOn();
  void ApplyBonus(const Card& card);

  Link<BattleManager> battleManager = Linked<BattleManager>("battleManager");
  Node& canvasGroup = Ref("canvasGroup");
  Text& rewardText = Ref<Text>("rewardText");
  Text& hintText = Ref<Text>("hintText");
  Button& decideButton = Ref<Button>("decideButton");
  Text& decideButtonText = Ref<Text>("decideButtonText");
  Button& ADButton = Ref<Button>("ADButton");
  Text& ADButtonText = Ref<Text>("ADButtonText");
  Slider& timerSlider = Ref<Slider>("timerSlider");
  Node& cardsParent = Ref("cardsParent");
  Node& countdownHolder = Ref("countdownHolder");
  Node& adImageForAd = Ref("adImageForAd");
  std::vector<Card*> selectingBonus;
  // Null until OpenWindow sets it, so Remaining may only be called after that.
  const EnemyStatusSO* enemySO = nullptr;
  Tween fade, autoSelectTimer;
};

}  // namespace vm
