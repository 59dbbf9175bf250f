/*
 * Checks that waits, routines and tweens keep to their times. Pass drives the clock in frames of a
 * chosen length, and the routines record the engine's real time as they go, so the same moments
 * can be expected at any frame rate.
 */
#include "engine/EngineTest.h"
#include "engine/time/Scheduler.h"

namespace vm {
namespace {

using TimeTest = EngineTest;

Routine NoteTimes(std::vector<double>* times) {
  for (int i = 0; i < 3; ++i) {
    co_await Seconds(0.07f);
    co_await RealSeconds(0.11f);
    times->push_back(Engine::Get().Time().clock.real);
  }
}

Routine CrossALoad(std::vector<double>* times, bool* done) {
  co_await LoadScene("Test");
  co_await NoteTimes(times);
  *done = true;
}

TEST_F(TimeTest, WaitsEndAtTheSameMomentsAtAnyFrameRate) {
  for (const double frame : {1.0 / 144, 1.0 / 30, 1.0}) {
    Load("");
    std::vector<double> times;
    engine->SetTimeScale(2);
    engine->Run(NoteTimes(&times));
    Pass(1, frame);
    // At time scale 2 the wait of 0.07 takes 0.035 real seconds, and with the 0.11 a round takes
    // 0.145. At one frame a second all three rounds fall in a single frame, and each must still
    // read its own moment.
    EXPECT_THAT(times, testing::Pointwise(testing::DoubleNear(1e-4), {0.145, 0.29, 0.435})) << frame;
  }
}

TEST_F(TimeTest, OnlyTheProcessesRoutinesCrossASceneLoad) {
  Load("<node name='old'/>");
  std::vector<double> times;
  bool ofTheScene = false, ofTheProcess = false;
  // This routine belongs to a node of the scene that the load replaces, so it never gets past the
  // load; the engine's own does.
  Named("old").Run(CrossALoad(&times, &ofTheScene));
  engine->Run(CrossALoad(&times, &ofTheProcess));
  Pass(1);
  EXPECT_FALSE(ofTheScene);
  EXPECT_TRUE(ofTheProcess);
}

TEST_F(TimeTest, ASequenceCanBePausedKilledOrCompletedWithoutItsCallbacks) {
  Load("<node name='box'/>");
  Node& box = Named("box");
  int calls = 0;
  const auto begin = [&] {
    // Every run starts from 1 again. The fade takes one second and the scale two, side by side, so
    // after half a second they stand at 0.5 and 1 + 2 / 4 = 1.5.
    box.alpha = box.scale = 1;
    return box.Animate().Fade(box, 0, 1, Ease::Linear).Join().Scale(box, 3, 2, Ease::Linear).Call([&] {
      ++calls;
    });
  };
  Tween tween = begin();
  Pass(0.5);
  tween.Pause();
  Pass(5);
  EXPECT_NEAR(box.alpha, 0.5, 1e-4);
  EXPECT_NEAR(box.scale, 1.5, 1e-4);
  tween.Resume();
  Pass(1.5);
  EXPECT_EQ(calls, 1);

  // Completing jumps to the end values and killing stays where it is; neither makes the call, so
  // the count remains 1.
  begin().Complete();
  EXPECT_EQ(box.scale, 3);
  begin().Kill();
  Pass(3);
  EXPECT_EQ(box.scale, 1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vm
