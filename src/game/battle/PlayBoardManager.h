#pragma once

#include <map>

#include "game/battle/BoardState.h"
#include "game/battle/Visuals.h"
#include "game/ui/EffectExplainDisplay.h"

namespace vm {

class BattleManager;
class CharacterManager;
class FieldManager;

/// Lets the cards of the four slots act, from left to right. What they do is in `effects/`.
class PlayBoardManager : public Component, public BoardState, public BattleCounts {
 public:
  static constexpr int PlayBoardCardNum = 4;
  static constexpr float FrameObjPosition_FixX = 220;  // From the outer slots to beyond the screen's edge.
  using BoardCards = std::array<Card*, PlayBoardCardNum>;

  PlayBoardManager();

  // The turn: PlayBoardManager.cpp.
  void Init(BattleManager& owner);
  void BoardCardsPlay(BoardCards boardCards) { Run(PlaySequence(boardCards)); }
  bool IsPlayingCards() const { return playing; }
  /// False when the card's force doesn't meet one of its conditions.
  bool PlayCard(const Card& targetCard, int useCharaID, int boardIndex);
  void ClearOneCardSustainedEffects() { static_cast<OneCardState&>(*this) = {}; }
  void ClearOneTurnSustainedEffects();
  void ClearAllSustainedEffects();
  int WeaponCount(int charaID) const override { return weaponCount.at(charaID); }
  int HealCount(int charaID) const override { return healCount.at(charaID); }

  Vec2 GetPlayZonePos(int areaID) const { return cardZonesTrs.at(areaID)->Position(); }
  Vec2 GetFrameObjectPos_Start() const { return GetPlayZonePos(0) - Vec2{FrameObjPosition_FixX, 0}; }
  Vec2 GetFrameObjectPos_End() const {
    return GetPlayZonePos(PlayBoardCardNum - 1) + Vec2{FrameObjPosition_FixX, 0};
  }

  // Summons after their cast: effects/StandingSummons.cpp.
  void SummonAddCheck(int useCharaID);
  void CheckSummonEffects(int useCharaID);
  void DelayedDamage(int useCharaID);

  // Sights and sounds: BoardVisuals.cpp.
  void InitEffects();
  void Present(const Cues& cues);
  void PlayEffectWithDelay(std::string_view effect, float delay);
  void PlayRandomFireworks();
  void HandleFireworksFinishEffect(int useCharaID);
  Routine WaitForEffect(float duration);

  OPERATIONS(Component, IsPlayingCards, ClearOneCardSustainedEffects, ClearOneTurnSustainedEffects,
             ClearAllSustainedEffects, WeaponCount, HealCount, SummonAddCheck, CheckSummonEffects,
             DelayedDamage, InitEffects, PlayEffectWithDelay, PlayRandomFireworks,
             HandleFireworksFinishEffect, WaitForEffect);

  Link<FieldManager> fieldManager;
  Link<CharacterManager> characterManager;

 private:
  Routine PlaySequence(BoardCards boardCards);
  Routine PlaySlots(BoardCards boardCards);
  Routine PlaySlot(Card& card, int slot);
  Tween MoveFrame(Vec2 to) { return Animate().Move(playingCardFrameTrs, to, 0.3f, Ease::OutQuart); }
  bool IsDecided() const;

  void BindVisuals();
  Node& Visual(std::string_view name) const { return *visuals.at(name); }
  void HideCutIns();
  /// Moves the effects that either side can cause onto this one.
  void AimAt(int side);

  Link<BattleManager> battleManager;
  std::vector<CardZone*> boardCardZones = Refs<CardZone>("boardCardZones");
  NodeList cardZonesTrs = Refs("cardZonesTrs");
  Node& playingCardFrameTrs = Ref("playingCardFrameTrs");
  Node &effectPanel = Ref("effectPanel"), &aimedEffects = Ref("aimedEffects");
  Node& playerEffects = Ref("playerEffects");
  NodeList fireworksArray = Refs("fireworksArray"), fireEndArray = Refs("fireEndArray");
  NodeList EyeCatchList = Refs("EyeCatchList");
  std::map<std::string_view, Node*> visuals;
  Tween delayedStrike;
  bool playing = false;
};

}  // namespace vm
