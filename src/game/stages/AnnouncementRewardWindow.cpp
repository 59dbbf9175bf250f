/*
 * Picks the first announcement whose flag is not yet in Prefs and shows it if it has not been
 * shown today. Init tries this once the lessons are done. A row's index in the table is also the
 * index of its prefab, which ShowPrefab activates together with the window.
 */
#include "game/stages/AnnouncementRewardWindow.h"

#include <algorithm>

#include "game/services/SoundManager.h"
#include "game/state/Milestone.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

/// An announcement is due until the story has set its flag.
struct Announcement {
  std::string_view flag, name;
};

// The order is the priority and must match the prefab list. While 2_7story is unset, NightMareOpen
// is not considered.
constexpr Announcement kAnnouncements[] = {{AnnouncementRewardWindow::Key_2_7Story, "2-7 Story"},
                                           {AnnouncementRewardWindow::Key_NightMareOpen, "NightMare Open"}};

void Report(const std::string& text) { Log::Info("AnnouncementRewardWindow: " + text); }

}  // namespace

void AnnouncementRewardWindow::Init(HomeShell&) {
  if (kLessonsDone.Cleared()) Open();
}

void AnnouncementRewardWindow::Open() {
  // ShowPrefab ignores an index past the list, so without this check the day could be marked as
  // shown with nothing on screen.
  if (announcementPrefabs.size() < std::size(kAnnouncements))
    return Log::Warning("AnnouncementRewardWindow: Prefab list is not properly set up");
  CloseAllPrefabs();
  // Hidden first, so that the early returns below leave the window closed.
  node.SetActive(false);
  const auto* due = std::ranges::find_if_not(kAnnouncements, Prefs::HasKey, &Announcement::flag);
  if (due == std::end(kAnnouncements)) return Report("All rewards claimed, no announcement to show");

  // The key joins prefix, flag and day stamp, as in AnnouncementShown_2_7story_ followed by the
  // stamp. A new day gives a new key, and a second announcement is not held back by the first
  // one's key.
  const std::string dayKey =
      Format("{0}{1}_{2}", Key_AnnouncementShown_Prefix, due->flag, Clock::LocalNow().DayStamp());
  if (Prefs::HasKey(dayKey)) return Report(Format("{0} announcement already shown today", due->name));
  ShowPrefab(static_cast<int>(due - kAnnouncements));
  Prefs::SaveInt(dayKey, 1);
  Report(Format("Showing {0} announcement", due->name));
  PlaySE(SEName::Bonus);
}

void AnnouncementRewardWindow::ShowPrefab(int index) {
  if (index < 0 || index >= std::ssize(announcementPrefabs)) return;
  announcementPrefabs[index]->SetActive(true);
  node.SetActive(true);
}

void AnnouncementRewardWindow::Close() {
  CloseAllPrefabs();
  node.SetActive(false);
  PlaySE(SEName::DecideB);
}

}  // namespace vm
