/*
 * Checks Audio from outside: the names it knows, the range it keeps its volume in, and what it
 * counts and passes to onPlayed. The last test runs the same calls on SDL's dummy driver and on a
 * driver that doesn't exist, and expects the same results.
 */
#include "engine/Audio.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

namespace vm {
namespace {

TEST(AudioTest, KnowsEffectsAndTunesFromTheirSources) {
  EXPECT_TRUE(Audio::HasEffect("DecideA"));  // A recipe.
  EXPECT_TRUE(Audio::HasEffect("Win"));      // A score.
  EXPECT_TRUE(Audio::HasMusic("Title"));
  EXPECT_FALSE(Audio::HasEffect("Title"));
  EXPECT_FALSE(Audio::HasMusic("Win"));
}

TEST(AudioTest, KeepsAnyVolumeInRange) {
  Audio audio(false);
  // NaN compares false with everything, so a plain clamp would let it through; here it has to come
  // out as 0.
  for (auto [given, kept] : {std::pair{0.25f, 0.25f}, {7.0f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}}) {
    audio.SetMusicVolume(given);
    EXPECT_EQ(audio.MusicVolume(), kept) << given;
  }
}

TEST(AudioTest, ReportsTheSameAndPrintsNothingWithOrWithoutADevice) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    std::vector<std::string> played;
    testing::internal::CaptureStderr();
    {
      // The inner scope closes the Audio before stderr is read, so anything printed on the way
      // down is caught too.
      Audio audio(true);
      audio.onPlayed = [&](std::string_view name) { played.emplace_back(name); };
      audio.PlayMusic("Title");
      audio.PlayFeedback("Tap");
      audio.PlayEffect("Win");
      audio.SetSuspended(true);
      audio.PlayMusic("Home");
      audio.SetSuspended(false);
      audio.PlayEffect("NotBaked");
      // The two are Win and NotBaked; the Tap played as feedback is neither counted nor reported.
      EXPECT_EQ(audio.EffectsPlayed(), 2);
      EXPECT_EQ(audio.CurrentMusic(), "Home");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << driver;
    EXPECT_THAT(played, testing::ElementsAre("Title", "Win", "Home", "NotBaked")) << driver;
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace vm
