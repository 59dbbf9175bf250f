/*
 * Shows the scores of an event with a growing card, grants the tier that the total has earned, and
 * displays the card's present form. The TierLadder does the reckoning and keeps the paid marks;
 * the classes here turn its answers into texts, icons, a tale and a sound. Opening the stage list
 * sets this going, and the two events add their own steps around it.
 */
#include "game/events/score/TierCardEvent.h"

#include "game/define/Definitions.h"
#include "game/events/Tales.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/state/Milestone.h"
#include "game/ui/Card.h"
#include "platform/Format.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr int kTiers = 5;

}  // namespace

TierCardEvent::TierCardEvent(const TierLadder& ladder) : ladder(ladder) {
  // Makes four names, stageScoreText1 to stageScoreText4. The last is the total, which OnOpen
  // reaches through back().
  for (int i = 1; i <= TierLadder::kStages + 1; ++i)
    scoreTexts.push_back(&Ref<Text>(Format("stageScoreText{0}", i)));
  for (int i = 1; i <= kTiers; ++i) tierIcons.push_back(&Ref<Image>(Format("Score{0}IconImage", i)));
}

void TierCardEvent::OnOpen() {
  for (int stage = 0; stage < TierLadder::kStages; ++stage)
    scoreTexts[stage]->SetText(std::to_string(ladder.Score(stage)));
  scoreTexts.back()->SetText(std::to_string(ladder.Total()));
  Grant(ladder.Total());
  ShowTier(ladder.Total());
}

void TierCardEvent::Grant(int totalScore) {
  // No new tier means no tale and no sound, so opening the list again stays quiet.
  if (!ladder.Grant(totalScore)) return;
  EventTales::ShowCardLevelUp();
  PlaySE(SEName::CardLevelUp);
}

void TierCardEvent::ShowTier(int totalScore) {
  const int tier = ladder.TierOf(totalScore);
  const CardDataSO& card = Definitions::Get().Card(ladder.firstCard + tier);
  ShowOnly(tierIcons, tier);
  tierIcons[tier]->SetSprite(card.iconSprite);
  // Thresholds begin with the second card, so the entry at the present tier is the next goal: a
  // straw trials total of 2,000 is tier 2 and shows 3,000. Tier 4 has no entry, hence the check
  // before at().
  const std::string next = tier + 1 == kTiers
                               ? Localized("最後まで成長しました", "It is fully grown")
                               : Format(Localized("合計 {0:#,0} で成長", "Grows at a total of {0:#,0}"),
                                        ladder.thresholds.at(tier));
  nextTierText.SetText(Format("<color=cream><size=30>{0}</size></color>\n{1}", card.Name(), next));
}

void StrawTrials::StoryCheck() {
  if (!kCampaignDone.Cleared()) return;
  ladder.GiveFirstCard();
  List().OpenWindow();
}

void StrawTrials::HowTo() { TellTale("HowtoEvent"); }

void Fireworks::OnOpen() {
  TierCardEvent::OnOpen();
  RetrieveExcessCards();
}

void Fireworks::RetrieveExcessCards() {
  // Runs through once: it waits for the first key, and the second, written at the end, bars a
  // repeat.
  if (!Prefs::HasKey("Hanabi3rdCard") || Prefs::HasKey("HanabiCardReset")) return;
  for (const int serial : {ladder.firstCard, ladder.firstCard + 1}) {
    // Takes away what is in storage, at most 99 copies; a negative count is treated as 0 so that
    // nothing is added.
    PlayerDeckData::ChangeStorageCardNum(serial,
                                         -std::clamp(PlayerDeckData::GetStorageCardNum(serial), 0, 99));
    PlayerDeckData::RemoveCardFromDeck(serial);
  }
  Prefs::SaveInt("HanabiCardReset", 1);
}

// The pointer is dereferenced at once and kept as a reference, so it must not be null and the
// ladder must outlive the window.
CardGrowthWindow::CardGrowthWindow(const TierLadder* ladder) : ladder(*ladder) {
  for (int i = 1; i <= kTiers; ++i) shades.push_back(&Ref(Format("image{0}", i)));
}

void CardGrowthWindow::Awake() {
  for (int tier = 0; tier < kTiers; ++tier) {
    Card::Create(*cardSlots.at(tier), Definitions::Get().Card(ladder.firstCard + tier));
    // Leaves one form unshaded. This is settled in Awake; Open does not work it out again.
    shades[tier]->SetActive(tier != ladder.TierOf(ladder.Total()));
  }
}

}  // namespace vm
