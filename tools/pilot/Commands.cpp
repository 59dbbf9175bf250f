// The line protocol: one function for each value of "do".
#include "engine/Engine.h"
#include "engine/Input.h"
#include "game/define/Definitions.h"
#include "pilot/BattleCommands.h"
#include "pilot/Pilot.h"
#include "pilot/Screen.h"
#include "platform/Clock.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

// Throws when the key is missing or holds something other than text, which Do reports as the
// command's error.
std::string TextAt(const Json& command, const char* key) { return command.at(key).get<std::string>(); }

// Gives a reference, so that the commands using it needn't check for a missing node themselves.
Node& NodeAt(const Json& command, const char* key) {
  Node* node = Screen::NodeAt(TextAt(command, key));
  if (!node) throw std::runtime_error("there is no node " + TextAt(command, key));
  return *node;
}

Input& TheInput() { return Engine::Get().GetInput(); }

Json DescribeAll(const NodeList& nodes) {
  Json list = Json::array();
  for (Node* node : nodes) list.push_back(Pilot::Describe(*node));
  return list;
}

void Wait(Pilot& pilot, const Json& command, Json&) { pilot.Wait(command.at("seconds")); }

// Unlike Wait, which runs frames for the whole time, this moves the clock in one step and runs a
// single frame: skipping an hour costs no more than skipping a second.
void Skip(Pilot& pilot, const Json& command, Json&) {
  Clock::Advance(command.at("seconds"));
  pilot.Frame();
}

void Look(Pilot&, const Json&, Json& answer) {
  answer["scene"] = Engine::Get().SceneName();
  answer["nodes"] = DescribeAll(Screen::Nodes());
}

// A field that is a list gives an array even when it holds one node; any other gives the node's
// description itself. Pilot::Field throws when it finds no node, so front() is valid.
void Field(Pilot& pilot, const Json& command, Json& answer) {
  bool isList = false;
  const Json nodes = DescribeAll(pilot.Field(TextAt(command, "component"), TextAt(command, "name"), &isList));
  answer["value"] = isList ? nodes : nodes.front();
}

void Tap(Pilot& pilot, const Json& command, Json&) { pilot.Tap(NodeAt(command, "node")); }

// FindButton returns only nodes that have a press point, so the point needs no check here. It is
// noted before the tap, whose frame may move the button or take it away.
void Press(Pilot& pilot, const Json& command, Json& answer) {
  Node* button = pilot.FindButton(TextAt(command, "button"));
  if (!button) throw std::runtime_error("nothing pressable calls or shows " + TextAt(command, "button"));
  const Vec2 at = *Screen::PressPoint(*button);
  answer["at"] = {at.x, at.y};
  pilot.Tap(*button);
}

// The node dragged must be pressable, but the target only lends its position.
void Drag(Pilot& pilot, const Json& command, Json&) {
  pilot.Drag(NodeAt(command, "node"), NodeAt(command, "to"));
}

// One pointer event at the given coordinates, without asking whether anything there can be
// pressed. As down and up are separate commands, a caller can hold the pointer down over other
// commands in between.
void RawPointer(Pilot& pilot, const Json& command, Json&) {
  static const std::map<std::string, void (Input::*)(Vec2)> kActions = {
      {"down", &Input::Down}, {"move", &Input::Move}, {"up", &Input::Up}};
  const auto action = kActions.find(TextAt(command, "action"));
  if (action == kActions.end()) throw std::runtime_error("the action must be down, move or up");
  (TheInput().*action->second)({command.at("at").at(0).get<float>(), command.at("at").at(1).get<float>()});
  pilot.Frame();
}

// The text goes in before the frame, so the game has had a frame to act on it by the time of the
// answer. Key does the same.
void Type(Pilot& pilot, const Json& command, Json&) {
  TheInput().Type(TextAt(command, "text"));
  pilot.Frame();
}

void Key(Pilot& pilot, const Json& command, Json&) {
  TheInput().Key(TextAt(command, "name"));
  pilot.Frame();
}

// Arguments may be left out for an operation that takes none. An operation without a result gives
// null, and then the answer has no "value" at all.
void Call(Pilot& pilot, const Json& command, Json& answer) {
  const Json value =
      pilot.Call(TextAt(command, "component"), TextAt(command, "op"), command.value("args", Json::array()));
  if (!value.is_null()) answer["value"] = value;
}

