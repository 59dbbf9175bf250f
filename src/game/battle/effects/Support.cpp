// The effects that heal, protect, prepare later cards or reach into the pile.
#include "game/battle/effects/CardPlay.h"

namespace vm {
namespace {

using enum CardEffect;
using Status = StatusEffectType;

// Added to each Augment that a player Berserker plays, on top of the card's value.
constexpr int kBerserkerAugment = 5;

void Cure(CardPlay& play) {
  play.characters.ClearStatus(play.user, Status::Poison);
  PlaySE(SEName::Detox);
}

void HandleHealing(CardPlay& play, CardEffect effect, int value) {
  // Read before the effect runs. It includes what RaiseMaxHP did earlier on the card, but not a
  // maximum-health cost still waiting in the totals.
  const int maximum = play.characters.maxHP[play.user];
  switch (effect) {
    case Heal:
      return play.Heal(value);
    case HpHealCook:
      // The healing is fixed at 50; the card's value isn't used.
      return play.Heal(50);
    case HiHeal:  // Like Compassion, it doesn't count for the heal rush.
      play.heal += value;
      return;
    case Compassion:
      play.heal += value;
      for (const int side : {play.user, play.target})
        play.characters.ChangeStatus_NowHP(side, Saturate(play.heal));
      return;
    case SelfPredation:
      // Gives up a quarter of the maximum to heal all that is missing. At 40 of 100 health it
      // costs 25 and heals 60; ApplyTotals takes the cost first, so the healing meets the lowered
      // maximum.
      play.selfMaxHpCost += maximum / 4;
      return play.Heal(SaturatingSubtract(maximum, play.characters.nowHP[play.user]));
    case FirstAid:
      // Half is rounded down: a maximum of 101 heals 50.
      play.Heal(maximum / 2);
      return play.Guard(value);
    // One value serves three times, as healing, damage and protection.
    case NeverGiveUp:
      play.Heal(value);
      play.Damage(value);
      play.Guard(value);
      return PlaySE(SEName::Down);
    case Detox:
      return Cure(play);
    case DetoxHeal:
      play.Heal(value);
      return Cure(play);
    case Xmas_Tonakai:
      return PlaySE(SEName::HealToPlayer);
    default:
      return;
  }
}

void HandleMaxHealth(CardPlay& play, CardEffect effect, int value) {
  switch (effect) {
    case HPBoost:
      return play.RaiseMaxHP(value);
    case HpBoost2:
      play.RaiseMaxHP(value);
      // A fixed amount beside the value that goes to the maximum. Being a call to Heal, it counts
      // for HealRush.
      return play.Heal(15);
    case Nap:
      play.RaiseMaxHP(value);
      return PlaySE(SEName::Detox);
    // The call names no side, which is fine because the job gate has let only the player come this
    // far. The same holds for Xmas_Cake.
    case HealHealer:
      return play.characters.RecoverMaxHP_Player();
    case Xmas_Cake:
      play.characters.RecoverMaxHP_Player();
      return PlaySE(SEName::HealToPlayer);
    default:
      return;
  }
}

void PutOnArmor(CardPlay& play, int value) {
  PlaySE(SEName::Gard);
  // Clearing first makes new armour replace the old instead of adding to it: 5 followed by 3
  // leaves 3.
  play.characters.ClearStatus(play.user, Status::Armor);
  play.characters.ChangeStatusEffect(play.user, Status::Armor, value);
  // ApplyTotals passes both states to the damage formula, so fresh armour takes away a break that
  // was there.
  play.characters.ClearStatus(play.user, Status::Break);
  if (!play.ByPlayer()) play.characters.ActivateEnemyArmor();
}

void HandleProtection(CardPlay& play, CardEffect effect, int value) {
  switch (effect) {
    case Electrocution:
      // Together with leakage this forms the reduction that the next CardPlay starts from. The
      // current one copied its sum on construction and isn't affected.
      play.Guard(value);
      return play.Present({"GuardParticle", SEName::Gard});
    case Leakage:
      play.board.leakagePoint += value;
      return play.Present({"DownFieldParticle", SEName::Down});
    case Defense:
    case FullDefense:
      // Kept per side and read when a blow lands on that side, unlike the two shared points above.
      play.Defend(value);
      return play.Present({"DownFieldParticle", SEName::Down});
    case Armor:
      return PutOnArmor(play, value);
    default:
      return;
  }
}

void HandleBoost(CardPlay& play, CardEffect effect, int value) {
  PlayBoardManager& board = play.board;
  switch (effect) {
    case Augment:
      // Falls through to add the value too: an Augment of 10 gives a Berserker 15. DamageBeast
      // enters below and gets no extra, though it also asks for that job.
      if (play.By(JobType::Berserker)) board.augmentPoint += kBerserkerAugment;
      [[fallthrough]];
    case DamageBeast:
      board.augmentPoint += value;
      return play.Present({"PowerFieldParticle", SEName::Pwup});
    // Differs from KiaiCook only in its cues, then shares the assignment.
    case Kiai:
      play.Present({"KiaiParticle", SEName::Pwup});
      [[fallthrough]];
    case KiaiCook:
      // Takes hold from the next CardPlay on, since this one fixed its kiai on construction.
      board.kiaiCharaID = play.user;
      return;
    case KiaiBeast:
      board.ChargeCharaID = play.user;
      return play.Present({"KiaiParticle"});
    default:
      return;
  }
}

void HandleBan(CardPlay& play, CardEffect effect, int) {
  PlayBoardManager& board = play.board;
  if (effect == NoHeal) board.noHealFlag[play.target] = true;
  // Set on the user's own side because WeaponsBlocked looks at the target of a strike: the flag
  // keeps the opponent's weapons from hitting this side.
  if (effect == NoWeapon) board.noWeaponFlag[play.user] = true;
  if (effect == Stun) board.stunCharaID = play.user;
  if (effect == Seal) board.isSeal = true;
  // Slots count from 0, so this one works only from the second place on the board, and SealHealer
  // only from the first.
  if (effect == Seal_2nd && play.boardIndex == 1) board.isSeal = true;
  if (effect == SealHealer && play.ByPlayer() && play.boardIndex == 0) board.isSeal = true;
}

/// These reach the player's pile whoever plays them.
void HandlePile(CardPlay& play, CardEffect effect, int value) {
  if (effect == DeckRegen) play.field.ReturnToDeck(value);
  if (effect == DeckDestroy) play.field.RemoveDeckCardsNum(value);
  if (effect == Regeneration) play.field.AddDeckCardsNum(value);
}

// Covers a block of 100 serials with both ends included: 3000 searches 3000 to 3099. The check
// comes first, so that an empty result shows a cue instead of attempting a draw.
void Search(CardPlay& play, int firstSerial) {
  const int lastSerial = firstSerial + 99;
  if (!play.field.HasCardInIdRange(firstSerial, lastSerial)) return play.Present({"NoDeck"});
  play.field.DrawOneCardByIdRange(firstSerial, lastSerial);
}

void HandleDraw(CardPlay& play, CardEffect effect, int value) {
  // Drawing and the hand boost belong to the player, so an enemy's card passes over them in
  // silence.
  if (!play.ByPlayer()) return;
  switch (effect) {
    case DrawOneCard:
      return play.field.DrawOneCardFromEffect();
    case DrawCard_3000:
      return Search(play, 3000);
    case DrawCard_3100:
      return Search(play, 3100);
    case DrawCard_3200:
      return Search(play, 3200);
    case DrawCard_3300:
      return Search(play, 3300);
    case NextHandBoost:
      // The boost is kept twice, as a number on the field and as a status on the character.
      // CheckSummonEffects clears the status, so a change to one should consider the other.
      play.field.temporaryHandBoost = SaturatingAdd(play.field.temporaryHandBoost, value);
      play.characters.ChangeStatusEffect(play.user, Status::NextHandBoost, value);
      return PlaySE(SEName::Pwup);
    default:
      return;
  }
}

}  // namespace

// Each effect is offered to all seven groups, which ignore what isn't theirs. An effect named in
// two groups would run in both, in this order.
void HandleSupport(CardPlay& play, CardEffect effect, int value) {
  for (const auto handle :
       {HandleHealing, HandleMaxHealth, HandleProtection, HandleBoost, HandleBan, HandlePile, HandleDraw})
    handle(play, effect, value);
}

}  // namespace vm
