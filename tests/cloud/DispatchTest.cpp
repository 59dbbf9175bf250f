#include "cloud/Dispatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>

namespace vm::cloud {
namespace {

using namespace std::chrono_literals;
using Clock = Dispatch::Clock;

/// What became of the jobs that it made.
struct Outcomes {
  Dispatch::Job Job(Clock::time_point arrived = Clock::now()) {
    return {arrived, [this] { ++run; }, [this] { ++refused; }};
  }

  std::atomic<int> run = 0;
  std::atomic<int> refused = 0;
};

TEST(Dispatch, AJobThatCantStartByItsDeadlineIsTurnedAwayWhileTheOtherLaneGoesOn) {
  Dispatch dispatch(1, 1, 300ms);
  Outcomes outcomes;
  std::promise<void> release;
  std::promise<void> blocked;
  dispatch.Post(Lane::kHashing, {Clock::now(),
                                 [&] {
                                   blocked.set_value();
                                   release.get_future().wait();
                                 },
                                 [] {}});
  blocked.get_future().wait();

  // Behind a hash that doesn't end: turned away at its deadline, though no thread of its lane is free.
  dispatch.Post(Lane::kHashing, outcomes.Job());
  // The other lane is free, but a job that has waited past its deadline before it came isn't run either.
  dispatch.Post(Lane::kWork, outcomes.Job(Clock::now() - 1s));
  dispatch.Post(Lane::kWork, outcomes.Job());
  while (outcomes.refused < 2) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(outcomes.run, 1);

  release.set_value();
  dispatch.Finish();
  EXPECT_EQ(outcomes.run, 1);
  EXPECT_EQ(outcomes.refused, 2);
}

TEST(Dispatch, WhatAJobThrowsEndsOnlyThatJob) {
  Dispatch dispatch(1, 1, 10s);
  Outcomes outcomes;
  for (const Lane lane : {Lane::kWork, Lane::kHashing}) {
    dispatch.Post(lane, {Clock::now(), [] { throw std::runtime_error("on purpose"); }, [] {}});
    dispatch.Post(lane, {Clock::now(), [] { throw 1; }, [] {}});
    dispatch.Post(lane, {Clock::now() - 1h, [] {}, [] { throw std::bad_alloc(); }});
    dispatch.Post(lane, outcomes.Job());
  }
  dispatch.Finish();
  EXPECT_EQ(outcomes.run, 2);
}

TEST(Dispatch, FinishRunsOrTurnsAwayEveryJobThatItTookAndTakesNoMore) {
  Dispatch dispatch(1, 1, 200ms);
  Outcomes outcomes;
  for (int i = 0; i < 20; ++i) {
    dispatch.Post(Lane::kWork, {Clock::now(),
                                [&] {
                                  std::this_thread::sleep_for(50ms);
                                  ++outcomes.run;
                                },
                                [&] { ++outcomes.refused; }});
  }
  dispatch.Finish();
  EXPECT_GE(outcomes.run, 1);
  EXPECT_GE(outcomes.refused, 1);
  EXPECT_EQ(outcomes.run + outcomes.refused, 20);

  dispatch.Post(Lane::kHashing, outcomes.Job());
  EXPECT_EQ(outcomes.refused + outcomes.run, 21);
}

}  // namespace
}  // namespace vm::cloud
