/*
 * Runs the choice of bonus cards after a won wave. OpenWindow draws the cards and, under auto
 * play, starts a countdown; presses then toggle cards in selectingBonus until the enemy's
 * bonusPoint is used up. The buttons and the countdown all end in CloseWindow, whose fade leads to
 * PayAndGoOn, which pays, clears the cards and moves the battle on. The canvas group's
 * interactable flag guards this path: closing clears it at once, so a second decision during the
 * fade does nothing.
 */
#include "game/battle/Reward.h"

#include "game/battle/CharacterManager.h"
#include "game/battle/FieldManager.h"
#include "game/define/Definitions.h"
#include "game/state/AutoPlay.h"
#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace vm {

using enum CardEffect;

void Reward::Init(BattleManager&) { canvasGroup.SetActive(false); }

void Reward::OpenWindow(const EnemyStatusSO& enemy) {
  // Must be set first, as CreateCard and Remaining read the enemy through this pointer. The enemy
  // has to outlive the window.
  enemySO = &enemy;
  canvasGroup.SetActive(true);
  canvasGroup.alpha = 0;
  canvasGroup.interactable = true;
  fade = Animate().Fade(canvasGroup, 1, FadeTime);
  for (int i = 0; i < enemy.bonusOptions; ++i) CreateCard();
  countdownHolder.SetActive(AutoPlay::IsOn());
  if (AutoPlay::IsOn()) StartAutoSelectTimer(10);
  rewardText.SetText(enemy.Name() + Localized("を撃破した！", " destroyed!bonuses to be earned.</size>"));
  hintText.SetText(
      cardInstances.empty()
          ? Localized("報酬のカードはありません", "This foe left no cards behind.")
          : Format(Localized("報酬を{0}枚選んでください", "Choose {0} of these rewards"), enemy.bonusPoint));
  adImageForAd.SetActive(true);
  ShowRemainingSelections();
}

void Reward::CreateCard() {
  // About half of the draws go straight to the stage's bonus pool. The others use the enemy's own
  // list and fall back on the pool when that list is empty, so bonusOnly and fromEnemy can both be
  // false.
  const bool bonusOnly = Random::Range(0.0f, 1.0f) < Percentage_BonusOnlyCards;
  const bool fromEnemy = !bonusOnly && !enemySO->bonusCardList.empty();
  const CardList& source =
      fromEnemy ? enemySO->bonusCardList : Definitions::Get().BonusCards(battleManager->stageType);
  // With nothing to draw from, no card is made, so the window can hold fewer cards than
  // bonusOptions.
  if (source.empty()) return;
  const CardDataSO& definition = *source[Random::Range(0, static_cast<int>(source.size()))];
  Log::Info((bonusOnly   ? "Selected bonus only card: "
             : fromEnemy ? "Selected enemy bonus card: "
                         : "Reverted to bonus only card: ") +
            definition.cardName_EN);
  cardInstances.push_back(
      &Card::Create(cardsParent, definition, this, fromEnemy ? Card::CharaID_Player : Card::CharaID_Bonus));
  TopUp(*cardInstances.back());
}

// Runs once for each new card, before it can be chosen, because ApplyBonus later pays by the
// values that it reads from the card itself.
void Reward::TopUp(Card& card) const {
  card.EnhanceCardEffect(Bonus_EXP, battleManager->GetBonusEXPValue());
  card.EnhanceCardEffect(Bonus_Gold, battleManager->GetBonusGoldValue());
  card.EnhanceCardEffect(Bonus_Heal, battleManager->GetBonusHealValue());
  for (const TokenInfo& info : Tokens()) {
    if (info.rewardEffect)
      card.EnhanceCardEffect(*info.rewardEffect, battleManager->GetBonusTokenValue(info.token));
  }
}

void Reward::OnCardDown(Card& card) {
  battleManager->fieldManager->effectExplainDisplay->ShowExplains(card.effects, Card::CharaID_Player);
  SelectCard(card);
}

void Reward::OnCardUp(Card&) { battleManager->fieldManager->effectExplainDisplay->HideExplains(); }

