/*
 * Turns draw counts into shop levels and remembers which cards have been drawn. A `PackLadder`
 * ties a kind of pack to its count, key and draws per level, so the same methods serve all three
 * kinds. `ShopCountUp` raises and saves a count, then compares the level before and after. Drawn
 * cards are a set in memory and comma-joined numbers in `Prefs`.
 */
#include <algorithm>

#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

constexpr int kLevelUpPending = 2;

/// How the draws of one kind of pack raise its level.
struct PackLadder {
  // Points to a field of `Data`, not to a value: `this->*ladder.draws` picks the count to read or
  // raise.
  int Data::*draws;
  std::string_view key;
  int drawsPerLevel;
};

constexpr PackLadder kGoldLadder{&Data::shopBuyCount, Data::Key_Shop_BuyCount, 4};
constexpr PackLadder kFreeLadder{&Data::shopAdCount, Data::Key_Shop_AdCount, 3};
constexpr PackLadder kTicketLadder{&Data::shopTicketCount, Data::Key_Shop_TicketCount, 1};

const PackLadder& LadderOf(CardPackType type) {
  if (type == CardPackType::Normal) return kGoldLadder;
  // A type that is neither `Normal` nor `AD` lands on the ticket ladder.
  return type == CardPackType::AD ? kFreeLadder : kTicketLadder;
}

}  // namespace

int Data::GetShopLevel(CardPackType type) const {
  const PackLadder& ladder = LadderOf(type);
  // For gold packs, 9 draws give 9 / 4 = 2 and so level 3. Clamping before the 1 is added keeps a
  // negative or huge count within the levels.
  return std::clamp(this->*ladder.draws / ladder.drawsPerLevel, 0, kPackLevelCount - 1) + 1;
}

int Data::GetNextShopLevel(CardPackType type) const {
  if (GetShopLevel(type) == kPackLevelCount) return -1;
  const PackLadder& ladder = LadderOf(type);
  // After 9 gold draws, 4 - 9 % 4 = 3 are left. After 8 it is the full 4, as a level has just
  // begun.
  return ladder.drawsPerLevel - std::max(this->*ladder.draws, 0) % ladder.drawsPerLevel;
}

void Data::ShopCountUp(CardPackType type) {
  const PackLadder& ladder = LadderOf(type);
  int& draws = this->*ladder.draws;
  const int drawsBefore = draws;
  const int levelBefore = GetShopLevel(type);
  draws = SaturatingAdd(draws, 1);
  Prefs::SaveInt(ladder.key, draws);

  // Ticket draws are logged but leave "LevelUpGacha" alone, even when the level rises.
  if (&ladder == &kTicketLadder) {
    Log::Info(Format("[チケットガチャ] レベルアップ前: Level {0}, Count {1}", levelBefore, drawsBefore));
    Log::Info(Format("[チケットガチャ] レベルアップ後: Level {0}, Count {1}", GetShopLevel(type), draws));
  } else if (GetShopLevel(type) > levelBefore) {
    Prefs::SaveInt("LevelUpGacha", kLevelUpPending);
  }
}

void Data::RecordCardAsDrawn(int serialNum) {
  // `insert` tells whether the number is new, so a repeated card causes no save.
  if (drawnCardHistory.insert(serialNum).second) SaveDrawnCardHistory();
}

void Data::SaveDrawnCardHistory() {
  std::string joined;
  for (const int serial : drawnCardHistory) joined += (joined.empty() ? "" : ",") + std::to_string(serial);
  Prefs::SaveString("DrawnCardHistory", joined);
}

void Data::LoadDrawnCardHistory() {
  drawnCardHistory.clear();
  for (const std::string& piece : Split(Prefs::GetString("DrawnCardHistory"), ',')) {
    // A piece that isn't a number is dropped and the rest still load.
    if (const auto serial = ParseInt(piece)) drawnCardHistory.insert(*serial);
  }
}

}  // namespace vm
