#pragma once

#include "support/GameTest.h"
#include "support/Player.h"

namespace vm {

/// Sets up battles through the pilot.
class BattleTest : public GameTest {
 protected:
  static Json CardOf(int force, const std::vector<std::pair<std::string, int>>& effects,
                     int serialNum = 9001) {
    Json list = Json::array();
    for (const auto& [effect, value] : effects) list.push_back(Json::array({effect, value}));
    return {{"serialNum", serialNum}, {"force", force}, {"effects", list}};
  }
  static Json Copies(size_t count, const Json& card) { return Json(count, card); }
  static Json Row(Json a, Json b = {}, Json c = {}, Json d = {}) { return Json::array({a, b, c, d}); }

  /// Each gives the state at the first turn. Without a running game, they launch one past the lessons.
  Json Duel(const Json& deck, int maxHP, const std::vector<Json>& rows = {}) {
    return Begin({{"do", "duel"}, {"deck", deck}, {"enemy", {{"maxHP", maxHP}, {"rows", rows}}}});
  }
  Json Start(std::string_view type, int stage, std::string_view level = "Easy") {
    return Begin({{"do", "start"}, {"type", type}, {"stage", stage}, {"level", level}});
  }

  Player Me() { return Player(*pilot); }
  /// Drags a card of the hand to a slot.
  Json Lay(int handIndex, int slot) {
    const Json state = Me().State();
    Me().Drag(state["hand"][handIndex], state["slots"][slot]);
    return Me().State();
  }
  Json PlayTurn() {
    Me().PressPlay();
    return Me().AwaitTurn();
  }
  /// Ends the wave with one side (0 the player, 1 the enemy) struck down.
  Json StrikeDown(int side) {
    Call("CharacterManager", "ChangeStatus_NowHP", Json::array({side, -1000000}));
    return PlayTurn();
  }

 private:
  Json Begin(const Json& command) {
    if (!pilot) Launch({{"Tutorial", 2}});
    Do(command);
    return Me().AwaitTurn();
  }
};

}  // namespace vm
