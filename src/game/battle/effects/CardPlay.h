#pragma once

#include "game/battle/CharacterManager.h"
#include "game/battle/DamageFormula.h"
#include "game/battle/FieldManager.h"
#include "game/battle/PlayBoardManager.h"
#include "game/define/JobDataDefine.h"

namespace vm {

/// One card, or the standing summons, at work. Effects add to these totals, which reach the characters only
/// when all have run; statuses, the board and the pile change at once.
struct CardPlay : Blow {
  static constexpr int kNoSlot = -1;

  /// Starts from what earlier cards have left on the board. `controller` is the side before any reversal.
  CardPlay(PlayBoardManager& board, int user, int controller, int boardIndex = kNoSlot);

  bool ByPlayer() const { return user == Card::CharaID_Player; }
  /// The player is acting, and has this job.
  bool By(JobType job) const;
  void Present(const Cues& cues) { board.Present(cues); }

  // The deeds that many effects share.
  void Damage(int value) { damage += value; }
  void Heal(int value);
  void Guard(int value) { board.electrocutionPoint += value; }
  void Defend(int value) { board.defencePoint[user] += value; }
  void Poison(int value);
  /// The health bar catches up when the totals are applied.
  void RaiseMaxHP(int value);
  void WeaponStrike(int value);
  bool WeaponsBlocked() const { return board.noWeaponFlag[target]; }
  /// What a swordsman adds to a weapon.
  int FighterBonus() const { return By(JobType::Fighter) ? 3 : 0; }

  PlayBoardManager& board;
  CharacterManager& characters;
  FieldManager& field;
  const int user, target, boardIndex;
  const bool kiai;
  Amount heal = 0, targetMaxHpLoss = 0, selfMaxHpCost = 0, selfDamage = 0;
  bool reaction = false, absorption = false, bloodPact = false;
};

/// What a row of a table does with a value: one of `CardPlay`'s deeds, or a function of its own.
using Deed = std::function<void(CardPlay&, int value)>;

/// The side a card acts for, after its reversals.
int ActingSide(const Card& card, int controller);
bool MeetsForceConditions(const Card& card);
/// Runs the effects in their order, then the rushes, and applies the totals.
void ResolveCard(CardPlay& play, const std::vector<CardEffectDefine>& effects);

// The handlers, by subject. Each ignores the effects of the others; the job gates have been passed.
void HandleAttack(CardPlay& play, CardEffect effect, int value);
void HandleSupport(CardPlay& play, CardEffect effect, int value);
void HandleMana(CardPlay& play, CardEffect effect, int value);
void HandleSummon(CardPlay& play, CardEffect effect, int value);

/// Whether summons and mana cards show their cut-ins.
bool ShowsCutIns();

}  // namespace vm
