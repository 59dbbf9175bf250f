/*
 * Carries one card from its list of effects to the change in both sides' health. ResolveCard walks
 * the list in order, drops effects whose job is missing, offers the rest to the handlers, adds the
 * rush bonuses and lastly settles the totals. The constructor copies the board's boosts once, so
 * what a card adds to them serves later cards and not itself. Defence, armour and maximum health
 * are read live, so there the order of effects matters.
 */
#include "game/battle/effects/CardPlay.h"

#include <stdexcept>

#include "game/state/Data.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

using enum CardEffect;

// WeaponStrike stops counting at 25, which limits what Rush can gain from it to 25 * 3 = 75
// damage.
constexpr int kMaxWeaponCount = 25, kRushStep = 3, kShamanPoison = 2;

/// The job without which an effect does nothing at all.
std::optional<JobType> JobGate(CardEffect effect) {
  // clang-format off
  switch (effect) {
    // JobType::None is a real requirement, a player without a job, whereas nullopt below means
    // that no job is asked for.
    case NeverGiveUp: case FirstAid:
      return JobType::None;
    case HealHealer: case HiHeal: case HpGravity: case Regeneration:
      return JobType::Healer;
    case DamageBeast: case Scratching: case KiaiBeast: case Nap: case Xmas_Tonakai:
      return JobType::Berserker;
    case DetoxHeal: case PoisonCooking: case FullDefense: case Seal_2nd: case HpBoost2: case DetoxDamage:
    case HpHealCook: case KiaiCook: case Xmas_Cake:
      return JobType::Cook;
    default:
      return std::nullopt;
  }
  // clang-format on
}

// Runs after all the handlers, so a weapon strike counts for Rush wherever it stands on the card.
void AddRush(CardPlay& play, CardEffect effect) {
  if (effect == Rush || (effect == S_Rush && play.By(JobType::Fighter))) {
    play.damage += kRushStep * play.board.weaponCount[play.user];
    play.Present({"RushParticle"});
  }
  // The product is taken before Heal raises the count: with 2 heals so far this adds 6 and leaves
  // the count at 3.
  if (effect == HealRush) play.Heal(SaturatingMultiply(kRushStep, play.board.healCount[play.user]));
}

void ApplyTotals(CardPlay& play) {
  CharacterManager& characters = play.characters;
  // Must come before CardDamage, so that the converted healing passes through the damage formula.
  // The exchange leaves heal at 0, so it isn't also given back below.
  if (play.bloodPact) play.damage += std::exchange(play.heal, 0);
  const int dealt = CardDamage(play, {.defence = play.board.defencePoint[play.target],
                                      .armored = characters.Points(play.target, StatusEffectType::Armor) > 0,
                                      .broken = characters.Points(play.target, StatusEffectType::Break) > 0});

  characters.ChangeStatus_MaxHP(play.target, Saturate(-play.targetMaxHpLoss));
  characters.ChangeStatus_NowHP(play.target, -dealt);
  characters.ChangeStatus_MaxHP(play.user, Saturate(-play.selfMaxHpCost));
  // Reaction returns half of the damage dealt, rounded down: 15 dealt costs the attacker 7.
  characters.ChangeStatus_NowHP(play.user, Saturate(-play.selfDamage - (play.reaction ? dealt / 2 : 0)));
  // The ban stops absorption as well as plain healing.
  if (!play.board.noHealFlag[play.user]) {
    characters.ChangeStatus_NowHP(play.user, Saturate(play.heal));
    if (play.absorption) characters.ChangeStatus_NowHP(play.user, dealt);
  }
  if (!play.ByPlayer() && (dealt > 0 || play.targetMaxHpLoss > 0)) PlaySE(SEName::DamageToPlayer);
}

}  // namespace

// Charge and kiai are matched against the controller, not the acting side, so a reversed card
// still uses the boosts of whoever played it.
CardPlay::CardPlay(PlayBoardManager& board, int user, int controller, int boardIndex)
    : Blow{.damage = board.augmentPoint,
           .reduction = board.leakagePoint + board.electrocutionPoint,
           .charged = board.ChargeCharaID == controller},
      board(board),
      characters(*board.characterManager),
      field(*board.fieldManager),
      user(user),
      target(Opponent(user)),
      boardIndex(boardIndex),
      kiai(board.kiaiCharaID == controller) {
  if (user < 0 || user >= Card::CharaNum) throw std::out_of_range("a battle has only two sides");
  // Slot 0 is the first on the board. Standing summons pass no slot and get kNoSlot, so they don't
  // double.
  if (By(JobType::Samurai) && boardIndex == 0) multiplier = 2;
}

bool CardPlay::By(JobType job) const { return ByPlayer() && Data::instance->playerJob == job; }

// The count rises with each call, whatever the value and even under a healing ban. Effects that
// must not feed HealRush add to heal directly.
void CardPlay::Heal(int value) {
  heal += value;
  ++board.healCount[user];
}

void CardPlay::Poison(int value) {
  characters.ChangeStatusEffect(target, StatusEffectType::Poison, value);
  if (By(JobType::Shaman)) characters.ChangeStatusEffect(target, StatusEffectType::Poison, kShamanPoison);
}

// Takes effect at once, so a later effect on the same card reads the new maximum: after 100 + 20,
// FirstAid heals 60.
void CardPlay::RaiseMaxHP(int value) {
  characters.maxHP[user] = SaturatingAdd(characters.maxHP[user], value);
}

// Doesn't look at the weapon ban, so callers check WeaponsBlocked first. A Fighter with kiai and a
// value of 10 adds (10 + 3) * 2 = 26; damage already in the total isn't doubled.
void CardPlay::WeaponStrike(int value) {
  PlaySE(SEName::Sword);
  damage += (Amount{value} + FighterBonus()) * (kiai ? 2 : 1);
  board.weaponCount[user] = std::min(board.weaponCount[user] + 1, kMaxWeaponCount);
}

// Reversals cancel in pairs: one hands the card to the opponent, two leave it with its controller.
int ActingSide(const Card& card, int controller) {
  const auto reversals = std::ranges::count(card.effects, Reverse, &CardEffectDefine::cardEffect);
  return reversals % 2 == 0 ? controller : Opponent(controller);
}

// All conditions must hold, and a card without any passes. The bounds are inclusive: ForceHigher 3
// accepts a force of 3.
bool MeetsForceConditions(const Card& card) {
  return std::ranges::none_of(card.effects, [force = card.forcePoint](const CardEffectDefine& condition) {
    const auto [effect, value] = condition;
    return (effect == ForceEqual && force != value) || (effect == ForceHigher && force < value) ||
           (effect == ForceLess && force > value);
  });
}

void ResolveCard(CardPlay& play, const std::vector<CardEffectDefine>& effects) {
  for (const auto& [effect, value] : effects) {
    if (const auto job = JobGate(effect); job && !play.By(*job)) continue;
    for (const auto handle : {HandleAttack, HandleSupport, HandleMana, HandleSummon})
      handle(play, effect, value);
  }
  for (const CardEffectDefine& effect : effects) AddRush(play, effect.cardEffect);
  ApplyTotals(play);
}

// The mere presence of the key turns cut-ins off, whatever value is stored under it.
bool ShowsCutIns() { return !Prefs::HasKey("SkillSkip"); }

}  // namespace vm
