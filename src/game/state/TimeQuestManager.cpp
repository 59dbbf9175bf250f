/*
 * Hands out timed quests and keeps their whole state in `Prefs`: a packed time stamp, a count of
 * granted draws and one number for each slot. `CheckAndUpdateTime` turns the time since the stamp
 * into grants, and `TryUseAndDraw` spends each one on a weighted draw for the first free slot.
 * Drawing into a slot and clearing one both restart the countdown by moving the stamp to now.
 * `Init` should come first, since it makes sure that there is a stamp to count from.
 */
#include "game/state/TimeQuestManager.h"

#include <algorithm>
#include <array>

#include "game/state/DataKeys.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

struct QuestKind {
  std::string_view name;
  float defaultWeight;
  float specialWeight;
};

/// By `EventQuestType`.
constexpr std::array<QuestKind, kEventQuestTypeCount> kQuestKinds = {{
    {"Rare", 0.2f, 1},
    {"A", 8, 8},
    {"B", 5, 5},
    {"RareItem1", 1, 1},
    {"RareItem2", 1, 1},
    {"C", 8, 8},
    {"D", 10, 0},
    {"E", 15, 0},
    {"F", 15, 0},
    {"G", 20, 0},
    {"H", 16, 0},
}};

QuestTable TableOf(float QuestKind::*weight) {
  QuestTable table;
  // The row's position becomes its type, read from the table's size before the push, so the rows
  // must stay in the enum's order.
  for (const QuestKind& kind : kQuestKinds)
    table.push_back({static_cast<EventQuestType>(table.size()), kind.*weight});
  // With weight 0, `DrawQuest` passes over `Rare`.
  if (Prefs::GetInt("TohoGet") == 1) table[static_cast<size_t>(EventQuestType::Rare)].probability = 0;
  return table;
}

std::string SlotKey(int slotIndex) { return NumberedKey(TimeQuestManager::Key_SlotPrefix, slotIndex); }
std::optional<DateTime> Stamp() {
  return DateTime::ParsePacked(Prefs::GetString(TimeQuestManager::Key_LastUsedTime));
}

}  // namespace

std::string_view NameOf(EventQuestType type) { return kQuestKinds.at(static_cast<size_t>(type)).name; }

