/*
 * Pins down how holes in a text are filled and how text is split into fields, words and integers.
 */
#include "platform/Format.h"

#include <gmock/gmock.h>

namespace vm {
namespace {

using testing::ElementsAre;

TEST(FormatTest, FillsHolesAndLeavesOtherBracesAlone) {
  // Inserted text isn't scanned again, so "{0}" survives.
  EXPECT_EQ(Format("{1}:{0:D2} {2:D3} {3:#,0}", 5, "{0}", -7, -123456), "{0}:05 -007 -123,456");
  // Doubled braces are no escape: the inner hole is still filled.
  EXPECT_EQ(Format("{x} {1} {{0}} {", 4), "{x} {1} {4} {");
  EXPECT_EQ(Grouped(999), "999");
}

TEST(FormatTest, TakesTextApart) {
  EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
  EXPECT_THAT(Words("  one\ttwo \n"), ElementsAre("one", "two"));
  EXPECT_EQ(ParseInt(" +12 "), 12);
  for (const char* text : {"", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
}

}  // namespace
}  // namespace vm
