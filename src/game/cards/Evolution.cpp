/*
 * Holds the fixed table of evolution recipes and the two steps that act on a recipe: a test of
 * whether the player can pay, and the payment that swaps the card. The test changes nothing and
 * the payment checks nothing, so a caller runs Affordable first and Evolve only if it held.
 */
#include "game/cards/Evolution.h"

#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace vm {
namespace {

// The order of the rows matters, since LevelUpManager uses a row's index to pick its dialog, texts
// and result picture. The first row turns card 2600 into 2601 for three of card 251, five of card
// 1988 and 3 EXP, and owns buttons 1 and 7.
constexpr Requirement kRecipes[] = {
    {2600, 251, 3, 1988, 5, 3, 1, 7},     {2605, 401, 3, 1988, 5, 3, 2, 8},
    {2400, 52, 3, 1987, 3, 3, 3, 9},      {2405, 51, 2, 1987, 3, 3, 4, 10},
    {2201, 250, 3, 1986, 2, 3, 5, 11},    {2000, 7, 12, 1985, 4, 2, 6, 12},
    {3300, 401, 5, 1988, 4, 10, 15, 16},  {3200, 69, 1, 1987, 4, 10, 17, 18},
    {3205, 401, 15, 1987, 4, 10, 19, 20}, {3100, 250, 7, 1986, 5, 10, 21, 22},
    {2610, 33, 2, 1988, 5, 4, 13, 14},    {3105, 401, 15, 1986, 5, 15, 23, 24},
    {2206, 401, 4, 1986, 4, 5, 25, 26},   {2211, 112, 1, 1986, 4, 8, 27, 28},
    {3305, 401, 15, 1988, 4, 10, 29, 30}, {3110, 52, 3, 1988, 5, 10, 31, 32},
    {2410, 125, 10, 1987, 5, 10, 33, 34}, {2005, 399, 1, 1985, 4, 7, 35, 36},
    {3000, 399, 15, 1985, 5, 10, 37, 38}, {3210, 401, 15, 1987, 4, 10, 39, 40},
    {3115, 402, 15, 1987, 4, 10, 41, 42}, {3310, 260, 10, 1988, 4, 10, 43, 44},
};

bool HasMaterial(std::string_view role, int serial, int amount) {
  const int stored = PlayerDeckData::GetStorageCardNum(serial);
  Log::Info(Format("Checking requirement for {0} Card ID {1}: required {2}, current {3}", role, serial,
                   amount, stored));
  if (stored < amount)
    Log::Info(Format("Not enough {0} Card {1}. Required: {2}, Found: {3}", role, serial, amount, stored));
  return stored >= amount;
}

}  // namespace

// The chain stops at the first shortage, so a lack of the first material leaves the second
// unchecked and unlogged.
bool Requirement::Affordable() const {
  return HasMaterial("Material", materialCardId, materialAmount) &&
         HasMaterial("Second Material", secondMaterialCardId, secondMaterialAmount) &&
         Data::instance->playerEXP >= requiredEXP;
}

// The change calls take a difference, hence the negated amounts.
void Requirement::Evolve() const {
  PlayerDeckData::ChangeStorageCardNum(materialCardId, -materialAmount);
  PlayerDeckData::ChangeStorageCardNum(secondMaterialCardId, -secondMaterialAmount);
  Data::instance->ChangePlayerEXP(-requiredEXP);
  PlayerDeckData::ReplaceCard(CardId, evolutionCardId());
  Data::instance->ChangeEvolveCount(1);
}

std::span<const Requirement> levelUpRequirements() { return kRecipes; }

}  // namespace vm
