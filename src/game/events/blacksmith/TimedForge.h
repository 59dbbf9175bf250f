#pragma once

#include <optional>

namespace vm {

/// The hour that one stage's forge burns for. Only its start is stored, so it runs on while the game is
/// closed.
struct TimedForge {
  static constexpr int kSeconds = 60 * 60;
  static constexpr int kSecondsAfterSkip = 3;

  int stageIndex;

  /// Negative once it is done. Empty when there is no forge, or its start can't be read.
  std::optional<double> SecondsLeft() const;
  bool Exists() const { return SecondsLeft().has_value(); }
  bool CanBeShortened() const { return SecondsLeft().value_or(0) > kSecondsAfterSkip; }
  void SetSecondsLeft(int seconds) const;
  void Remove() const;
};

}  // namespace vm
