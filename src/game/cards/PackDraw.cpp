/*
 * Draws the cards of an opened pack and records the result in the player's storage and history.
 * CurrentPool supplies a weighted pool, the PackDraw constructor picks from it and books each card
 * at once, and SwapDuplicates can then trade repeats for material cards. `cards` and `drawnBefore`
 * run in parallel, so one index means the same pick in both. The free draw is tracked apart from
 * this, as a saved key for each pack.
 */
#include "game/cards/PackDraw.h"

#include <algorithm>

#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"

namespace vm {
namespace {

constexpr int kRedMana = 1985, kPurpleMana = 1986, kBlueMana = 1987, kGreenMana = 1988;

struct Duplicate {
  int card, material;
};
// No material number is listed as a card, so a traded card can't be traded again by a second call.
constexpr Duplicate DuplicateToMaterialTable[] = {
    {2000, kRedMana},    {2005, kRedMana},    {2201, kPurpleMana}, {2206, kPurpleMana}, {2211, kPurpleMana},
    {2400, kBlueMana},   {2405, kBlueMana},   {2410, kBlueMana},   {2600, kGreenMana},  {2605, kGreenMana},
    {3000, kRedMana},    {3200, kBlueMana},   {3210, kBlueMana},   {3205, kBlueMana},   {3300, kGreenMana},
    {3100, kPurpleMana}, {3105, kPurpleMana}, {3110, kPurpleMana}, {3305, kGreenMana},  {3310, kGreenMana},
    {3115, kPurpleMana}};

std::string FreeDrawKey(const CardPackSO& pack) { return "FirstFree_" + pack.uniqueId; }

}  // namespace

bool IsTicketPack(const CardPackSO& pack) {
  return pack.type != CardPackType::Normal && pack.type != CardPackType::AD;
}

// Only the presence of the key counts, not the value saved under it.
bool HasFreeDraw(const CardPackSO& pack) { return pack.isFirstDrawFree && !Prefs::HasKey(FreeDrawKey(pack)); }

void SpendFreeDraw(const CardPackSO& pack) { Prefs::SaveInt(FreeDrawKey(pack), 1); }

int TicketsFor(const CardPackSO& pack) {
  return pack.type == CardPackType::Ticket2 ? Data::instance->playerSPTicket : Data::instance->playerTicket;
}

CardList CurrentPool(const CardPackSO& pack) {
  CardList pool = pack.GetIncludedCards(Data::instance->GetShopLevel(pack.type));
  // The draw reads through every pointer it picks, so nulls have to go. The result may be empty,
  // which the caller must check before drawing.
  std::erase(pool, nullptr);
  return pool;
}

PackDraw::PackDraw(CardList from, int count) : pool(std::move(from)) {
  for (int i = 0; i < count; ++i) {
    // Picks are even over the entries, so repeats act as weight: a card listed 3 times among 10
    // entries has a 30% chance. Nothing is removed, so one pack can hold the same card twice.
    const CardDataSO* card = pool[Random::Range(0, static_cast<int>(pool.size()))];
    cards.push_back(card);
    // Must be read before the card is recorded. If a new card comes up twice in one pack, the
    // first copy is stored as false and the second as true, so only the second can be swapped.
    drawnBefore.push_back(Data::instance->HasCardBeenDrawn(card->serialNum));
    Data::instance->RecordCardAsDrawn(card->serialNum);
    PlayerDeckData::ChangeStorageCardNum(card->serialNum, 1);
  }
}

bool PackDraw::Holds(Rarity rarity) const {
  return std::ranges::any_of(cards,
                             [=](const CardDataSO* card) { return RarityOf(card->serialNum) == rarity; });
}

std::vector<int> PackDraw::NewSSRs() const {
  std::vector<int> serials;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (!drawnBefore[i] && RarityOf(cards[i]->serialNum) == Rarity::SSR)
      serials.push_back(cards[i]->serialNum);
  }
  return serials;
}

bool PackDraw::SwapDuplicates() {
  bool swapped = false;
  for (size_t i = 0; i < cards.size(); ++i) {
    const auto* rule = std::ranges::find(DuplicateToMaterialTable, cards[i]->serialNum, &Duplicate::card);
    if (!drawnBefore[i] || rule == std::end(DuplicateToMaterialTable)) continue;
    const auto material = std::ranges::find(pool, rule->material, &CardDataSO::serialNum);
    // The material has to be in this draw's own pool. Without it the player keeps the duplicate.
    if (material == pool.end()) {
      Log::Warning(Format("置き換え先カード {0} が見つかりませんでした。", rule->material));
      continue;
    }
    cards[i] = *material;
    PlayerDeckData::ChangeStorageCardNum(rule->card, -1);
    PlayerDeckData::ChangeStorageCardNum(rule->material, 1);
    swapped = true;
  }
  return swapped;
}

}  // namespace vm
