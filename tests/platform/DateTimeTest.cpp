/*
 * Checks that times are written in fixed forms, read back to the same value, refused when
 * malformed, and kept within the representable range by arithmetic. Most cases start from one
 * evening on a leap day; the last one switches the process's time zone and puts it back.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace vm {
namespace {

// Three hours later it is 00:05:09 on 1 March, so a small step crosses the day and the month.
const DateTime kLeapEvening = DateTime::Of(2028, 2, 29, 21, 5, 9);

TEST(DateTimeTest, EachTextFormIsFixedAndReadsBack) {
  // A tick is a ten-millionth of a second, so 120 ticks print as .0000120.
  const DateTime time = kLeapEvening.AddTicks(120);
  EXPECT_EQ(time.DayStamp(), "20280229");
  EXPECT_EQ(time.Iso(), "2028-02-29T21:05:09.0000120Z");
  EXPECT_EQ(time.Culture(), "02/29/2028 21:05:09");
  EXPECT_EQ(DateTime::FromUnixSeconds(0).Packed(), "5233041986427387904");
  EXPECT_EQ(DateTime::ParseDayStamp(time.DayStamp()), time.Date());
  EXPECT_EQ(DateTime::ParseIso(time.DashedDay()), time.Date());
  EXPECT_EQ(DateTime::ParseIso(time.Iso()), time);
  EXPECT_EQ(DateTime::ParsePacked(time.Packed()), time);
  EXPECT_EQ(DateTime::ParsePacked("0"), DateTime{});
  // All four name one instant: 06:05:09 on 1 March at +09:00 is 21:05:09 UTC on 29 February.
  for (const char* text :
       {"02/29/2028 21:05:09", "2/29/2028 9:05:09 PM", "2028/02/29 21:05:09", "2028-03-01T06:05:09+09:00"}) {
    EXPECT_EQ(DateTime::ParseCulture(text), kLeapEvening) << text;
  }
}

TEST(DateTimeTest, UnreadableTextIsNoTime) {
  for (const char* text : {"", "soon", "2027-02-29", "0000-01-01", "2028-02-29T24:00:00",
                           "2028-02-29T21:05:09Zx", "13/01/2028"}) {
    EXPECT_FALSE(DateTime::ParseCulture(text)) << text;
  }
  for (const char* text : {"", "-1", "1x", "99999999999999999999"})
    EXPECT_FALSE(DateTime::ParsePacked(text)) << text;
  EXPECT_FALSE(DateTime::ParseDayStamp("20281301"));
}

TEST(DateTimeTest, ArithmeticCrossesMonthsAndStopsAtTheEnds) {
  // Days are counted by date, not by 24 hours: three hours over midnight make 1.
  EXPECT_EQ(kLeapEvening.AddSeconds(3 * 3600).DaysSince(kLeapEvening), 1);
  EXPECT_EQ(kLeapEvening.AddDays(1).DashedDay(), "2028-03-01");
  EXPECT_EQ(kLeapEvening.SecondsSince(kLeapEvening.AddSeconds(1.5)), -1.5);
  EXPECT_EQ(kLeapEvening.AddSeconds(1e300).Iso(), "9999-12-31T23:59:59.9999999Z");
  EXPECT_EQ(kLeapEvening.AddTicks(INT64_MIN), DateTime{});
  EXPECT_EQ(DateTime{INT64_MAX}.ToLocal().Year(), 9999);
}

TEST(DateTimeTest, LocalTimeFollowsDaylightSaving) {
  const char* zone = std::getenv("TZ");
  // The value is copied because setenv may invalidate the pointer that getenv returned.
  const std::optional<std::string> before = zone ? std::optional<std::string>(zone) : std::nullopt;
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  tzset();
  // Clocks jump from 2:00 to 3:00 that night, so 06:30 UTC is 1:30 but 07:30 UTC is 3:30.
  for (const auto& [utcHour, localHour] : {std::pair{6, 1}, {7, 3}}) {
    const DateTime utc = DateTime::Of(2026, 3, 8, utcHour, 30);
    EXPECT_EQ(utc.ToLocal(), DateTime::Of(2026, 3, 8, localHour, 30));
    EXPECT_EQ(utc.ToLocal().ToUtc(), utc);
  }
  before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace vm
