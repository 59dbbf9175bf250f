/*
 * Plays a battle by looking at the game at short intervals and answering what it finds, until the
 * scene changes. PlayBattle decides at each glance; on the player's turn it leaves the cards to
 * LayCards, which a subclass may replace, and then presses Play. Each wait has a limit and throws
 * when it runs out, so a stuck game ends the test.
 */
#include "support/Player.h"

#include "engine/Engine.h"
#include "game/battle/FieldManager.h"
#include "game/battle/Reward.h"

namespace vm {
namespace {

constexpr double kGlance = 0.25;
// At 0.25 seconds each, 5000 seconds of waiting.
constexpr int kPatience = 20000;  // Glances.

bool IsShown(std::string_view component) {
  const auto* found = Find<Component>(component);
  return found && found->node.Shown();
}

bool IsMyTurn() {
  const auto* field = Find<FieldManager>();
  return field && field->IsReady();
}

}  // namespace

Player::Outcome Player::PlayBattle() {
  // Gives the scene up to five seconds to load.
  for (int glance = 0; glance < 20 && Engine::Get().SceneName() != "Battle"; ++glance) pilot.Wait(kGlance);
  if (Engine::Get().SceneName() != "Battle") throw std::runtime_error("no battle has started");
  // Stands unless a glance sees the stage cleared.
  Outcome outcome = Outcome::Defeat;
  for (int glance = 0; Engine::Get().SceneName() == "Battle"; ++glance) {
    if (glance > kPatience) throw std::runtime_error("the battle doesn't end: " + State().dump());
    if (IsShown("StageClear")) {
      outcome = Outcome::Victory;
    } else if (IsShown("GameOver")) {
      PressIfThere("GameOver.GoTitleScene");
    } else if (Find<Reward>()->IsChoosing()) {
      PressIfThere("Button_All_Decide");
    } else if (IsMyTurn() && pilot.FindButton("CardPlayButton")) {
      while (PressIfThere("BattleTutorial.Next") || PressIfThere("BattleTutorial.Close")) continue;
      LayCards();
      PressPlay();
    }
    pilot.Wait(kGlance);
  }
  return outcome;
}

Json Player::AwaitTurn() {
  // The last three end the wait because no turn may follow them.
  for (int glance = 0; !IsMyTurn() && !IsShown("Reward") && !IsShown("GameOver") && !IsShown("StageClear");
       ++glance) {
    if (glance > kPatience) throw std::runtime_error("the turn doesn't come: " + State().dump());
    pilot.Wait(kGlance);
  }
  return State();
}

void Player::FillSlots() {
  for (int slot = 0; slot < FieldManager::kSlots; ++slot) {
    // Read afresh for each slot, since the last drag may have changed the hand and its node paths.
    const Json state = AwaitTurn();
    if (state["board"][slot].is_null() && !state["hand"].empty())
      Drag(state["hand"][0], state["slots"][slot]);
  }
}

void Player::Drag(const Json& card, const Json& to) {
  Do({{"do", "drag"}, {"node", card.at("node")}, {"to", to}});
  // Lets the card settle before the state is read again.
  pilot.Wait(0.45);
}

void Player::PressPlay() { Do({{"do", "tap"}, {"node", State()["play"]}}); }

Json Player::Do(const Json& command) {
  Json answer = pilot.Do(command);
  if (answer["ok"] != true) throw std::runtime_error(command.dump() + ": " + answer.dump());
  return answer;
}

bool Player::PressIfThere(std::string_view call) {
  Node* button = pilot.FindButton(call);
  if (button) pilot.Tap(*button);
  return button != nullptr;
}

}  // namespace vm
