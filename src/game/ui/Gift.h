#pragma once

#include <string>
#include <string_view>
#include <vector>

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

/// Says in a toast which cards went to the storage, each kind once with its copies: "Added to your cards:
/// Mend, Buckler ×2". Copies of a kind stand together.
void SayCardsAdded(const std::vector<int>& serials);
/// Says in a toast what a press handed over: "Received: Tickets ×5, Iron ×2".
void SayReceived(std::string_view what);

/// "You got 3 tickets!": what an English screen shows for a ticket pop-up's Japanese message.
std::string TicketsGot(int tickets);

}  // namespace vm
