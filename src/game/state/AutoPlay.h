#pragma once

#include "platform/Prefs.h"

/// The setting that lets battles play themselves.
namespace vm::AutoPlay {

inline constexpr std::string_view kKey = "AutoPlay";
inline constexpr int kOff = 0, kOn = 2;
inline constexpr int kGemsPerStage = 2;

inline bool IsOn() { return Prefs::GetInt(kKey) == kOn; }

}  // namespace vm::AutoPlay
