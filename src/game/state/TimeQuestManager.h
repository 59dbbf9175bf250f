#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace vm {

/// The kinds of time quest. The numbers are in every save.
enum class EventQuestType { Rare, A, B, RareItem1, RareItem2, C, D, E, F, G, H };
inline constexpr int kEventQuestTypeCount = 11;

std::string_view NameOf(EventQuestType type);

/// One row of a draw table.
struct QuestProbability {
  EventQuestType type;
  float probability;  // A relative weight.
};

using QuestTable = std::vector<QuestProbability>;

/// Four quest slots, of which a free one fills every three minutes, even while the game is closed.
namespace TimeQuestManager {

inline constexpr std::string_view Key_LastUsedTime = "TQ_LastUsedTime";
inline constexpr std::string_view Key_Count = "TQ_Count";
inline constexpr std::string_view Key_SlotPrefix = "TQ_Slot_";
inline constexpr int MaxSlots = 4;
inline constexpr int IntervalSeconds = 180;

/// Starts the countdown if there is none, and gives the first quest once.
void Init();
/// Fills a free slot for each whole interval that has passed.
void CheckAndUpdateTime();
void SaveLastUsedTime();
float GetRemainingSeconds();

QuestTable GetDefaultProbabilityTable();
QuestTable GetSpecialProbabilityTable();
/// Never a type of weight 0, unless nothing else is left: then `H`.
EventQuestType DrawQuest(const QuestTable& table, const std::set<EventQuestType>& alreadyDrawn);
/// Spends one granted draw on the first free slot.
void TryUseAndDraw(const QuestTable& table);
int GetAvailableCount();
void AddAvailableCount(int amount);

/// A slot whose stored number names no quest is free.
std::optional<EventQuestType> GetQuestAtSlot(int slotIndex);
int GetFilledSlotCount();
bool HasAnyQuest();
/// Frees the slot and restarts the countdown.
void ClearQuest(int slotIndex);
void ClearQuestByQuestType(EventQuestType targetType);
void ResetAll();

}  // namespace TimeQuestManager
}  // namespace vm