void Reward::SelectCard(Card& card) {
  // std::erase returns how many entries it removed, so a card that was already chosen is given
  // back here. Otherwise it is added only while picks remain: with a bonusPoint of 2 and two cards
  // chosen, pressing a third changes nothing.
  if (std::erase(selectingBonus, &card) > 0) {
    card.SetCardHilight(false);
  } else if (Remaining() > 0) {
    Choose(card);
  }
  ShowRemainingSelections();
}

// Checks neither the limit nor duplicates; the callers have to.
void Reward::Choose(Card& card) {
  card.SetCardHilight(true);
  selectingBonus.push_back(&card);
}

void Reward::ShowRemainingSelections() {
  decideButton.interactable = Remaining() == 0;
  decideButtonText.SetText(
      Localized("GET", Remaining() == 0 ? "Acquisition" : Format("{0} more choices", Remaining())));
  ADButton.interactable = true;
  ADButtonText.SetActive(true);
}

void Reward::StartAutoSelectTimer(float duration) {
  // A restart ends the earlier countdown, so that two of them can't both decide.
  autoSelectTimer.Kill();
  timerSlider.SetValue(1);
  autoSelectTimer = Animate()
                        .Value(
                            1, 0, duration, [this](float left) { timerSlider.SetValue(left); }, Ease::Linear)
                        .Call([this] { AutoSelectAndDecide(); });
}

void Reward::AutoSelectAndDecide() {
  if (!IsChoosing()) return;
  // Keeps the player's own picks and fills up in the order in which the cards were made. With a
  // bonusPoint of 3 and one card chosen, the first two unchosen cards are added.
  for (Card* card : cardInstances) {
    if (Remaining() > 0 && !IsChosen(*card)) Choose(*card);
  }
  ShowRemainingSelections();
  Button_Decide();
}

void Reward::Button_Decide() {
  if (IsChoosing()) CloseWindow().Call([this] { PayAndGoOn(); });
}

void Reward::Button_All_Decide() {
  if (!IsChoosing()) return;
  // Takes every card, whatever bonusPoint says. Emptying the list first keeps a card that was
  // already chosen from being listed, and so paid, twice.
  selectingBonus.clear();
  for (Card* card : cardInstances) Choose(*card);
  Button_Decide();
}

// Returns the fade so that the caller can attach the payout to its end. The opening fade is killed
// first, as it could still be raising the same alpha.
Tween Reward::CloseWindow() {
  autoSelectTimer.Kill();
  fade.Kill();
  battleManager->fieldManager->effectExplainDisplay->HideExplains();
  canvasGroup.alpha = 1;
  canvasGroup.interactable = false;
  return fade = Animate().Fade(canvasGroup, 0, FadeTime);
}

void Reward::PayAndGoOn() {
  // Paying comes before DestroyChildren because ApplyBonus reads the cards. Both lists are emptied
  // as well, since their pointers end with the cards.
  for (const Card* card : std::exchange(selectingBonus, {})) ApplyBonus(*card);
  cardsParent.DestroyChildren();
  cardInstances.clear();
  canvasGroup.SetActive(false);
  battleManager->ProgressingStage();
}

void Reward::ApplyBonus(const Card& card) {
  Data& data = *Data::instance;
  bool isPureReward = false;
  const auto pay = [&](CardEffect effect, auto payOut) {
    const int amount = card.GetEffectValue(effect);
    // A value of 0 or more in one bonus effect marks the card as a pure reward, even if nothing is
    // paid. A gold value of 30 pays 30, and 0 pays nothing, but neither card is stored; only a
    // card whose bonus effects all read negative goes to the storage.
    isPureReward |= amount >= 0;
    if (amount > 0) payOut(amount);
  };
  pay(Bonus_EXP, [&](int gems) {
    data.ChangePlayerEXP(gems);
    battleManager->ApplyEXPText();
  });
  pay(Bonus_Gold, [&](int gold) {
    data.ChangePlayerGold(gold);
    battleManager->ApplyGoldText();
  });
  for (const TokenInfo& info : Tokens()) {
    if (info.rewardEffect) pay(*info.rewardEffect, [&](int tokens) { data.ChangeToken(info.token, tokens); });
  }
  pay(Bonus_Heal,
      [&](int health) { battleManager->characterManager->ChangeStatus_NowHP(Card::CharaID_Player, health); });
  if (!isPureReward) PlayerDeckData::ChangeStorageCardNum(card.baseCardData->serialNum, 1);
}

}  // namespace vm
