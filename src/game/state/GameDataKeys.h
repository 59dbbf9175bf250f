#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The names of the preference keys that make up a saved game. It holds no values.
namespace vm::GameDataKeys {

using Keys = std::vector<std::string>;

Keys Basic();
Keys Tutorial();
Keys Gacha();
Keys Mission();
Keys Stage();
Keys EventsAndMissions();
Keys GetJobUnlockKeys();
Keys GetDynamicKeys();
/// Every fixed name, in the order of a backup. A name may stand twice.
Keys GetAllKeys();
Keys GetCardDataKeys(std::span<const int> serials);
Keys GetAllKeysWithCards(std::span<const int> serials);

/// True for a key named after a stage, weapon, pack or card: backed up, however many of those there are.
bool IsInContentFamily(std::string_view key);
bool IsBackedUp(std::string_view key);
/// Running timers and the marks of one day, which stay behind in a transfer.
bool IsLocalToDevice(std::string_view key);
/// Every key that the game writes has to be one or the other, or a transfer loses it unnoticed.
bool IsKnown(std::string_view key);

}  // namespace vm::GameDataKeys
