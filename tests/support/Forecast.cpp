/*
 * Scores a board of four slots by playing a simplified turn. Read boils a card's effects down to
 * numbers and marks, and Accepts and ComposedWith decide whether and how two such cards merge.
 * Appraise then plays the slots in order through a Turn, which works on its own copy of the
 * standing, and weighs the health, poison and bonuses left at the end. Sides are 0 and 1
 * throughout, since they index the arrays and are flipped by subtraction.
 */
#include "support/Forecast.h"

#include <algorithm>
#include <map>

#include "game/ui/Card.h"

namespace vm {
namespace {

using enum CardEffect;

// Effects that share a field add up there. An effect in neither table counts only if Read handles
// it by name.
const std::map<CardEffect, int Face::*> kAmounts = {
    {Damage, &Face::damage},       {KaminariP, &Face::damage},      {Bom1, &Face::damage},
    {Bom2, &Face::damage},         {Burn, &Face::damage},           {WeaponDmg, &Face::weapon},
    {LuminaDagger, &Face::weapon}, {SpWeaponDmg1, &Face::weapon},   {Assault, &Face::firstSlot},
    {Pursuit, &Face::lastSlot},    {KaminariAxe, &Face::lastSlot},  {Heal, &Face::heal},
    {Electrocution, &Face::guard}, {Defense, &Face::defence},       {Augment, &Face::augment},
    {Poison, &Face::poison},       {SelfInjury, &Face::selfDamage}, {FireWorks, &Face::fireworks}};

// Presence alone sets a mark; the effect's value is not used.
const std::map<CardEffect, bool Face::*> kMarks = {{Kiai, &Face::kiai},
                                                   {Seal, &Face::seal},
                                                   {Stun, &Face::stun},
                                                   {DoubleDamage, &Face::doubles},
                                                   {TripleDamage, &Face::triples},
                                                   {Reverse, &Face::reversed},
                                                   {NoWeapon, &Face::blocksWeapons},
                                                   {BaseOnly, &Face::baseOnly},
                                                   {PartsOnly, &Face::partsOnly},
                                                   {NoCompo, &Face::sealed},
                                                   {ForcedDestruction, &Face::breaks}};

/// One turn, as far as `Face` knows the rules.
class Turn {
 public:
  explicit Turn(const Standing& standing) : now(standing) {}

  void Play(const std::optional<Face>& card, int slot) {
    // What the previous card left behind is taken and cleared at once, so it lasts for one slot
    // even if that slot is empty or its card is stopped.
    const Lingering left = std::exchange(next, {});
    if (!card || left.seal || left.stunned == card->side || now.health[0] <= 0 || now.health[1] <= 0) return;
    // A reversed card swaps 0 and 1, so it acts for the other side and hits its own.
    const int user = card->side ^ card->reversed, target = 1 - user;
    // The strike comes first, so a card's own augment and defence affect later cards only, and
    // healing can't save a card from being skipped above. Healing stops at the maximum health.
    Strike(user, Dealt(*card, user, slot, left));
    now.health[user] = std::min(now.maxHealth[user], now.health[user] + card->heal - card->selfDamage);
    poison[target] += card->poison;
    defence[user] += card->defence;
    blocksWeapons[user] |= card->blocksWeapons;
    augment += card->augment;
    if (user == 0) extra += 12 * card->fireworks;
    next = {card->guard, card->kiai ? user : -1, card->stun ? user : -1, card->seal};
  }

  Standing now;
  // Poison is only counted during the turn; Appraise puts a price on it instead of taking it from
  // health.
  std::array<int, 2> poison{};
  int biggestHit = 0;
  double extra = 0;

 private:
  // The value -1 matches neither side.
  struct Lingering {
    int guard = 0, charged = -1, stunned = -1;
    bool seal = false;
  };

  int Dealt(const Face& card, int user, int slot, const Lingering& left) const {
    int base = augment + card.damage + (slot == 0 ? card.firstSlot : 0) + (slot == 3 ? card.lastSlot : 0);
    if (!blocksWeapons[1 - user]) base += card.weapon * (left.charged == card.side ? 2 : 1);
    // Armour cuts the player's hit to 1 before guard and defence are subtracted, so any guard
    // brings it to 0. Once the armour is broken, the base counts tenfold. Doubling comes last: 12
    // damage against a guard of 3 gives 9, doubled 18, but 117, doubled 234, against a broken
    // enemy.
    if (user == 0 && now.enemyArmor > 0) base = 1;
    if (user == 0 && now.enemyBroken) base *= 10;
    return std::max(0, base - left.guard - defence[1 - user]) * (card.doubles ? 2 : 1) *
           (card.triples ? 3 : 1);
  }