namespace TimeQuestManager {

void Init() {
  if (!Stamp()) SaveLastUsedTime();
  // `ResetAll` leaves this flag in place, so after a reset `Init` starts a new countdown but gives
  // no second first quest.
  if (Prefs::HasKey("IsFirstTimeInitialized")) return;
  Prefs::SaveInt("IsFirstTimeInitialized", 1);
  Prefs::SetInt(Key_Count, 1);
  TryUseAndDraw(GetDefaultProbabilityTable());
}

void CheckAndUpdateTime() {
  // Read once up front, because each `TryUseAndDraw` below overwrites the stored stamp with the
  // present time.
  const DateTime stamp = Stamp().value_or(DateTime{});
  const auto intervals = static_cast<int64_t>(Clock::UtcNow().SecondsSince(stamp) / IntervalSeconds);
  // With 400 seconds gone and three slots free, 2 intervals are due; the stamp then moves on by
  // 360 seconds and 40 still count. With no slot free, nothing is due and the stamp stays.
  const int due = std::min(Saturate(intervals), MaxSlots - GetFilledSlotCount());
  if (due < 1) return;
  Log::Info(Format("補充可能スロット数: {0}", due));
  for (int drawn = 0; drawn < due; ++drawn) {
    // The draw needs a grant to spend, so each pass adds one and uses it up at once.
    AddAvailableCount(1);
    TryUseAndDraw(GetDefaultProbabilityTable());
  }
  // What is left over counts towards the next quest, so the countdown doesn't drift.
  Prefs::SaveString(Key_LastUsedTime, stamp.AddSeconds(due * IntervalSeconds).Packed());
}

void SaveLastUsedTime() { Prefs::SetString(Key_LastUsedTime, Clock::UtcNow().Packed()); }

float GetRemainingSeconds() {
  const double elapsed = Clock::UtcNow().SecondsSince(Stamp().value_or(DateTime{}));
  return static_cast<float>(std::max(IntervalSeconds - elapsed, 0.0));
}

QuestTable GetDefaultProbabilityTable() { return TableOf(&QuestKind::defaultWeight); }
QuestTable GetSpecialProbabilityTable() { return TableOf(&QuestKind::specialWeight); }

EventQuestType DrawQuest(const QuestTable& table, const std::set<EventQuestType>& alreadyDrawn) {
  QuestTable runningSums;
  float total = 0;
  for (const auto& [type, weight] : table) {
    // A type that is held or has no weight gets no entry, so no roll can land on it.
    if (weight > 0 && !alreadyDrawn.contains(type)) runningSums.push_back({type, total += weight});
  }
  if (runningSums.empty()) {
    Log::Warning("抽選候補がすべて使用済みです。fallbackを返します");
    return EventQuestType::H;
  }
  // With the full default table and nothing held, the sums begin 0.2, 8.2, 13.2, so a roll of 10
  // gives `B`.
  const float roll = Random::Range(0.0f, total);
  for (const auto& [type, sum] : runningSums) {
    if (roll <= sum) return type;
  }
  // The last sum equals the total, so only a roll above the total gets here.
  return runningSums.back().type;
}

void TryUseAndDraw(const QuestTable& table) {
  std::set<EventQuestType> held;
  std::optional<int> freeSlot;
  for (int slot = 0; slot < MaxSlots; ++slot) {
    // Looks at all the slots, even after a free one is found, so that the draw leaves out every
    // type already held.
    const auto quest = GetQuestAtSlot(slot);
    if (quest) held.insert(*quest);
    if (!quest && !freeSlot) freeSlot = slot;
  }
  // Without both a grant and a free slot nothing changes, and an unused grant is kept.
  if (GetAvailableCount() < 1 || !freeSlot) return;

  const EventQuestType type = DrawQuest(table, held);
  Prefs::SaveInt(SlotKey(*freeSlot), static_cast<int>(type));
  Prefs::AddInt(Key_Count, -1);
  SaveLastUsedTime();
  Log::Info(Format("スロット{0}に {1} を設定しました", *freeSlot, NameOf(type)));
}

int GetAvailableCount() { return Prefs::GetInt(Key_Count); }

void AddAvailableCount(int amount) {
  const int before = GetAvailableCount();
  // A negative stored count is taken as 0 before adding, and the result stays within 0 to 4: 3
  // plus 5 gives 4.
  Prefs::SaveInt(Key_Count, std::clamp(SaturatingAdd(std::max(before, 0), amount), 0, MaxSlots));
  Log::Info(Format("AddAvailableCount: {0} -> {1}", before, GetAvailableCount()));
}

std::optional<EventQuestType> GetQuestAtSlot(int slotIndex) {
  const int number = Prefs::GetInt(SlotKey(slotIndex), -1);
  // The missing-key default of -1 and numbers of 11 or more both end here, so the cast only sees
  // real types.
  if (number < 0 || number >= kEventQuestTypeCount) return std::nullopt;
  return static_cast<EventQuestType>(number);
}

int GetFilledSlotCount() {
  int filled = 0;
  for (int slot = 0; slot < MaxSlots; ++slot) filled += GetQuestAtSlot(slot) ? 1 : 0;
  return filled;
}

bool HasAnyQuest() { return GetFilledSlotCount() > 0; }

void ClearQuest(int slotIndex) {
  // Clearing a slot that has no key must not restart the countdown.
  if (!Prefs::HasKey(SlotKey(slotIndex))) return;
  Prefs::DeleteKey(SlotKey(slotIndex));
  SaveLastUsedTime();
  Prefs::Flush();
}

void ClearQuestByQuestType(EventQuestType targetType) {
  Log::Info(Format("[ClearQuestByQuestType] 呼ばれました: target = {0}", NameOf(targetType)));
  for (int slot = 0; slot < MaxSlots; ++slot) {
    const auto quest = GetQuestAtSlot(slot);
    if (quest) Log::Info(Format("slot {0} = {1}", slot, NameOf(*quest)));
    // An empty slot compares unequal to every type. The loop goes on after a match, so all slots
    // holding the type are cleared.
    if (quest != targetType) continue;
    Log::Info(Format("[ClearQuestByQuestType] 削除対象スロット: {0}", slot));
    ClearQuest(slot);
  }
}

void ResetAll() {
  Prefs::DeleteKey(Key_Count);
  Prefs::DeleteKey(Key_LastUsedTime);
  for (int slot = 0; slot < MaxSlots; ++slot) Prefs::DeleteKey(SlotKey(slot));
  Prefs::Flush();
}

}  // namespace TimeQuestManager
}  // namespace vm
