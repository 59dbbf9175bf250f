/*
 * Writes dates as text and parses them back. Separated forms and day stamps go through a `Reader`
 * that consumes the text from the left and, at a mismatch, takes note and carries on. The helpers
 * share one reader by reference, so a fault in any part spoils the whole, and the parsers look at
 * `Complete` only at the end. The packed form is a single integer and needs no reader.
 */
#include <algorithm>
#include <cctype>

#include "platform/DateTime.h"
#include "platform/Format.h"

namespace vm {
namespace {

// This bit lies above every valid tick count: `kMaxTicks` is about 3.16e18 and 2^62 about 4.61e18,
// so the two can share one number.
constexpr int64_t kUtcKind = int64_t{1} << 62;

/// Reads a text from left to right, and remembers whether anything expected was missing.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest(Trim(text)) {}

  // Consumes nothing on a mismatch, so a caller can try one optional token after another.
  bool Take(std::string_view token) {
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  void Expect(std::string_view token) { Require(Take(token)); }
  void Require(bool condition) { sound = sound && condition; }
  bool Complete() const { return sound && rest.empty(); }

  // The upper limit separates fields that have nothing between them: in 20260301, four digits give
  // 2026 and leave 0301 for the month and day.
  int Number(int fewestDigits, int mostDigits) {
    int value = 0;
    int digits = 0;
    for (; digits < mostDigits && AtDigit(); ++digits) value = value * 10 + TakeDigit();
    Require(digits >= fewestDigits);
    return value;
  }

  /// The digits after a decimal point, in ticks.
  int64_t Fraction() {
    Require(AtDigit());
    int64_t ticks = 0;
    // The first digit weighs 1,000,000 ticks, so ".5" gives 5,000,000. After seven digits the
    // weight is 0, and further digits are consumed without effect.
    for (int64_t weight = DateTime::kTicksPerSecond / 10; AtDigit(); weight /= 10)
      ticks += TakeDigit() * weight;
    return ticks;
  }

 private:
  bool AtDigit() const { return !rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0])); }

  int TakeDigit() {
    const int digit = rest[0] - '0';
    rest.remove_prefix(1);
    return digit;
  }

  std::string_view rest;
  bool sound = true;
};

DateTime CheckedDate(Reader& reader, int year, int month, int day) {
  const DateTime date = DateTime::Of(year, month, day);
  // `Of` answers an impossible date with the minimum, so 2026-02-30 comes back as year 1 and fails
  // the comparison. The real date 0001-01-01 still passes.
  reader.Require(date.Year() == year && date.Month() == month && date.Day() == day);
  return date;
}

/// "9:00", "09:00:00.5" or "9:00:00 PM", in ticks since midnight.
int64_t ReadTimeOfDay(Reader& reader) {
  int hour = reader.Number(1, 2);
  reader.Expect(":");
  const int minute = reader.Number(2, 2);
  const int second = reader.Take(":") ? reader.Number(2, 2) : 0;
  const int64_t fraction = reader.Take(".") ? reader.Fraction() : 0;
  reader.Require(hour < 24 && minute < 60 && second < 60);
  // The remainder by 12 turns 12 AM into 0 and 12 PM into 12, while 9 PM becomes 21.
  if (reader.Take(" AM")) hour %= 12;
  if (reader.Take(" PM")) hour = hour % 12 + 12;
  return (hour * 3600 + minute * 60 + second) * DateTime::kTicksPerSecond + fraction;
}

/// "Z", "+09:00" or nothing, in ticks ahead of UTC.
int64_t ReadOffset(Reader& reader) {
  // No suffix also counts as zero, which leaves the time as it was written.
  if (reader.Take("Z")) return 0;
  const bool behind = reader.Take("-");
  if (!behind && !reader.Take("+")) return 0;
  const int hours = reader.Number(2, 2);
  // The colon is optional, so "+0900" reads like "+09:00".
  reader.Take(":");
  const int minutes = reader.Number(2, 2);
  reader.Require(hours <= 14 && minutes < 60);
  return (behind ? -1 : 1) * (hours * 3600 + minutes * 60) * DateTime::kTicksPerSecond;
}

/// Three numbers, year first or else year last, and an optional time.
std::optional<DateTime> ParseSeparated(std::string_view text, std::string_view separator) {
  Reader reader(text);
  // A separator at index 4 follows a four-digit year, as in 2026-03-01; in 03/01/2026 it is found
  // at index 2.
  const bool yearFirst = Trim(text).find(separator) == 4;
  const int first = reader.Number(1, 4);
  reader.Expect(separator);
  const int second = reader.Number(1, 2);
  reader.Expect(separator);
  const int third = yearFirst ? reader.Number(1, 2) : reader.Number(4, 4);
  // With the year last, the month comes first: 3/1/2026 is 1 March.
  DateTime time =
      yearFirst ? CheckedDate(reader, first, second, third) : CheckedDate(reader, third, first, second);
  if (reader.Take("T") || reader.Take(" ")) {
    // Read in its own statement, because the operands of a subtraction have no fixed order of
    // evaluation and both readings advance the same reader.
    const int64_t timeOfDay = ReadTimeOfDay(reader);
    // The offset is ahead of UTC and so is subtracted: 09:00+09:00 gives 00:00 UTC.
    time = time.AddTicks(timeOfDay - ReadOffset(reader));
  }
  return reader.Complete() ? std::optional(time) : std::nullopt;
}

std::string TimeOfDay(DateTime time) {
  return Format("{0:D2}:{1:D2}:{2:D2}", time.Hour(), time.Minute(), time.Second());
}

}  // namespace

std::string DateTime::DayStamp() const { return Format("{0:D4}{1:D2}{2:D2}", Year(), Month(), Day()); }
std::string DateTime::DashedDay() const { return Format("{0:D4}-{1:D2}-{2:D2}", Year(), Month(), Day()); }

std::string DateTime::Iso() const {
  return Format("{0}T{1}.{2:D7}Z", DashedDay(), TimeOfDay(*this),
                std::clamp<int64_t>(ticks, 0, kMaxTicks) % kTicksPerSecond);
}

std::string DateTime::Culture() const {
  return Format("{0:D2}/{1:D2}/{2:D4} {3}", Month(), Day(), Year(), TimeOfDay(*this));
}

std::string DateTime::Packed() const {
  return std::to_string(std::clamp<int64_t>(ticks, 0, kMaxTicks) | kUtcKind);
}

std::optional<DateTime> DateTime::ParseDayStamp(std::string_view text) {
  Reader reader(text);
  const int year = reader.Number(4, 4);
  const int month = reader.Number(2, 2);
  // Year and month are read beforehand, since the order in which arguments are evaluated isn't
  // fixed; just one reading may remain in the call.
  const DateTime date = CheckedDate(reader, year, month, reader.Number(2, 2));
  return reader.Complete() ? std::optional(date) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) { return ParseSeparated(text, "-"); }

std::optional<DateTime> DateTime::ParseCulture(std::string_view text) {
  // Text with dashes fails at the first expected slash, and then gets its chance as ISO.
  const auto time = ParseSeparated(text, "/");
  return time ? time : ParseIso(text);
}

std::optional<DateTime> DateTime::ParsePacked(std::string_view text) {
  const auto packed = ParseInt64(text);
  if (!packed) return std::nullopt;
  // The mask drops the kind and the sign bit, so whatever kind was packed is ignored. What remains
  // can still exceed the last valid tick, hence the check below.
  const DateTime time{*packed & (kUtcKind - 1)};
  return time.ticks <= kMaxTicks ? std::optional(time) : std::nullopt;
}

}  // namespace vm
