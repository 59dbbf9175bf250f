/*
 * Passes each call on to the PrefStore of the current device, so that callers need no store of
 * their own. Without a device, DeviceState::Current throws std::logic_error. Reads and writes
 * touch only memory; the file is written by CommitIfFlushed and RestoreAndSeal.
 */
#include "platform/Prefs.h"

#include "platform/DeviceState.h"
#include "platform/Saturate.h"

namespace vm::Prefs {
namespace {

PrefStore& Store() { return DeviceState::Current().store; }

template <class T, class Fallback>
T Get(std::string_view key, Fallback fallback) {
  const auto& values = Store().All();
  const auto found = values.find(key);
  // Nothing is converted between kinds: std::get_if gives null for a stored string "5" read as an
  // integer, and the fallback is returned.
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : T(fallback);
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Get<std::string>(key, fallback);
}
bool HasKey(std::string_view key) { return Store().All().contains(key); }
std::map<std::string, Value, std::less<>> All() { return Store().All(); }

void SetInt(std::string_view key, int value) { Store().Set(key, value); }
void SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }
void DeleteKey(std::string_view key) { Store().Delete(key); }

int AddInt(std::string_view key, int amount) {
  // A missing key, or one of another kind, counts as 0. Adding 1 to 2147483647 leaves it there.
  const int sum = SaturatingAdd(GetInt(key), amount);
  SetInt(key, sum);
  return sum;
}

void SaveInt(std::string_view key, int value) {
  SetInt(key, value);
  Flush();
}

void SaveString(std::string_view key, std::string_view value) {
  SetString(key, value);
  Flush();
}

void Flush() { Store().Flush(); }
void CommitIfFlushed() { Store().CommitIfFlushed(); }
bool RestoreAndSeal(const std::map<std::string, Value>& restored) { return Store().RestoreAndSeal(restored); }
int CommitCount() { return Store().CommitCount(); }
// Refers to the store's own record, so it shows later failures and recoveries, and lasts as long
// as the device.
const Health& GetHealth() { return Store().Health(); }

}  // namespace vm::Prefs
