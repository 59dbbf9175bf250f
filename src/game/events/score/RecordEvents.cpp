/*
 * Shows best results for two stage families and pays the score rewards of the second. NewYearScore
 * adds up the best scores of its stages, turns the total into a number of reached rows, and pays
 * those rows that have no paid mark in the preferences. Nothing about rewards is cached: the
 * window, the button and the claim work it out again from scores and marks, so a mark must be
 * saved before the display is refreshed.
 */
#include "game/events/score/RecordEvents.h"

#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/ui/GiftView.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

using enum RewardType;

constexpr std::string_view emptyText = "--";

/// One for every 500 points from 2,500 on.
constexpr Gift rewardDefinitions[] = {{Gold, 200},      {EXP, 2},  {Iron, 1},       {Gold, 300},
                                      {GachaTicket, 1}, {EXP, 3},  {Gold, 500},     {Iron, 2},
                                      {GachaTicket, 1}, {EXP, 5},  {Gold, 800},     {Iron, 2},
                                      {GachaTicket, 2}, {EXP, 8},  {Gold, 1500},    {Iron, 3},
                                      {GachaTicket, 3}, {EXP, 15}, {GachaTicket, 5}};
constexpr int kRewards = std::size(rewardDefinitions);

// Row 0 needs 2,500 points and the last, row 18, needs 11,500.
int Threshold(int row) { return 2500 + 500 * row; }
std::string PaidKey(int row) { return Format("NewYearScore_Reward_{0}", row); }

int BestScore(int stage) {
  return Data::instance->StageHighScore(Data::StageKey(stage, StageLevel::Easy, StageType::NewYearScore));
}

// Counts from the bottom and stops at the first threshold not met, which works because thresholds
// rise. A total of 3,600 meets 2,500, 3,000 and 3,500 and gives 3, so rows 0 to 2 are reached.
int RowsReached() {
  int rows = 0;
  while (rows < kRewards && NewYearScore::CalculateTotalScore() >= Threshold(rows)) ++rows;
  return rows;
}

std::vector<int> RowsToPay() {
  std::vector<int> rows;
  for (int row = 0, reached = RowsReached(); row < reached; ++row) {
    // A missing mark reads as 0 here, so it counts as unpaid.
    if (Prefs::GetInt(PaidKey(row)) == 0) rows.push_back(row);
  }
  return rows;
}

std::string_view ResultName(RewardType type) {
  if (type == Gold || type == EXP) return type == Gold ? "Gold" : "Exp";
  return type == GachaTicket ? "Ticket" : "IronToken";
}

}  // namespace

void NemesisRecords::UpdateAllTurnTexts() {
  for (int i = 0; i < std::ssize(turnTexts); ++i) {
    const int turn =
        Data::instance->StageClearTurn(Data::StageKey(i / 2, StageLevel::Extra, StageType::Nemesis));
    turnTexts[i]->SetText(turn > 0 ? std::to_string(turn) : std::string(emptyText));
  }
  ShowOnly(recordBadges, List().Selection());
}

int NewYearScore::CalculateTotalScore() {
  int total = 0;
  for (int stage = 0; stage < std::ssize(Data::Stages(StageType::NewYearScore)); ++stage) {
    // Stops at the limit of int instead of wrapping to a negative total, which would take reached
    // rows away.
    total = SaturatingAdd(total, BestScore(stage));
  }
  return total;
}

void NewYearScore::OnOpen() {
  // Reads the flag and clears it in one step, so the next opening hides the notice unless a new
  // best score sets it again.
  newScoreObject.SetActive(std::exchange(Data::instance->isNewScore, false));
  UpdateRewardUI();
}

void NewYearScore::UpdateAllTurnTexts() {
  // Shows the best score of stage 0, not the total that the rewards go by.
  const std::string text = BestScore(0) > 0 ? Format("{0} Pt", BestScore(0)) : std::string(emptyText);
  turnTextA.SetText(text);
  turnTextB.SetText(text);
}

void NewYearScore::OpenNewScore() {
  newScoreObject.SetActive(true);
  UpdateAllTurnTexts();
}

void NewYearScore::UpdateRewardUI() {
  const int reached = RowsReached();
  // Shows the highest reward reached, or the first one while none is.
  rewardIconImage.SetSprite(rewardDefinitions[std::max(reached - 1, 0)].Sprite());
  for (int row = 0; row < kRewards; ++row) rewardListItems.at(row)->SetActive(row < reached);
  rewardButton.interactable = !RowsToPay().empty();
}

void NewYearScore::OpenRewardListWindow() {
  for (int row = 0; row < kRewards; ++row) {
    // The listed node is the mark inside a line and may be hidden, so the reward and its threshold
    // go on the parent.
    Node& line = *rewardListItems.at(row)->Parent();
    ShowGift(line, rewardDefinitions[row]);
    line.Child<Text>("threshold").SetText(Format("{0:#,0} Pt", Threshold(row)));
  }
  rewardListWindow.SetActive(true);
  UpdateRewardUI();
}

void NewYearScore::ClaimAllRewards() {
  std::string result;
  // The list of rows is built once, before the first payment, so saving marks inside the loop does
  // not disturb it.
  for (const int row : RowsToPay()) {
    const Gift& gift = rewardDefinitions[row];
    gift.Pay();
    Prefs::SaveInt(PaidKey(row), 1);
    Log::Info(
        Format("Claimed New Year Score Reward {0}: {1} x{2}", row, ResultName(gift.rewardType), gift.amount));
    result += Format("- {0} x{1}\n", ResultName(gift.rewardType), gift.amount);
  }
  // With nothing to pay there is no sound and no empty result panel.
  if (result.empty()) return;
  PlaySE(SEName::CardLevelUp);
  // Runs after the marks are saved, which leaves the claim button disabled.
  UpdateRewardUI();
  resultText.SetText(result);
  resultPanel.SetActive(true);
}

}  // namespace vm
