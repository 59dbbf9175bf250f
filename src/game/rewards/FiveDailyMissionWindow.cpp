/*
 * Switches between five day panels by toggles and remembers the furthest day reached.
 * DailyLoginBonus reports the day through OnNewDay.
 */
#include "game/rewards/FiveDailyMissionWindow.h"

#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr std::string_view MissionProgressKey = "FiveDayMissionProgress";
constexpr int kDays = 5;

}  // namespace

void FiveDailyMissionWindow::Init(HomeShell&) {
  for (int day = 0; day < kDays; ++day) {
    dayToggles.at(day)->onValueChanged.Connect(*this,
                                               [this, day](bool isOn) { OnDayToggleChanged(isOn, day); });
  }
  Close();
}

void FiveDailyMissionWindow::Open() {
  node.SetActive(true);
  // The stored progress can reach 5 while the last toggle has index 4.
  const int day = std::clamp(Prefs::GetInt(MissionProgressKey), 0, kDays - 1);
  dayToggles[day]->SetOn(true);
  // Shows the panel directly, without relying on the toggle to report a change.
  OnDayToggleChanged(true, day);
}

void FiveDailyMissionWindow::OnDayToggleChanged(bool isOn, int dayIndex) {
  if (dayIndex >= 0 && dayIndex < std::ssize(dayPanels)) dayPanels[dayIndex]->SetActive(isOn);
}

void FiveDailyMissionWindow::OnNewDay(int loginDayCount) {
  // Progress only rises and ends at 5: a count of 6, or one lower than the stored value, changes
  // nothing.
  if (loginDayCount <= kDays && loginDayCount > Prefs::GetInt(MissionProgressKey)) {
    Prefs::SaveInt(MissionProgressKey, loginDayCount);
  }
}

}  // namespace vm
