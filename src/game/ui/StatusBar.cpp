#include "game/ui/StatusBar.h"

#include "game/state/Data.h"
#include "platform/Format.h"

namespace vm {
namespace {

struct RankedStages {
  StageType type;
  int count;
};

constexpr RankedStages kRanked[] = {
    {StageType::Special, 3},   {StageType::Challenge, 1},   {StageType::Normal, 8}, {StageType::NightMare, 7},
    {StageType::Second, 6},    {StageType::Event, 3},       {StageType::Hanabi, 3}, {StageType::SeaSummer, 7},
    {StageType::Tower, 7},     {StageType::Halloween, 4},   {StageType::Xmas, 4},   {StageType::HebiYear, 4},
    {StageType::RimitBoss, 1}, {StageType::Anniversary, 4},
};

}  // namespace

void StatusBar::Init(HomeShell&) {
  UpdateRankText();
  UpdateWallet();
  staminaText.SetText("<size=48>∞</size>");
  staminaRecoveryTimeText.SetText("--:--");
  HideRecoveryStaminaButton();
}

void StatusBar::UpdateGoldText() { goldText.SetText(Grouped(Data::instance->playerGold)); }
void StatusBar::UpdateExpText() { expText.SetText(Grouped(Data::instance->playerEXP)); }
void StatusBar::UpdateTicketText() { ticketText.SetText(Grouped(Data::instance->playerTicket)); }

void StatusBar::UpdateWallet() {
  UpdateGoldText();
  UpdateExpText();
  UpdateTicketText();
}

void StatusBar::UpdateRankText() {
  int rank = 0;
  for (const auto& [type, count] : kRanked) {
    for (int stage = 0; stage < count; ++stage) {
      for (const StageLevel level : {StageLevel::Easy, StageLevel::Normal, StageLevel::Hard}) {
        rank += Data::instance->IsClearStage(stage, level, type) ? 1 : 0;
      }
    }
  }
  rankText.SetText(Format(" {0}", rank));
}

}  // namespace vm
