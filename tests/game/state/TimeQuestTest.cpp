/*
 * Checks the quests that arrive one by one in a fixed number of slots as time passes, and the
 * weighted draw that picks them. The state lives in Prefs and time comes from a Clock that the
 * tests move by hand. Init must run first; after that a change of time shows once
 * CheckAndUpdateTime has run.
 */
#include <gmock/gmock.h>

#include "game/state/TimeQuestManager.h"
#include "platform/Clock.h"
#include "platform/Prefs.h"
#include "support/DeviceTest.h"

namespace vm {
namespace {

using namespace TimeQuestManager;
using enum EventQuestType;
using TimeQuestTest = DeviceTest;

void PassTime(double seconds) {
  Clock::Advance(seconds);
  CheckAndUpdateTime();
}

TEST_F(TimeQuestTest, SlotsFillWithDifferentQuestsAndTheCountdownCarriesOver) {
  Init();
  // A second Init must not hand out another first quest.
  Init();
  EXPECT_EQ(GetFilledSlotCount(), 1);
  // One quest is due every 180 seconds: 420 seconds bring two and leave 60 over, so 120 remain.
  PassTime(7 * 60);
  EXPECT_EQ(GetFilledSlotCount(), 3);
  EXPECT_EQ(GetRemainingSeconds(), 120);
  PassTime(3600);
  std::set<EventQuestType> held;
  for (int slot = 0; slot < MaxSlots; ++slot) held.insert(GetQuestAtSlot(slot).value());
  EXPECT_EQ(held.size(), 4u);
  EXPECT_EQ(GetAvailableCount(), 0);

  // The time spent with full slots is not saved up, so the freed slot waits the whole 180 seconds.
  ClearQuestByQuestType(*GetQuestAtSlot(2));
  PassTime(179);
  EXPECT_FALSE(GetQuestAtSlot(2));
  PassTime(1);
  EXPECT_TRUE(GetQuestAtSlot(2));
}

TEST_F(TimeQuestTest, AClockSetBackRefillsNothing) {
  Init();
  PassTime(-1000);
  EXPECT_EQ(GetFilledSlotCount(), 1);
  // The 180 seconds of a fresh countdown plus the 1000 that the clock went back.
  EXPECT_EQ(GetRemainingSeconds(), 1180);
}

TEST_F(TimeQuestTest, AQuestOfNoWeightIsNeverDrawn) {
  Prefs::SetInt("TohoGet", 1);
  std::set<EventQuestType> seen;
  // B is left out by the second argument, and H must stay away by its weight alone.
  for (int draw = 0; draw < 500; ++draw) seen.insert(DrawQuest(GetSpecialProbabilityTable(), {B}));
  EXPECT_THAT(seen, testing::ElementsAre(A, RareItem1, RareItem2, C));

  // With only weightless rows left the roll is exactly 0, which is where such a row could win.
  EXPECT_EQ(DrawQuest(GetSpecialProbabilityTable(), {A, B, RareItem1, RareItem2, C}), H);
  EXPECT_EQ(complaints.size(), 1u);
}

TEST_F(TimeQuestTest, NonsenseInTheSaveReadsAsAbsent) {
  // Makes Init treat the save as an existing one, so no first quest is given.
  Prefs::SetInt("IsFirstTimeInitialized", 1);
  Prefs::SetString("TQ_LastUsedTime", "yesterday");
  Prefs::SetInt("TQ_Slot_0", 11);
  Prefs::SetInt("TQ_Count", -9);
  Init();
  EXPECT_FALSE(HasAnyQuest());
  EXPECT_EQ(GetRemainingSeconds(), 180);
  PassTime(180);
  EXPECT_TRUE(GetQuestAtSlot(0));
}

}  // namespace
}  // namespace vm
