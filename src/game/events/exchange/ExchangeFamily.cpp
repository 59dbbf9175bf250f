/*
 * Holds the table of token exchanges and hands out references into it. MakeFamilies writes the
 * rows, ExchangeFamilies builds the table on its first call and keeps it, and ExchangeOf searches
 * it by type. Windows take their items, prices, locks and stock keys from a row and keep referring
 * to it, so rows must stay put once built. The position of an item or flag carries meaning, since
 * buttons, saved stock and lock images are matched by index.
 */
#include "game/events/exchange/ExchangeFamily.h"

#include <algorithm>
#include <stdexcept>

namespace vm {
namespace {

using enum StageType;
using Kind = Goods::Kind;

// An ordinary stock that counts down like the others: the first exchange leaves 9998.
constexpr int kPlenty = 9999;
// Names for two bare booleans in the rows: kSellsOut fills GoldOffer::lastPriceReturns and
// kWrittenAtOpening fills ExchangeLocks::writtenAtOpening. A row that omits them gets true and
// false.
constexpr bool kSellsOut = false, kWrittenAtOpening = true;
constexpr PriceList kLadderPrices{5000, 5000, 10};
// The amount stays at its default of 1, so one exchange pays a single ticket or gem.
constexpr Goods kTicket{Kind::Tickets}, kGem{Kind::Gems};
// Grant stores 1 under the key BG002, so a changed key would lose track of what players already
// obtained.
constexpr Goods kKitchen{
    Kind::Flag, 1, "BG002", "cooking-pot:copper", {"背景「塔の厨房」", "Background: Tower Kitchen"}};
constexpr Goods kBeach{
    Kind::Flag, 1, "BGSea001", "palm-tree:tide", {"背景「夏の海」", "Background: Summer Sea"}};

constexpr Goods Card(int serial) { return {Kind::Card, serial}; }
// The number is a card serial here too, which lets Goods look up the name and picture as for a
// card.
constexpr Goods Tier(int serial) { return {Kind::StarTier, serial}; }
// The tools share one counter key, and each adds 1 to it. With a stock of one apiece, the five
// Forge items take the counter from 0 to 5, which tells how many were obtained but not which.
constexpr Goods Tool(std::string_view sprite, Bilingual name) {
  return {Kind::Counter, 1, "Forge_", sprite, name};
}
constexpr Goods Part(std::string_view sprite, Bilingual name) {
  return {Kind::Counter, 1, "Auto00", sprite, name};
}

// Saved stock is keyed by prefix and index: an item inserted before Card(112) in the Tower row
// would take over that card's saved stock. Tower and Princess use one prefix, so their first five
// items have to stay alike. Flags go to lock images in order from firstImage: Sea gives flag 6 to
// images 6 and 7, and flag 7 to image 8. Each list needs as many items as its window has buttons,
// and a row can have two lists at most.
std::vector<ExchangeFamily> MakeFamilies() {
  // clang-format off
  return {
      {Tower, "Tower",
       {{Token::Tower, "towerCardButtons", "ExchangeCount_",
         {{10, kPlenty, Card(111)}, {20, 3, Card(112)}, {35, 2, Card(113)}, {50, 2, Card(114)},
          {85, 1, Card(115)}, {100, 1, Card(118)}, {120, 1, Card(119)}, {20, 1, kKitchen}}}},
       {"TokenBuyCostIndex", kSellsOut}, {Tower, {1, 2, 3, 4, 5, 6, 7, 8}, kWrittenAtOpening}},
      // The palace is a second counter of the tower's shop: they share stock, prices and locks.
      {Princess, "Princess",
       {{Token::Princess, "princessCardButtons", "ExchangeCount_",
         {{10, kPlenty, Card(111)}, {20, 3, Card(112)}, {35, 2, Card(113)}, {50, 2, Card(114)},
          {85, 1, Card(115)}}}},
       {"TokenBuyCostIndex", kSellsOut}, {Tower, {1, 2, 3, 4}}},
      {Halloween, "Halloween",
       {{Token::Halloween, "HalloweenCardButtons", "HalloweenExchange_",
         {{10, kPlenty, Card(131)}, {25, 3, Card(132)}, {40, 2, Card(133)}, {50, 2, Card(134)},
          {110, 1, Card(135)}}}},
       {"HalloweenTokenBuyCostIndex"}, {Halloween, {1, 2, 3, 4}, kWrittenAtOpening}},
      {Xmas, "Xmas",
       {{Token::Xmas, "XmasCardButtons", "XmasExchange_",
         {{10, kPlenty, Card(140)}, {25, 3, Card(141)}, {40, 2, Card(142)}, {50, 2, Card(143)},
          {110, 1, Card(144)}}}},
       {"XmasTokenBuyCostIndex"}, {Xmas, {1, 2, 3, 4}, kWrittenAtOpening}},
      {SeaSummer, "Sea",
       {{Token::SeaSummer, "SeaCardButtons", "SeaExchange_",
         {{10, kPlenty, Card(125)}, {15, 3, Card(126)}, {25, 3, Card(127)}, {40, 2, Card(128)},
          {70, 2, Card(129)}, {110, 1, Card(130)}, {20, 1, kBeach}, {15, 1, Card(1205)}, {1, 20, kTicket}}}},
       {"SeaTokenBuyCostIndex"}, {SeaSummer, {1, 2, 3, 4, 5, 6, 6, 7}}},
      {Beast, "Beast",
       {{Token::Beast, "beastCardButtons", "BeastExchangeCount_",
         {{20, 1, Card(151)}, {30, 1, Card(152)}, {20, 1, Card(153)}, {30, 1, Card(154)}, {30, 1, Card(155)}}}},
       {"BeastTokenBuyCostIndex", kSellsOut, kLadderPrices, "BeastBuyButton"}, {Beast, {3, 6, 9, 12}}},
      {Healer, "Healer",
       {{Token::Healer, "healerCardButtons", "HealerExchangeCount_",
         {{20, 1, Card(160)}, {30, 1, Card(164)}, {20, 1, Card(162)}, {30, 1, Card(163)}, {20, 1, Card(161)}}}},
       {"HealerTokenBuyCostIndex", kSellsOut, kLadderPrices}, {Healer, {3, 6, 9, 12}}},
      {Forge, "Forge",
       {{Token::Forge, "ForgeCardButtons", "ForgeExchange_",
         {{1, 1, Tool("wood-beam:copper", {"屋根の梁", "Roof Beams"})},
          {1, 1, Tool("bellows:copper", {"ふいご", "Bellows"})},
          {2, 1, Tool("anvil:steel", {"金床", "Anvil"})},
          {2, 1, Tool("flat-hammer:steel", {"槌", "Hammer"})},
          {2, 1, Tool("burning-embers:ember", {"火種", "Ember"})}}}},
       {"ForgeTokenBuyCostIndex"}, {Forge, {1, 2, 3, 4}, kWrittenAtOpening}, "ShowForgeStory"},
      {Robot, "Robot",
       {{Token::Robot, "RobotCardButtons", "RobotExchange_",
         {{1, 1, Part("speaker:copper", {"発声装置", "Voice Box"})},
          {4, 1, Part("cyber-eye:tide", {"両目", "Eyes"})},
          {8, 1, Part("mechanical-arm:steel", {"両手", "Hands"})},
          {16, 1, Part("processor:leaf", {"演算装置", "Brain"})},
          {20, 1, Part("spring:gold", {"最後の部品", "The Fifth Part"})}}}},
       {"RobotTokenBuyCostIndex"}, {Robot, {1, 2, 3, 4}, kWrittenAtOpening}, "ShowRobotStory"},
      {HebiYear, "HebiYear",
       {{Token::HebiYear, "HebiYearCardButtons", "HebiYearExchange_",
         {{30, kPlenty, kGem}, {6, 50, kGem}, {5, 15, kTicket}, {15, 5, kTicket}, {25, 5, kTicket}}}},
       {"HebiYearTokenBuyCostIndex"}, {.family = HebiYear, .flags = {5, 6, 7}, .firstImage = 5}},
      {Anniversary, "Anniversary",
       {{Token::Anniversary, "AnniversaryCardButtons", "AnnivExchangeCount_",
         {{2, 4, kTicket}, {2, 4, kTicket}, {2, 4, kTicket}, {2, 4, kTicket}, {2, 4, kTicket}}}},
       {}, {Anniversary, {1, 2, 3, 4}}},
      {Xmas_J, "Xmas_J",
       {{Token::Xmas_J, "Xmas_JCardButtons", "Xmas_JExchangeCount_",
         {{1, 3, kTicket}, {2, 3, kTicket}, {4, 3, kTicket}, {5, 3, kTicket}, {6, 3, kTicket}}}},
       {}, {Xmas_J, {1, 2, 3}}},
      {Star, "Star",
       {{Token::Star, "StarCardButtons", "StarExchange_",
         {{9, 1, Tier(2616)}, {15, 1, Tier(2617)}, {20, 1, Tier(2618)}, {25, 1, Tier(2619)}, {30, 1, Tier(2620)},
          {10, 20, Card(265)}, {30, 10, {Kind::StarCrystal}}}},
        {Token::Star2, "StarCardButtons2", "StarExchange2_",
         {{1, 10, kTicket}, {1, 1, kTicket}, {1, 2, kTicket}, {1, 3, kTicket}, {1, 4, kTicket},
          {10, 1, {Kind::StarFinalTier, 2621}}}}},
       {"StarTokenBuyCostIndex"}, {Star, {1, 2, 3, 4, 5, 6, 12, 7, 8, 9, 10, 12}, kWrittenAtOpening}},
  };
  // clang-format on
}

}  // namespace

// The stem Sea gives SeaCardWindow, while HebiYear alone gives HebiYearCardWindowNew. The window
// is registered under this name.
std::string ExchangeFamily::WindowName() const {
  return std::string(stem) + (type == HebiYear ? "CardWindowNew" : "CardWindow");
}

std::span<const ExchangeFamily> ExchangeFamilies() {
  // A local static is built on first use, so callers don't depend on the order in which globals
  // are initialised.
  static const std::vector<ExchangeFamily> families = MakeFamilies();
  return families;
}

const ExchangeFamily& ExchangeOf(StageType type) {
  // The span is a temporary, yet the iterator outlives it, because a span doesn't own its
  // elements. Both calls view the same table, so the ends can be compared.
  const auto found = std::ranges::find(ExchangeFamilies(), type, &ExchangeFamily::type);
  if (found == ExchangeFamilies().end()) throw std::out_of_range("the family has no exchange");
  return *found;
}

}  // namespace vm
