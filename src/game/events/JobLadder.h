/*
 * Declares a job's ladder on top of EventTokens, which supplies the balance text and the way to
 * the exchange.
 */
#pragma once

#include "game/events/EventTokens.h"

namespace vm {

/// The nine rungs of a job's trial. Only the next one is offered, and each pays once.
class JobLadder : public EventTokens {
 public:
  // The token to pay is fixed at registration, so one class serves several jobs.
  explicit JobLadder(Token token) : token(token) {}

  void UpdateQuestButtons();
  void UnlockCard();
  void UpdateRewardImages(int currentIndex);
  void HighlightCurrentReward(int currentIndex);
  // Amount first, then the index in panelList: panel 0 announces two tokens, panel 1 four, and
  // panel 2 a card.
  void GetToken2() { GetTokens(2, 0); }
  void GetToken4() { GetTokens(4, 1); }
  void ShowCardUnlock() { Announce(2); }
  void CloseAllPanels();
  OPERATIONS(EventTokens, UpdateQuestButtons, UnlockCard, UpdateRewardImages, HighlightCurrentReward,
             GetToken2, GetToken4, ShowCardUnlock, CloseAllPanels);

 private:
  void OnOpen() override;
  bool Cleared(int rung) const;
  void GetTokens(int amount, int panel);
  void Announce(int panel);

  Token token;
  // One entry per rung, with the last one also standing for a finished ladder.
  NodeList levelButtons = Refs("levelButtons");
  NodeList RewardImages = Refs("RewardImages");
  NodeList NowReward = Refs("NowReward");
  Node& dammy = Ref("dammy");
  NodeList panelList = Refs("panelList");
};

}  // namespace vm
