#pragma once

#include "engine/widgets/Text.h"
#include "game/events/score/TierLadder.h"
#include "game/ui/StageList.h"

namespace vm {

/// What the straw trials and the fireworks share: three best scores, and a card that grows with their total.
class TierCardEvent : public StageMechanic {
 public:
  explicit TierCardEvent(const TierLadder& ladder);

 protected:
  void OnOpen() override;
  void Grant(int totalScore);
  void ShowTier(int totalScore);

  const TierLadder& ladder;

 private:
  std::vector<Text*> scoreTexts;  // The three stages', then the total.
  std::vector<Image*> tierIcons;
  Text& nextTierText = Ref<Text>("nextTierText");
};

/// The straw trials.
class StrawTrials : public TierCardEvent {
 public:
  StrawTrials() : TierCardEvent(kEventLadder) {}

  void StoryCheck();
  void HowTo();
  void UIOnScore(int totalScore) { ShowTier(totalScore); }
  void ProcessBasedOnScore(int totalScore) { Grant(totalScore); }
  OPERATIONS(TierCardEvent, StoryCheck, HowTo, UIOnScore, ProcessBasedOnScore);
};

/// The fireworks festival.
class Fireworks : public TierCardEvent {
 public:
  Fireworks() : TierCardEvent(kHanabiLadder) {}

  void StoryHanabiCheck() { ladder.GiveFirstCard(); }
  void UIHanabi(int totalScore) { ShowTier(totalScore); }
  void HanabiScoreBasedEvents(int totalScore) { Grant(totalScore); }
  void RetrieveExcessCards();
  OPERATIONS(TierCardEvent, StoryHanabiCheck, UIHanabi, HanabiScoreBasedEvents, RetrieveExcessCards);

 private:
  void OnOpen() override;
};

/// The five forms of an event's card, each under a shade but the one that the total has reached.
class CardGrowthWindow : public Component {
 public:
  explicit CardGrowthWindow(const TierLadder* ladder);

  void Open() { node.SetActive(true); }
  void Close() { node.SetActive(false); }
  OPERATIONS(Component, Open, Close);

 private:
  void Awake() override;

  const TierLadder& ladder;
  NodeList shades;
  NodeList cardSlots = Refs("cardSlots");
};

}  // namespace vm
