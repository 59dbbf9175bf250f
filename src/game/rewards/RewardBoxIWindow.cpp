/*
 * Runs the present box, where saved preferences decide which gifts still wait. Small predicates
 * read those flags, and the update methods turn them into visible rows. A receive handler checks
 * its flag, records the receipt, pays into the player's data and then refreshes the rows, while
 * the one-time gifts also tell the home screen to renew its mark. Init must come first, because
 * closing the box and collecting a one-time gift both use the home screen it stores.
 */
#include "game/rewards/RewardBoxIWindow.h"

#include "game/define/Definitions.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/state/Milestone.h"
#include "game/ui/Gift.h"
#include "game/ui/Glossed.h"
#include "game/ui/StatusBar.h"
#include "game/ui/Toast.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"

namespace vm {
namespace {

// These names are what the player's saved preferences hold. Renaming a received key would lose the
// receipt and offer the gift again.
constexpr std::string_view OpenPackResultKey = "OpenPackResult";
constexpr std::string_view OpenPackReceivedKey = "OpenPackReceived";
constexpr std::string_view TodayTicketKey = "TodayTicket";
constexpr std::string_view TodayGetKey = "TodayGet";
constexpr std::string_view SpecialCompensationReceivedKey = "SpecialCompensation_20260410";
constexpr std::string_view StarTokenCompensationReceivedKey = "StarTokenCompensationReceived_20260824";

// The saved choice is an index into this table, so reordering it would change a gift not yet
// collected. A serial listed twice is granted twice, as 202 is in the last set. No set may be
// empty, since its first card supplies the icon.
const std::vector<int> kCardBoxes[] = {{2600, 2, 51}, {2605, 51, 211}, {2201, 51, 202}, {2600, 202, 202, 35}};
constexpr Bilingual kTicketLabels[] = {{"当たり！", "A win!"},
                                       {"大当たり！", "A big win!"},
                                       {"超当たり！", "A great win!"},
                                       {"神引き！", "A blessed draw!"},
                                       {"超神引き！", "A miracle draw!"}};
constexpr int kFirstDayTickets = 3;

bool Received(std::string_view key) { return Prefs::GetInt(key) == 1; }
// Compares dates without the time of day, so the last day counts in full.
bool NoLaterThan(DateTime local, int year, int month, int day) {
  return local.Date() <= DateTime::Of(year, month, day);
}

bool DailyTicketPending() { return Prefs::GetInt(TodayTicketKey) == 1 && !Received(TodayGetKey); }

// Three things must hold besides the missing receipt: today is within the period, the game was
// installed by the cut-off, and the forge key exists, whatever its value.
bool SpecialCompensationPending() {
  return NoLaterThan(Clock::LocalNow(), 2026, 4, 13) &&
         NoLaterThan(Data::instance->InstallTimeStamp().ToLocal(), 2026, 4, 10) &&
         Prefs::HasKey("ForgeUnlock") && !Received(SpecialCompensationReceivedKey);
}

bool StarTokenCompensationPending() {
  return NoLaterThan(Clock::LocalNow(), 2026, 8, 24) && !Received(StarTokenCompensationReceivedKey);
}

/// -1 when the player has chosen none.
int ChosenBox() {
  // A saved number outside the table counts as no choice, so a result of 0 or more can index
  // kCardBoxes.
  const int result = Prefs::GetInt(OpenPackResultKey, -1);
  return result >= 0 && result < std::ssize(kCardBoxes) ? result : -1;
}

int DrawDailyTickets() {
  // The first claim skips the draw and pays 3. Storing 2 makes later claims draw.
  if (Prefs::GetInt("FirstDayTicket") == 0) {
    Prefs::SetInt("FirstDayTicket", 2);
    return kFirstDayTickets;
  }
  const int draw = Random::Range(1, 101);
  Log::Info(Format("Random Value: {0}, Random Ticket Amount: {1}", draw, DailyTicketAmount(draw)));
  return DailyTicketAmount(draw);
}

}  // namespace

int DailyTicketAmount(int draw) {
  constexpr int kHighestDraw[] = {80, 94, 99};
  // Finds the first limit that isn't below the draw; its index plus one is the pay. A draw of 80
  // gives 1 ticket, 81 to 94 give 2, 95 to 99 give 3, and 100 runs past the last limit and gives
  // 4.
  return 1 + static_cast<int>(std::ranges::lower_bound(kHighestDraw, draw) - kHighestDraw);
}

const std::vector<int>& CardBoxContents(int box) { return kCardBoxes[box]; }

bool RewardBoxIWindow::DeservesBadge() {
  return (ChosenBox() >= 0 && !Received(OpenPackReceivedKey)) || StarTokenCompensationPending();
}

void RewardBoxIWindow::Row::Show(bool pending) const {
  icon.SetActive(pending);
  button.SetActive(pending);
}

void RewardBoxIWindow::Init(HomeShell& owner) {
  titleManager = &owner;
  UpdateRewardPanel();
}

void RewardBoxIWindow::Open() {
  // Must come before UpdateRewardPanel, which reads the card box row's icon for the empty note but
  // doesn't set that row itself.
  UpdateOpenPackUI();
  UpdateRewardPanel();
  gachaPromotionButton.SetActive(kLessonsDone.Cleared());
  rewardPanel.SetActive(true);
}

void RewardBoxIWindow::Close() {
  rewardPanel.SetActive(false);
  CloseTicketDialog();
  titleManager->OnMark();
}

void RewardBoxIWindow::UpdateRewardPanel() {
  StatusBar::Instance().UpdateWallet();
  dailyTicket.Show(DailyTicketPending());
  specialCompensation.Show(SpecialCompensationPending());
  starTokenCompensation.Show(StarTokenCompensationPending());
  // Copying a Row copies references, so the check looks at the real nodes.
  const auto rows = {dailyTicket, openPack, specialCompensation, starTokenCompensation};
  emptyNote.SetActive(std::ranges::none_of(rows, [](const Row& row) { return row.icon.Active(); }));
}

void RewardBoxIWindow::UpdateOpenPackUI() {
  const int box = Received(OpenPackReceivedKey) ? -1 : ChosenBox();
  openPack.Show(box >= 0);
  ShowOnly(openPackResultIcons, box);
  // With no box to collect, -1 must not reach the table below.
  if (box < 0) return;
  std::string names;
  for (const int serial : kCardBoxes[box])
    names += (names.empty() ? "" : " / ") + Definitions::Get().Card(serial).Name();
  openPackContentsText.SetText(names);
  openPackResultIcons.at(box)->SetSprite(Definitions::Get().Card(kCardBoxes[box].front()).iconSprite);
}

void RewardBoxIWindow::OnReceiveDailyRandomTicketButtonClick() {
  if (!DailyTicketPending()) return;
  Data::instance->SendDailyTicketClaim();
  // Drawn once and kept, because the payment and the dialog must agree on the number.
  const int tickets = DrawDailyTickets();
  Data::instance->ChangePlayerTicket(tickets);
  PlaySE(SEName::CardLevelUp);
  // Either of these two values alone ends DailyTicketPending, so a second tap pays nothing and the
  // refresh below hides the row.
  Prefs::SetInt(TodayGetKey, 1);
  Prefs::SaveInt(TodayTicketKey, 0);
  OpenTicketDialog(tickets);
  UpdateRewardPanel();
}

void RewardBoxIWindow::OpenTicketDialog(int ticketCount) {
  // Label n belongs to n + 1 tickets, so 2 tickets take index 1. A count outside the table gets an
  // empty label instead of a read past its end, and the English text then drops that line.
  const bool labelled = ticketCount >= 1 && ticketCount <= std::ssize(kTicketLabels);
  const Bilingual label = labelled ? kTicketLabels[ticketCount - 1] : Bilingual{};
  ShowGlossed(ticketDialogText,
              Format("{0}\nガチャ券 <color=#FF0000>{1}</color> 枚Get!", label.jp, ticketCount),
              (label.en.empty() ? "" : std::string(label.en) + "\n") + TicketsGot(ticketCount));
  ticketDialogPanel.SetActive(true);
}

void RewardBoxIWindow::OnReceiveOpenPackButtonClicked() {
  // Tested before Accept, so that a missing choice doesn't use up the receipt.
  if (ChosenBox() < 0) return Log::Warning("OpenPack: invalid result, nothing to receive.");
  if (!Accept(OpenPackReceivedKey)) return;
  for (const int serial : kCardBoxes[ChosenBox()]) {
    PlayerDeckData::ChangeStorageCardNum(serial, 1);
    Data::instance->RecordCardAsDrawn(serial);
  }
  Data::instance->SendAdBox();
  // Hides the row first, since AfterReceipt then works out the empty note from its icon. The
  // choice itself stays saved, which is why ChosenBox can still name the cards on the last line.
  UpdateOpenPackUI();
  AfterReceipt();
  SayCardsAdded(kCardBoxes[ChosenBox()]);
}

void RewardBoxIWindow::OnReceiveSpecialCompensation() {
  if (!Accept(SpecialCompensationReceivedKey)) return;
  Data::instance->ChangePlayerTicket(5);
  Data::instance->ChangePlayerIronToken(2);
  AfterReceipt();
  SayReceived(specialCompensationRewardText.GetText());
}

void RewardBoxIWindow::OnReceiveStarTokenCompensation() {
  if (!Accept(StarTokenCompensationReceivedKey)) return;
  Data::instance->ChangePlayerStarToken2(5);
  AfterReceipt();
  SayReceived(starTokenCompensationRewardText.GetText());
}

bool RewardBoxIWindow::Accept(std::string_view receivedKey) {
  if (Received(receivedKey)) return false;
  // Recorded before the caller pays, so a repeated tap gets false and stops there.
  Prefs::SaveInt(receivedKey, 1);
  PlaySE(SEName::DecideA);
  return true;
}

void RewardBoxIWindow::AfterReceipt() {
  UpdateRewardPanel();
  titleManager->OnMark();
}

}  // namespace vm
