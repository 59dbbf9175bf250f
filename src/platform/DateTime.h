#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vm {

/// A calendar date and time, in ticks of 100 ns since 0001-01-01. The default is the minimum: "never".
/// It doesn't know whether it is UTC or local. Arithmetic stops at the ends of the years 1 and 9999.
struct DateTime {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

  int64_t ticks = 0;

  /// The minimum when there is no such date or time.
  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromUnixSeconds(int64_t seconds);

  auto operator<=>(const DateTime&) const = default;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int64_t UnixSeconds() const;
  /// Midnight of the same day.
  DateTime Date() const;

  DateTime AddTicks(int64_t amount) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(int days) const;
  /// Negative when `earlier` is in fact later.
  double SecondsSince(DateTime earlier) const;
  /// How many midnights lie between the two.
  int DaysSince(DateTime earlier) const;

  /// Between UTC and the device's time zone, daylight saving included.
  DateTime ToLocal() const;
  DateTime ToUtc() const;

  std::string DayStamp() const;   // 20260301
  std::string DashedDay() const;  // 2026-03-01
  std::string Iso() const;        // 2026-03-01T09:00:00.0000000Z, of a UTC time
  std::string Culture() const;    // 03/01/2026 09:00:00, on every device
  std::string Packed() const;     // The ticks of a UTC time and its kind in 64 bits, as decimal text

  static std::optional<DateTime> ParseDayStamp(std::string_view text);
  /// "2026-03-01", optionally with a time. A time with an offset comes back as UTC, any other as it stands.
  static std::optional<DateTime> ParseIso(std::string_view text);
  /// The form of `Culture`, and also "2026/03/01 9:00:00", "3/1/2026 9:00:00 AM" and the ISO forms.
  static std::optional<DateTime> ParseCulture(std::string_view text);
  static std::optional<DateTime> ParsePacked(std::string_view text);
};

}  // namespace vm
