/*
 * Defines the long-term goals as one table, each row pairing a progress function with a goal, a
 * received key and a reward. Progress is read afresh from Prefs or a stage milestone on each call,
 * so nothing is cached here. MissionWindow draws the rows and pays them out, and the names built
 * by OperationName let the same rewards be received as operations.
 */
#include "game/rewards/Achievements.h"

#include <cctype>

#include "game/state/Data.h"
#include "game/state/Milestone.h"
#include "platform/Format.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr Gift kFiveTickets{RewardType::GachaTicket, 5};
constexpr std::string_view kGotFive = "ガチャ券を5枚Getしました";

int TicketPacks() { return Prefs::GetInt(Data::Key_Shop_TicketCount); }

/// The tower's exchange stores what is left of each item's stock.
template <int Item, int Stock>
int Exchanged() {
  // A missing key reads as the full stock and so counts as no exchange. With a stock of 2, an
  // untouched item gives 2 < 2 and returns 0; after one exchange 1 is left and the result is 1. A
  // wrong Stock here would shift that boundary.
  return Prefs::GetInt(NumberedKey("ExchangeCount_", Item), Stock) < Stock ? 1 : 0;
}

// MissionWindow matches its controls to these rows by index, and each `row` must fit the names of
// the controls in the scene.
constexpr Achievement kAchievements[] = {
    {"cardSale", "SellCard_Count", [] { return Prefs::GetInt(Data::Key_RecordCardSale); }, 1000},
    {.row = "legendPack",
     .receivedKey = "ShopTicketMissionReceived",
     .progress = TicketPacks,
     .goal = 50,
     .deckIconKey = "Gacha"},
    {.row = "cardBreak",
     .receivedKey = "CardBreakMission",
     .progress = [] { return Prefs::GetInt(Data::Key_CardBreakCount); },
     .goal = 100,
     .deckIconKey = "CardBreak"},
    {.row = "battleWin",
     .receivedKey = "BattleWin_Mission",
     .progress = [] { return Prefs::GetInt(Data::Key_BattleWinCount); },
     .goal = 1000,
     .message = "バトル勝利ミッション報酬を受け取りました！"},
    {"forgeUnlock",
     "ForgeUnlockMission_Received",
     []() -> int { return Prefs::HasKey("ForgeUnlock"); },
     1,
     {RewardType::EXP, 5}},
    {"legendPackLevel", "LegendPackLevelMission_Received", TicketPacks, 1, kFiveTickets, "", kGotFive},
    {"towerExchange0", "TowerExchange0Mission_Received", Exchanged<0, 9999>, 1, kFiveTickets, "", kGotFive},
    {"towerExchange3", "TowerExchange3Mission_Received", Exchanged<2, 2>, 1, kFiveTickets, "", kGotFive},
    {"towerExchange4", "TowerExchange4Mission_Received", Exchanged<3, 2>, 1, kFiveTickets, "", kGotFive},
    {"towerExchange6", "TowerExchange6Mission_Received", Exchanged<6, 1>, 1, kFiveTickets, "", kGotFive},
    {"towerStage7", "TowerStage7Mission_Received",
     []() -> int {
       return Milestone{StageType::Tower, 7, StageLevel::Easy}.Cleared();
     },
     1, kFiveTickets, "", "ガチャ券を5枚Getしました！"},
};

}  // namespace

bool Achievement::Received() const { return Prefs::GetInt(receivedKey) == 1; }

std::string Achievement::OperationName() const {
  // The row must not be empty, since front() needs a character. "towerStage7" becomes
  // "OnClickReceiveTowerStage7Reward".
  return Format("OnClickReceive{0}{1}Reward", std::string(1, static_cast<char>(std::toupper(row.front()))),
                row.substr(1));
}

// The span covers a static table, so callers may keep references to its rows.
std::span<const Achievement> Achievements() { return kAchievements; }

}  // namespace vm
