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

/// "You got 3 tickets!": what an English screen shows for a ticket pop-up's Japanese message.
std::string TicketsGot(int tickets);

}  // namespace vm
