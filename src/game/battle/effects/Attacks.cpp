// The effects that hurt: weapons, plain damage, multipliers, costs, harmful statuses and fireworks.
#include "game/battle/effects/CardPlay.h"
#include "platform/Random.h"

namespace vm {
namespace {

using enum CardEffect;
using Status = StatusEffectType;

// Slots count from 0, so the last of the four is 3.
constexpr int kFirstSlot = 0, kLastSlot = PlayBoardManager::PlayBoardCardNum - 1;

// The strike counts for both sides, but the weapon's own particle is shown for the player alone.
void Swing(CardPlay& play, int value, const char* particle) {
  play.WeaponStrike(value);
  if (play.ByPlayer()) play.Present({particle});
  if (play.kiai) play.Present({"KiaiParticle"});
}

void HandleWeapon(CardPlay& play, CardEffect effect, int value) {
  if (effect == LuminaDagger) {  // The one weapon that nothing blocks.
    // The total picks the particle: 6 damage gathered so far plus a value of 5 makes 11, which
    // shows LuminaD2. It has to be summed before Swing, which applies the value.
    const Amount total = play.damage + value;
    Swing(play, value, total < 10 ? "LuminaD1" : total < 15 ? "LuminaD2" : "LuminaD3");
  }
  // Has to stay below the dagger's branch, or a block would stop that as well.
  if (play.WeaponsBlocked()) return;
  if (effect == WeaponDmg) Swing(play, value, "WeponParticle");
  if (effect == SpWeaponDmg1) Swing(play, value, "PoisonSwParticle");
}

void Hit(CardPlay& play, int value, const Cues& cues) {
  play.Damage(value);
  play.Present(cues);
}

/// A hit that is only staged for the player.
void PlayersHit(CardPlay& play, int value, const Cues& cues) {
  // The opponent's hit deals the same damage, with an empty list of cues.
  Hit(play, value, play.ByPlayer() ? cues : Cues{});
}

void HandleDamage(CardPlay& play, CardEffect effect, int value) {
  const int targetHealth = play.characters.nowHP[play.target];
  switch (effect) {
    case Damage:
    case HpGravity:
      return play.Damage(value);
    case Assault:
      // From any other slot the card deals no damage at all. Pursuit below works the same way for
      // the last slot.
      if (play.boardIndex == kFirstSlot) PlayersHit(play, value, {"Assult_LParticle", SEName::Assult});
      return;
    case Pursuit:
      if (play.boardIndex == kLastSlot) PlayersHit(play, value, {"Assult_RParticle", SEName::Assult});
      return;
    case KaminariAxe:
      // Needs the player as well as the last slot; in the opponent's hands this effect does
      // nothing.
      if (play.ByPlayer() && play.boardIndex == kLastSlot)
        Hit(play, value, {"KaminariAxeParticle", SEName::Damage25});
      return;
    case CatchingUp:
      // Hits only a target at half its health or less. Doubling avoids the rounding of a halved
      // maximum: with 25 at most, 12 left gives 24 and hits, while 13 gives 26 and doesn't.
      if (Amount{2} * targetHealth <= play.characters.maxHP[play.target]) play.Damage(value);
      return;
    case Hypergravity:
      // A quarter of the health left, rounded down, whatever the card's value: 50 gives 12, and 3
      // gives 0.
      return play.Damage(targetHealth / 4);
    case KaminariP:
      return PlayersHit(play, value, {"KaminariPParticle", SEName::KaminariPu});
    case Bom1:
      return Hit(play, value, {"Bom1Particle"});
    case Bom2:
      return Hit(play, value, {"Bom2Particle"});
    case Scratching:
      // This hit and the next two roll their damage and ignore the card's value.
      return Hit(play, Random::Range(8, 25), {"Scrach"});
    case Scratching2:
      return Hit(play, Random::Range(5, 20), {SEName::Pwup, "Scrach"});
    case Forge:
      return Hit(play, Random::Range(3, 8), {SEName::Tsukuyomi, "Forge"});
    case PoisonCooking:
      // The value counts twice, once as poison and once as damage.
      play.Poison(value);
      return Hit(play, value, {SEName::Poison});
    case DetoxDamage:
      // Cures the card's user, while the hit below goes to the target.
      play.characters.ClearStatus(play.user, Status::Poison);
      return Hit(play, value, {SEName::Detox});
    default:
      return;
  }
}

// Deals nothing itself and only changes the fields of the play. The multipliers stack, so a double
// and a triple together make six times.
void HandleModifier(CardPlay& play, CardEffect effect, int value) {
  if (effect == DoubleDamage) play.multiplier *= 2;
  if (effect == TripleDamage) play.multiplier *= 3;
  if (effect == Weakness) play.reduction += value;
  if (effect == SelfInjury) play.selfDamage += value;
  if (effect == Absorption) play.absorption = true;
  if (effect == BloodPact) play.bloodPact = true;
  if (effect == Reaction) play.reaction = true;
}

void HandleAffliction(CardPlay& play, CardEffect effect, int value) {
  CharacterManager& characters = play.characters;
  switch (effect) {
    case Poison:
      PlaySE(SEName::Poison);
      return play.Poison(value);
    case Flame:
      return characters.ChangeStatusEffect(play.target, Status::Flame, value);
    case Break:
      PlaySE(SEName::Poison);
      // Lands on the card's own user, unlike Poison and Flame, which go to the target.
      return characters.ChangeStatusEffect(play.user, Status::Break, value);
    case Burn:
      // Only adds to the loss kept in the play; the maximum itself isn't changed here.
      play.targetMaxHpLoss += value;
      return play.Present({play.ByPlayer() ? "MaxD_En" : "MaxD_Play", SEName::Down});
    case TimeUp:
      // Costs 95 percent of the user's maximum health. Multiplying before dividing matters with
      // whole numbers: 70 * 19 / 20 gives 66, whereas 19 / 20 on its own would be 0.
      play.selfMaxHpCost += Amount{characters.maxHP[play.user]} * 19 / 20;
      play.selfDamage += 50;
      return characters.StopEnemyArmor();
    default:
      return;
  }
}

void HandleFireworks(CardPlay& play, CardEffect effect, int value) {
  switch (effect) {
    case FireWorks:
      play.board.PlayRandomFireworks();
      PlaySE(SEName::FireWorks1);
      return play.characters.ChangeStatusEffect(play.target, Status::Hanabi, value);
    case FireTimeup:
      play.Present({"fireEnd1", "fireEnd2", SEName::FireWorks2});
      // Gives the user a fixed 5 and ignores the card's value.
      return play.characters.ChangeStatusEffect(play.user, Status::Hanabi, 5);
    case FireFinish:
      // Each Hanabi on the user costs 100, so 3 of them add 300. They are counted before the
      // finishing effect runs.
      play.selfDamage += Amount{100} * play.characters.GetHanabi(play.user);
      return play.board.HandleFireworksFinishEffect(play.user);
    default:
      return;
  }
}

}  // namespace

void HandleAttack(CardPlay& play, CardEffect effect, int value) {
  // Every handler sees every effect and passes over those it doesn't know. An effect must
  // therefore belong to one handler only, or it would act twice.
  for (const auto handle : {HandleWeapon, HandleDamage, HandleModifier, HandleAffliction, HandleFireworks})
    handle(play, effect, value);
}

}  // namespace vm
