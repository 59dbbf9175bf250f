/*
 * Turns the saved preferences into a list of typed text entries for a backup, and turns a backup's
 * text back into preferences. Collecting joins the game's known keys with the content keys found
 * in the store, and ReadEntry gives each a type name and its value as text. Restoring parses the
 * entries, converts them by type name through ValueOf and hands them to Prefs in one call. The
 * names "int" and "float" must therefore stay the same in ReadEntry and ValueOf.
 */
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>

#include "game/services/BackupRecord.h"
#include "game/state/DataKeys.h"
#include "game/state/GameDataKeys.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

// A key that begins with one of these is backed up as a whole number, whatever follows. The match
// is case-sensitive, so "player_" doesn't cover "Player_Gold", which the list of whole names below
// has to carry.
constexpr std::string_view kIntPrefixes[] = {"StorageCards_",
                                             "DeckCards_",
                                             "SecondDeckCards_",
                                             "UnlockJob_",
                                             "Stage_High_Score_",
                                             "Stage_Clear_Turn_",
                                             "AnnivExchangeCount_",
                                             "BeastExchangeCount_",
                                             "HealerExchangeCount_",
                                             "Xmas_JExchangeCount_",
                                             "ExchangeCount_",
                                             "ForgeExchange_",
                                             "HalloweenExchange_",
                                             "HebiYearExchange_",
                                             "RobotExchange_",
                                             "SeaExchange_",
                                             "XmasExchange_",
                                             "DeckIcon_",
                                             "Forge_",
                                             "player_",
                                             "playerA",
                                             "playerT",
                                             "playerR",
                                             "playerB",
                                             "playerF",
                                             "playerX",
                                             "playerI",
                                             "playerS"};
constexpr std::string_view kIntKeys[] = {"Player_Gold",
                                         "Player_EXP",
                                         "Player_Ticket",
                                         "Player_Stamina",
                                         "Player_MaxHP",
                                         "Player_HandNum",
                                         "Player_Job",
                                         "Shop_BuyCount",
                                         "Shop_AdCount",
                                         "Shop_TicketCount",
                                         "Battle_WinCount",
                                         "Battle_CardBreakCount",
                                         "MissionStageProgress",
                                         "Evolve_Count",
                                         "HomeBG",
                                         "Reward_Coin_Stage_Count",
                                         "Exchange_MaxHp_Count",
                                         "DailyBonusHpAppliedCount",
                                         "DailyBlacksmithAdSkipUsed",
                                         "TodayRewardClaimed",
                                         "RewardClaimed_6"};
// Listing a key here keeps it a string in the backup even when the store could read it as a
// number.
constexpr std::string_view kStringKeys[] = {"ClearStages",
                                            "StaminaRecoveryTime",
                                            "DrawnCardHistory",
                                            "Job_Skins",
                                            "LastDailyMissionResetDate",
                                            "LastClaimDate",
                                            "LastBonusDrawDate",
                                            "Stamina_Recovery_Ad_Time",
                                            "Shop_Ad_Card_Pack_Time",
                                            "Reward_Coin_Stage_Time",
                                            "InstallTimeStamp"};

// Without a precision, to_chars writes the shortest text that reads back as the same float, so
// 0.1f becomes "0.1" and a round trip loses nothing. It also ignores the locale, so the decimal
// point stays a point.
std::string FloatText(float number) {
  char text[32];
  return {text, std::to_chars(text, std::end(text), number).ptr};
}

PrefsEntryFlat ReadEntry(const std::string& key) {
  if (IsKnownFloatKey(key)) return {key, "float", FloatText(Prefs::GetFloat(key))};
  // Asks twice with different defaults. A stored 7 comes back as 7 both times, while a key with no
  // int returns the two defaults, which differ.
  const bool holdsInt = Prefs::GetInt(key, INT_MAX) == Prefs::GetInt(key, INT_MIN);
  // The known lists come before the probe. A listed int key is written as an int even if the probe
  // fails, and a listed string key is never turned into one; the probe settles just the keys on
  // neither list.
  if (IsKnownIntKey(key) || (holdsInt && !IsKnownStringKey(key))) {
    return {key, "int", std::to_string(Prefs::GetInt(key))};
  }
  return {key, "string", Prefs::GetString(key)};
}