// Each value keeps the type that it is stored with, so a number comes out as a number and not as
// text. Without any preferences the answer still has an empty object.
void AllPrefs(Pilot&, const Json&, Json& answer) {
  Json& prefs = answer["prefs"] = Json::object();
  for (const auto& entry : Prefs::All())
    std::visit([&](const auto& value) { prefs[entry.first] = value; }, entry.second);
}

// Taking the events also clears them, so one is told only once, to the first command that asks.
void Events(Pilot& pilot, const Json&, Json& answer) { answer.update(pilot.TakeEvents()); }

// Sends the game away and back with no frame between, then runs one for whatever the return has
// set off.
void Background(Pilot& pilot, const Json&, Json&) {
  Engine::Get().SetPaused(true);
  Engine::Get().SetPaused(false);
  pilot.Frame();
}

void Shot(Pilot& pilot, const Json& command, Json&) { pilot.Shot(TextAt(command, "file")); }

// Describes a definition, so unlike the cards of a battle it has names but no node or side.
Json DescribeCard(const CardDataSO& card) {
  Json effects = Json::array();
  for (const CardEffectDefine& effect : card.effectList)
    effects.push_back(Json::array({InfoOf(effect.cardEffect).id, effect.value}));
  return {{"serialNum", card.serialNum},
          {"cardName_JP", card.cardName_JP},
          {"cardName_EN", card.cardName_EN},
          {"force", card.force},
          {"effects", effects}};
}

// Reads the definitions alone, so it needs no particular scene.
void AllDefinitions(Pilot&, const Json&, Json& answer) {
  const Definitions& definitions = Definitions::Get();
  for (const CardDataSO* card : definitions.allPlayerCardsList)
    answer["cards"].push_back(DescribeCard(*card));
  // An enemy is defined once and met at many strengths. The first stands for all.
  std::set<std::string> listed;
  for (const EnemyStatusSO& enemy : definitions.enemies) {
    if (!listed.insert(enemy.id).second) continue;
    answer["enemies"].push_back({{"enemyName_EN", enemy.enemyName_EN}, {"maxHP", enemy.maxHP}});
  }
  for (const StageMode& mode : StageModes()) {
    // The index starts from 0 again for each mode, so a stage is known only by its type and index
    // together.
    for (int index = 0; const StageSO& stage : definitions.Stages(mode.type)) {
      Json levels = Json::array();
      for (const StageLevelData& level : stage.stageLevels) levels.push_back(NameOf(level.stageLevel));
      answer["stages"].push_back(
          {{"type", NameOf(mode.type)}, {"stage", index++}, {"name_EN", stage.name_EN}, {"levels", levels}});
    }
  }
}

// Do finds its function here by the text of "do". A function adds its results to the answer, which
// already says ok, and throws to report a failure.
const std::map<std::string, void (*)(Pilot&, const Json& command, Json& answer)> kCommands = {
    {"wait", Wait},
    {"skip", Skip},
    {"look", Look},
    {"field", Field},
    {"tap", Tap},
    {"press", Press},
    {"drag", Drag},
    {"pointer", RawPointer},
    {"type", Type},
    {"key", Key},
    {"call", Call},
    {"prefs", AllPrefs},
    {"events", Events},
    {"background", Background},
    {"shot", Shot},
    {"definitions", AllDefinitions},
    {"start", BattleCommands::Start},
    {"duel", BattleCommands::Duel},
    {"battle", BattleCommands::Describe},
};

}  // namespace

// The try spans the whole function, so a command without "do" is answered too, and {"do":"fly"}
// gives ok false with "unknown command fly". What a command had put in its answer before it threw
// is dropped, but what it had done to the game stays done.
Json Pilot::Do(const Json& command) try {
  const auto found = kCommands.find(TextAt(command, "do"));
  if (found == kCommands.end()) throw std::runtime_error("unknown command " + TextAt(command, "do"));
  Json answer{{"ok", true}};
  found->second(*this, command, answer);
  return answer;
} catch (const std::exception& error) {
  return {{"ok", false}, {"error", error.what()}};
}

}  // namespace vm