  void Strike(int user, int dealt) {
    now.health[1 - user] -= dealt;
    // Enemy strikes change health and nothing more. A player's hit of 0 takes no armour either.
    if (user != 0 || dealt == 0) return;
    biggestHit = std::max(biggestHit, dealt);
    if (now.enemyArmor == 0) return;
    extra += 15;
    // The hit that takes the last point of armour still counts as 1; the tenfold base starts with
    // the player's next card.
    now.enemyBroken |= --now.enemyArmor == 0;
  }

  Lingering next;
  std::array<int, 2> defence{};
  std::array<bool, 2> blocksWeapons{};
  int augment = 0;
};

}  // namespace

// One effect can count in several places: a Fighter's WeaponDmg of 5 adds 5 from the table and 3
// more here, giving 8. These additions are made per effect, not per card.
Face Face::Read(std::span<const CardEffectDefine> effects, int force, int side, JobType job) {
  Face face{.side = side, .force = force};
  for (const auto& [effect, value] : effects) {
    if (kAmounts.contains(effect)) face.*kAmounts.at(effect) += value;
    if (kMarks.contains(effect)) face.*kMarks.at(effect) = true;
    if (effect == Scratching2 || effect == Hypergravity || effect == Rush) face.damage += 10;
    if (side == Card::CharaID_Enemy && (effect == DeckDestroy || effect == Armor)) face.damage += value;
    if (side == Card::CharaID_Player && effect == WeaponDmg && job == JobType::Fighter) face.weapon += 3;
    if (side == Card::CharaID_Player && effect == Augment && job == JobType::Berserker) face.augment += 5;
  }
  return face;
}

// This card is the base and the argument is fed to it, so the two roles are checked against
// different marks.
bool Face::Accepts(const Face& part) const {
  if (partsOnly || sealed || part.baseOnly || part.sealed) return false;
  // Feeding an enemy's card only makes sense to break it or to turn it around.
  return side == Card::CharaID_Player
             ? force + part.force <= Card::MaxForcePoint && !part.breaks
             : force + part.force > Card::MaxForcePoint || part.breaks || part.reversed;
}

// The result keeps the base's side, and also its baseOnly, partsOnly, sealed and breaks marks,
// which are not merged. Force above the limit or a breaking part leaves no card.
std::optional<Face> Face::ComposedWith(const Face& part) const {
  Face both = *this;
  both.force += part.force;
  if (both.force > Card::MaxForcePoint || part.breaks) return std::nullopt;
  for (const auto amount :
       {&Face::damage, &Face::weapon, &Face::firstSlot, &Face::lastSlot, &Face::heal, &Face::guard,
        &Face::defence, &Face::augment, &Face::poison, &Face::selfDamage, &Face::fireworks}) {
    both.*amount += part.*amount;
  }
  // Marks are joined, not toggled: two reversed cards make one that is still reversed.
  for (const auto mark : {&Face::kiai, &Face::seal, &Face::stun, &Face::doubles, &Face::triples,
                          &Face::reversed, &Face::blocksWeapons}) {
    both.*mark |= part.*mark;
  }
  return both;
}

// Force is a cost: 10 damage at force 5 is worth 6. Seal, stun, reversal, weapon blocking and
// fireworks don't enter the sum.
double Face::Worth() const {
  return damage + weapon + 0.5 * (firstSlot + lastSlot) + 0.6 * heal + 0.6 * guard + defence + 1.5 * augment +
         2 * poison - 1.5 * selfDamage + (kiai ? 8 : 0) + (doubles ? 16 : 0) + (triples ? 20 : 0) -
         0.8 * force;
}

double Appraise(const Board& board, const Standing& standing) {
  Turn turn(standing);
  for (int slot = 0; slot < std::ssize(board); ++slot) turn.Play(board[slot], slot);
  const auto [mine, theirs] = turn.now.health;
  // Checked before the win, so a turn that fells both counts as lost. Among losses, the one that
  // leaves the enemy weaker scores higher.
  if (mine <= 0) return -10000 - theirs;
  // The last points of health are the dearest.
  const double safety = 1.6 * mine + 2.0 * std::min(mine, standing.maxHealth[0] / 2) - 5.0 * turn.poison[0];
  if (theirs <= 0) return 1000 + safety;
  const double showpiece = standing.forTheBiggestHit ? 5.0 * turn.biggestHit : 0;
  // With 30 of 60 health left and no poison, safety is 48 + 60 = 108; bringing the enemy from 40
  // to 28 adds 12, so the board scores 120 before bonuses.
  return safety + (standing.health[1] - theirs) + 2.5 * turn.poison[1] + turn.extra + showpiece;
}

}  // namespace vm
