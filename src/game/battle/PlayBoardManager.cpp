/*
 * Plays the cards of one turn as nested routines. PlaySequence prepares the board, waits for
 * PlaySlots, destroys the cards, clears the turn's state and calls TurnEnd. PlaySlots deals with
 * the summons and leads the frame from slot to slot, while PlaySlot resolves a card through
 * PlayCard. Effects are kept by lifetime, for one card, one turn or one wave, and clearing a
 * longer span clears the shorter ones with it.
 */
#include "game/battle/PlayBoardManager.h"

#include "game/battle/BattleManager.h"
#include "game/battle/effects/CardPlay.h"

namespace vm {
namespace {

constexpr float kEyeCatchSeconds = 1.7f;
// In real time: the speed setting doesn't hurry a cut-in.
constexpr float kCutInSeconds = 1.6f, kStrikeDelay = 0.5f;

}  // namespace

PlayBoardManager::PlayBoardManager()
    : fieldManager(Linked<FieldManager>("fieldManager")),
      characterManager(Linked<CharacterManager>("characterManager")),
      battleManager(Linked<BattleManager>("battleManager")) {
  BindVisuals();
}

void PlayBoardManager::Init(BattleManager&) {
  InitEffects();
  ClearAllSustainedEffects();
  playingCardFrameTrs.SetPosition(GetFrameObjectPos_Start());
}

Routine PlayBoardManager::PlaySequence(BoardCards boardCards) {
  playing = true;
  playingCardFrameTrs.SetPosition(GetFrameObjectPos_Start());
  HideCutIns();
  StopParticles(Visual("HasMana"));
  co_await PlaySlots(boardCards);
  playingCardFrameTrs.SetPosition(GetFrameObjectPos_End());
  // A strike started by a late card may still be waiting, and it has to land before the turn ends.
  if (delayedStrike.IsPlaying()) co_await delayedStrike;

  // This includes cards in slots that were not reached because the battle was decided early.
  for (Card* card : boardCards) {
    if (card) fieldManager->DestroyCardObject(*card);
  }
  ClearOneTurnSustainedEffects();
  playing = false;
  battleManager->TurnEnd();
}

Routine PlayBoardManager::PlaySlots(BoardCards boardCards) {
  // Whoever pressed Play has finished before the first step, which may already end the turn.
  co_await Seconds(0);
  SummonAddCheck(Card::CharaID_Player);
  // The summon check can itself decide the battle; then no slot is played, but PlaySequence still
  // cleans up and ends the turn.
  if (IsDecided()) co_return;
  if (isSummon) co_await Seconds(kEyeCatchSeconds);
  CheckSummonEffects(Card::CharaID_Player);

  for (int slot = 0; slot < PlayBoardCardNum && !IsDecided(); ++slot) {
    co_await Seconds(0.25f);
    co_await MoveFrame(GetPlayZonePos(slot));
    if (boardCards[slot]) {
      co_await PlaySlot(*boardCards[slot], slot);
    } else {
      // An empty slot uses up the one-card effects too, so they don't reach a card beyond the gap.
      ClearOneCardSustainedEffects();
    }
  }
  if (!IsDecided()) co_await MoveFrame(GetFrameObjectPos_End());
}

Routine PlayBoardManager::PlaySlot(Card& card, int slot) {
  // A sealed card, or one of a stunned side, skips PlayCard but still uses up the one-card
  // effects.
  if (isSeal || stunCharaID == card.controllerCharaID) {
    ClearOneCardSustainedEffects();
    Present({"SealParticle"});
  } else {
    PlayCard(card, card.controllerCharaID, slot);
    Present({"CardPlayParticle"});
  }
  if (std::exchange(isSummonCondition, false)) {
    co_await RealSeconds(kCutInSeconds);
    if (std::exchange(isDelayedCondition, false)) {
      // The strike runs beside the sequence, so the next slots go on meanwhile, and PlaySequence
      // waits for it at the end.
      delayedStrike = Animate().RealTime().Wait(kStrikeDelay).Call([this] {
        if (!battleManager->IsLeaving()) DelayedDamage(Card::CharaID_Player);
      });
    }
  }
  co_await Animate().Fade(card.canvasGroup, 0.5f, 0.3f);
}

bool PlayBoardManager::IsDecided() const {
  return characterManager->IsPlayerDefeated() || characterManager->IsEnemyDefeated();
}

bool PlayBoardManager::PlayCard(const Card& targetCard, int useCharaID, int boardIndex) {
  // Built before the one-card effects are cleared, so its constructor can still see what the card
  // before left behind.
  CardPlay play(*this, ActingSide(targetCard, useCharaID), useCharaID, boardIndex);
  ClearOneCardSustainedEffects();
  // A card that fails its conditions resolves nothing, yet the effects meant for it are already
  // gone.
  if (!MeetsForceConditions(targetCard)) return false;
  AimAt(play.target);
  ResolveCard(play, targetCard.effects);
  return true;
}

void PlayBoardManager::ClearOneTurnSustainedEffects() {
  ClearOneCardSustainedEffects();
  // Assigning a fresh value resets the whole base part at once, so a field added to OneTurnState
  // is covered as well.
  static_cast<OneTurnState&>(*this) = {};
  for (const char* cutIn : {"Summon_lo0000", "Summon_el0001"}) Visual(cutIn).SetActive(false);
  for (Node* eyeCatch : EyeCatchList) eyeCatch->SetActive(false);
}

void PlayBoardManager::ClearAllSustainedEffects() {
  ClearOneTurnSustainedEffects();
  characterManager->RecoverMaxHP_Player();
  static_cast<OneWaveState&>(*this) = {};
}

}  // namespace vm
