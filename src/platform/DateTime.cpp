/*
 * Does calendar arithmetic on a plain tick count, with std::chrono for the dates and the C library
 * for the zone offset. The tick field is public and can hold any value, so readings clamp it
 * first, and sums are clamped again to end at the first or last tick.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace vm {
namespace {

constexpr int64_t kDaysToUnixEpoch = 719'162;
constexpr int64_t kSecondsToUnixEpoch = kDaysToUnixEpoch * 86'400;
// Rounded up by one second, so that clamping to it never shortens a span that fits between the two
// ends.
constexpr int64_t kMaxSeconds = DateTime::kMaxTicks / DateTime::kTicksPerSecond + 1;

int64_t InRange(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks); }

std::chrono::year_month_day Calendar(DateTime time) {
  const int64_t days = InRange(time.ticks) / DateTime::kTicksPerDay - kDaysToUnixEpoch;
  return std::chrono::sys_days(std::chrono::days(days));
}

int SecondOfDay(DateTime time) {
  return static_cast<int>(InRange(time.ticks) % DateTime::kTicksPerDay / DateTime::kTicksPerSecond);
}

/// The seconds by which the device's zone is ahead of UTC at that instant.
double ZoneOffset(DateTime utc) {
  const std::time_t instant = utc.UnixSeconds();
  std::tm local{};
  return localtime_r(&instant, &local) ? static_cast<double>(local.tm_gmtoff) : 0;
}

bool Between(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

// The ranges are checked before the chrono types are built, because those store a month or day in
// a small unsigned type where a large number could wrap. `ok` then catches days that the month
// lacks, such as 30 February.
DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
  if (!Between(year, 1, 9999) || !Between(month, 1, 12) || !Between(day, 1, 31)) return {};
  if (!Between(hour, 0, 23) || !Between(minute, 0, 59) || !Between(second, 0, 59)) return {};
  const auto date = std::chrono::year(year) / month / day;
  if (!date.ok()) return {};
  const int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
  return FromUnixSeconds(days * 86'400 + hour * 3600 + minute * 60 + second);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // Clamping the seconds first keeps the multiplication within 64 bits; `InRange` then trims the
  // product to the calendar.
  return {InRange((std::clamp(seconds, -kMaxSeconds, kMaxSeconds) + kSecondsToUnixEpoch) * kTicksPerSecond)};
}

int DateTime::Year() const { return static_cast<int>(Calendar(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).day())); }
int DateTime::Hour() const { return SecondOfDay(*this) / 3600; }
// 09:05:07 is second 32,707 of the day; divided by 60 that is minute 545, and the remainder by 60
// is 5.
int DateTime::Minute() const { return SecondOfDay(*this) / 60 % 60; }
int DateTime::Second() const { return SecondOfDay(*this) % 60; }
int DateTime::Millisecond() const { return static_cast<int>(InRange(ticks) % kTicksPerSecond / 10'000); }
int64_t DateTime::UnixSeconds() const { return InRange(ticks) / kTicksPerSecond - kSecondsToUnixEpoch; }
DateTime DateTime::Date() const { return {InRange(ticks) / kTicksPerDay * kTicksPerDay}; }

DateTime DateTime::AddTicks(int64_t amount) const {
  // Both operands are at most `kMaxTicks` in size, so their sum fits in 64 bits before it is
  // clamped.
  return {InRange(InRange(ticks) + std::clamp(amount, -kMaxTicks, kMaxTicks))};
}

DateTime DateTime::AddSeconds(double seconds) const {
  if (std::isnan(seconds)) return *this;
  double whole = 0;
  // Whole seconds and fraction are converted apart, because a double can't hold every large tick
  // count exactly. 1.5 becomes 10,000,000 plus 5,000,000 ticks.
  const double fraction = std::modf(std::clamp<double>(seconds, -kMaxSeconds, kMaxSeconds), &whole);
  return AddTicks(static_cast<int64_t>(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond));
}

DateTime DateTime::AddDays(int days) const { return AddSeconds(days * 86'400.0); }

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(InRange(ticks) - InRange(earlier.ticks)) / kTicksPerSecond;
}

int DateTime::DaysSince(DateTime earlier) const {
  // Compares dates and not elapsed time: from 23:59 to 00:01 is one day.
  return static_cast<int>((Date().ticks - earlier.Date().ticks) / kTicksPerDay);
}

DateTime DateTime::ToLocal() const { return AddSeconds(ZoneOffset(*this)); }

DateTime DateTime::ToUtc() const {
  // The offset belongs to the instant being sought, so a first guess finds which side of a change it is on.
  const DateTime guess = AddSeconds(-ZoneOffset(*this));
  // Suppose the zone goes from UTC-5 to UTC-4 at 07:00 UTC. Local 03:30 is first looked up as if
  // it were UTC, giving -5 and a guess of 08:30; the offset there is -4, so the result is 07:30.
  return AddSeconds(-ZoneOffset(guess));
}

}  // namespace vm
