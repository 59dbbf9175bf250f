/*
 * Sends 120 large events, checking after each that the log file stays within its bound, then
 * parses the file back to confirm that the newest events survive as whole JSON lines.
 */
#include "platform/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/DeviceTest.h"

namespace vm {
namespace {

using AnalyticsTest = DeviceTest;

TEST_F(AnalyticsTest, TheFileKeepsTheNewestWholeLinesWithinItsBound) {
  // The newline must be escaped and the byte that is not valid UTF-8 must be handled, or the parse
  // below would fail.
  const std::string bulk = std::string(5000, 'x') + "\n\xff";
  for (int number = 0; number < 120; ++number) {
    Analytics::Current().Send({"event", {{"number", number}, {"bulk", bulk}}});
    ASSERT_LE(std::filesystem::file_size(Analytics::File()), Analytics::kLargestFile);
  }
  std::vector<int> numbers;
  std::ifstream file(Analytics::File());
  for (std::string line; std::getline(file, line);)
    numbers.push_back(nlohmann::json::parse(line)["parameters"]["number"]);
  ASSERT_GT(numbers.size(), 20u);
  EXPECT_EQ(numbers.back(), 119);
  // With 30 lines left, the first must be number 90.
  EXPECT_EQ(numbers.front(), 120 - std::ssize(numbers));
}

}  // namespace
}  // namespace vm