/// Allows white space around the number and a sign before it.
template <class Number>
std::optional<Prefs::Value> ParseNumber(const std::string& text) {
  const std::vector<std::string> words = Words(text);
  // Exactly one word may remain: " 12 " passes, while an empty text or "1 2" is refused.
  if (words.size() != 1) return std::nullopt;
  std::string_view digits = words.front();
  // from_chars doesn't take a leading plus, so one is removed and "+5" reads as 5. In "+-5" the
  // plus stays, which makes the parse fail instead of yielding -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
  // The whole word must be used up, so "12abc" fails, as does "1.5" for an int. A number too large
  // for the type comes back as an error, and the last test refuses "inf" and "nan", which
  // from_chars accepts for floats.
  if (error != std::errc() || end != digits.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<Prefs::Value> ValueOf(const PrefsEntryFlat& entry) {
  if (entry.type == "int") return ParseNumber<int>(entry.value);
  if (entry.type == "float") return ParseNumber<float>(entry.value);
  // Other type names keep their text as it is, so an entry of this kind always has a value.
  return entry.value;
}

}  // namespace

bool IsKnownIntKey(std::string_view key) {
  return std::ranges::count(kIntKeys, key) > 0 ||
         std::ranges::any_of(kIntPrefixes,
                             [key](std::string_view prefix) { return key.starts_with(prefix); });
}

bool IsKnownStringKey(std::string_view key) { return std::ranges::count(kStringKeys, key) > 0; }
bool IsKnownFloatKey(std::string_view key) { return key == "Bgm_Volume" || key == "Se_Volume"; }

std::vector<PrefsEntryFlat> CollectAllPrefsEntries(std::span<const int> cardSerials) {
  // These are names the game may use, not proof that a value is saved, hence the HasKey test
  // further down.
  GameDataKeys::Keys keys = GameDataKeys::GetAllKeysWithCards(cardSerials);
  for (const auto& [key, value] : Prefs::All()) {
    // Names are written as they stand, so one that would need escaping can't travel.
    if (GameDataKeys::IsInContentFamily(key) && EscapeJson(key) == key) keys.push_back(key);
  }

  std::vector<PrefsEntryFlat> entries;
  // Holds views into the strings of keys, so that vector must not change once the loop has begun.
  std::set<std::string_view> met;
  for (const std::string& key : keys) {
    // A key can come from both the game's list and the store, and the set lets it through once.
    // The order of first appearance is kept.
    if (Prefs::HasKey(key) && met.insert(key).second) entries.push_back(ReadEntry(key));
  }
  Log::Info(Format("[FirebaseDataManager] 収集キー数: {0}", entries.size()));
  return entries;
}

// Returns the number of entries parsed, not of values restored: ten entries of which one is an int
// reading "abc" restore nine values and still return 10. Throws when the values can't be written.
int ParseAndRestoreJson(std::string_view text) {
  const std::vector<PrefsEntryFlat> entries = ParseJson(text);
  std::map<std::string, Prefs::Value> restored;
  for (const PrefsEntryFlat& entry : entries) {
    // One unreadable value is skipped without giving up the rest. If a key appears twice, its last
    // readable value wins.
    if (auto value = ValueOf(entry)) restored[entry.key] = std::move(*value);
  }
  // A restored game is a begun one, whatever a damaged record says of it, so the next start loads it.
  if (std::ranges::any_of(entries,
                          [](const PrefsEntryFlat& entry) { return entry.key == DataKeys::Key_Init; }))
    restored[std::string(DataKeys::Key_Init)] = 1;
  // Values were gathered in the map up to here, so a parse that throws earlier leaves the saved
  // game as it was.
  if (!Prefs::RestoreAndSeal(restored)) throw std::runtime_error("セーブデータに書き込めません");
  return static_cast<int>(entries.size());
}

}  // namespace vm
