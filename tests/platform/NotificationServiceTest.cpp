/*
 * Schedules notifications, restarts the device at a later time and checks which are still pending
 * and when they are shown. The log serves as the screen: a shown notification is recognised by the
 * line it writes.
 */
#include "platform/NotificationService.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/Clock.h"
#include "support/DeviceTest.h"

namespace vm {
namespace {

using testing::ElementsAre;
using testing::Key;

class NotificationServiceTest : public DeviceTest {
 protected:
  NotificationService& Service() { return Device::Current().Single<NotificationService>(); }
  void Schedule(int id, const char* title, int seconds) {
    Service().Schedule(
        {.id = id, .channel = "c", .title = title, .fireTime = Clock::UtcNow().AddSeconds(seconds)});
  }
};

TEST_F(NotificationServiceTest, OutlivesTheRunIsReplacedByIdAndShowsOnceWhenDue) {
  Schedule(1, "replaced", 10);
  Schedule(1, "first", 100);
  Schedule(2, "missed", 30);
  Schedule(3, "cancelled", 100);
  Service().Cancel(3);
  // The new run starts at 09:01:00: the one due at 09:00:30 has passed, the one due at 09:01:40 is
  // still to come.
  options.manualClock = "2026-03-01T09:01:00";
  RestartDevice();
  EXPECT_THAT(Service().Pending(), ElementsAre(Key(1)));

  std::vector<std::string> shown;
  Log::SetListener([&shown](Log::Level, std::string_view text) { shown.emplace_back(text); });
  Service().RegisterChannel("c", {});
  // The steps reach 09:01:39, 09:01:40 and 09:01:41: too early, due, and not shown twice.
  for (const auto& [seconds, count] : {std::pair(39, 0u), {1, 1u}, {1, 1u}}) {
    Clock::Advance(seconds);
    Service().ShowDue();
    EXPECT_EQ(shown.size(), count);
  }
  EXPECT_THAT(shown, ElementsAre("Notification: first"));
  // The listener refers to a local vector, so it must go before the test returns.
  Log::SetListener({});
}

TEST_F(NotificationServiceTest, ADamagedFileCountsAsEmpty) {
  // The temporary stream closes with this statement, so the text is on disk before the service is
  // asked for.
  std::ofstream(folder / "notifications.json") << R"([{"id":"x"})";
  EXPECT_TRUE(Service().Pending().empty());
}

}  // namespace
}  // namespace vm
