#pragma once

#include <array>

#include "game/ui/Card.h"

namespace vm {

class BattleManager;

/// Lets the cards of the four slots act, from left to right.
class PlayBoardManager : public Component {
 public:
  using BoardCards = std::array<Card*, 4>;

  void Init(BattleManager& owner) { battleManager = &owner; }
  void BoardCardsPlay(BoardCards boardCards) { Run(Resolve(boardCards)); }
  void ClearAllSustainedEffects() {}
  Vec2 GetPlayZonePos(int areaID) const { return boardCardZones.at(areaID)->node.Position(); }

 private:
  Routine Resolve(BoardCards boardCards);
  void PlayCard(const Card& card);

  BattleManager* battleManager = nullptr;
  std::vector<CardZone*> boardCardZones = Refs<CardZone>("boardCardZones");
};

}  // namespace vm
