/*
 * Covers what a device provides to the rest of the program: exclusive use of its folder, single
 * objects with an ordered end, the language, web pages, the clock and random draws. Most tests
 * change the fixture's options or state and then restart the device to see the effect; the address
 * table needs no device at all.
 */
#include "support/DeviceTest.h"

#include <gmock/gmock.h>

#include <climits>

#include "platform/Clock.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/WebAddress.h"

namespace vm {
namespace {

using namespace testing;

TEST_F(DeviceTest, ASecondCopyIsRefusedUntilTheFirstEnds) {
  // The fixture's device already holds the folder. The refused one must also leave Current
  // pointing at the first.
  EXPECT_THAT([&] { Device second(options); },
              ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  EXPECT_EQ(&Device::Current(), &*device);
  EXPECT_NO_THROW(RestartDevice());
}

template <char letter>
struct Signer {
  // Writing a preference here works only if the store outlives the singles. The letter makes each
  // instantiation a type of its own, and so a separate single.
  ~Signer() { Prefs::SetString("ended", Prefs::GetString("ended") + letter); }
};

TEST_F(DeviceTest, SinglesEndNewestFirstWhileTheStoreIsOpen) {
  device->Single<Signer<'a'>>();
  device->Single<Signer<'b'>>();
  // Asking again returns the existing object and doesn't move it to the end; a second one would
  // have made the result "aba".
  device->Single<Signer<'a'>>();
  RestartDevice();
  EXPECT_EQ(Prefs::GetString("ended"), "ba");
}

TEST_F(DeviceTest, TheLanguageIsTheLocalesTwoLetterCode) {
  // The code is lower-cased, and the C locale, which names no language, falls back to English.
  for (const auto& [locale, code] : {std::pair{"ja_JP.UTF-8", "ja"}, {"FR-ca", "fr"}, {"C.UTF-8", "en"}}) {
    options.language = locale;
    RestartDevice();
    EXPECT_EQ(device->Language(), code);
  }
}

TEST_F(DeviceTest, APageWithoutASchemeIsUnderTheContentFolder) {
  device->OpenWebPage("https://example.org/a?b");
  device->OpenWebPage("pages/our terms.html");
  // The fragment must stay a fragment: its # is not percent-encoded, unlike the space in the page
  // before.
  device->OpenWebPage("pages/news.html#ja");
  EXPECT_THAT(device->OpenedPages(), ElementsAre("https://example.org/a?b",
                                                 MatchesRegex("file:///.*/content/pages/our%20terms.html"),
                                                 MatchesRegex("file:///.*/content/pages/news.html#ja")));
}

TEST(WebAddress, OnlyAnAddressThatAnyoneCanOpenIsPublic) {
  const std::pair<const char*, bool> kAddresses[] = {
      {"https://play.example.com/store/apps/details?id=vellumark", true},
      {"HTTPS://Apps.Example.com:443/app#top", true},
      {"", false},
      {"web/download.html", false},
      {"file:///home/ana/vellumark/web/download.html", false},
      {"http://example.com/vellumark", false},
      {"https://localhost/x", false},
      {"https://shop.localhost/x", false},
      {"https://printer.local/x", false},
      {"https://intranet/x", false},
      {"https://127.0.0.1/x", false},
      {"https://0x7f.1/x", false},
      {"https://[::1]/x", false},
      {"https://ana@example.com/x", false},
      {"https://example.com:/x", false},
      {"https:///home/ana", false},
      {"https://example.com/a\nfile:///home/ana", false},
      {"https://example.com/a b", false},
  };
  for (const auto& [address, isPublic] : kAddresses) EXPECT_EQ(IsPublicAddress(address), isPublic) << address;
}

TEST_F(DeviceTest, TheManualClockDoesNotDriftOverFrames) {
  // A sixtieth of a second is 166666.67 ticks. Dropping the fraction on each frame would leave the
  // clock about 2400 ticks short of the full minute.
  for (int frame = 0; frame < 3600; ++frame) Clock::Advance(1.0 / 60);
  EXPECT_EQ(Clock::LocalNow(), DateTime::Of(2026, 3, 1, 9, 1, 0));
}

TEST_F(DeviceTest, TheChosenSeedOverridesTheGamesAndDrawsStayInRange) {
  const int first = Random::Range(INT_MIN, INT_MAX);
  // Seeding restarts the sequence from the seed in the options, so the first draw comes again
  // whatever number is passed.
  Random::Seed(999);
  EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), first);

  std::set<int> seen;
  // The upper end is excluded for integers, hence no 3; an empty range such as 4 to 4 gives its
  // start.
  for (int draw = 0; draw < 200; ++draw) seen.insert(Random::Range(-1, 3));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_THAT(Random::Range(2.0f, 3.0f), AllOf(Ge(2), Le(3)));
}

}  // namespace
}  // namespace vm
