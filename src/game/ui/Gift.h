#pragma once

#include <string>
#include <string_view>

namespace vm {

/// What a gift can be. `EXP` is gems.
enum class RewardType { Gold, EXP, Skin, MAXHP, GachaTicket, Iron };

/// One line of a reward table.
struct Gift {
  RewardType rewardType;
  int amount = 0;

  /// Pays it, saves, and refreshes the status bar.
  void Pay() const;
  std::string_view Sprite() const;
  /// "Gems ×5"
  std::string Label() const;
};

/// The line under a ticket pop-up's message, which is in Japanese for everyone. Empty in Japanese.
std::string TicketsInEnglish(int tickets);

}  // namespace vm
