/*
 * Drives a headless game from code: finds its nodes and components, gives them input and calls,
 * runs frames and gathers what the game does as events. The constructor sets the log's listener,
 * makes the game, writes the preferences and sets the other listeners before it starts the game,
 * so that the start is recorded too. The listeners all write into one JSON object, which
 * TakeEvents hands over and empties. Tap, Drag and Call end with a frame, so their effects can
 * show in the next description.
 */
#include "pilot/Pilot.h"

#include "app/Game.h"
#include "engine/Input.h"
#include "engine/display/Capture.h"
#include "engine/scene/Blueprint.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "pilot/Screen.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/NotificationService.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr int kDragMoves = 4;

// All four kinds are there even when empty, so a reader finds each list without checking for it.
Json NoEvents() {
  return {{"log", Json::array()},
          {"sounds", Json::array()},
          {"analytics", Json::array()},
          {"notifications", Json::array()}};
}

// The JSON type picks the stored type: 3 becomes an int, 3.0 a float. Anything else is read as
// text, so a boolean or a null throws.
void WritePrefs(const Json& prefs) {
  for (const auto& [key, value] : prefs.items()) {
    if (value.is_number_integer()) {
      Prefs::SetInt(key, value.get<int>());
    } else if (value.is_number_float()) {
      Prefs::SetFloat(key, value.get<float>());
    } else {
      Prefs::SetString(key, value.get<std::string>());
    }
  }
  Prefs::Flush();
  Prefs::CommitIfFlushed();
}

// As in WritePrefs, 2 and 2.0 become different types. A null, a list or an object passes none of
// the tests, and the last line throws for it.
Value ToValue(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_integer()) return json.get<int>();
  if (json.is_number_float()) return json.get<float>();
  return json.get<std::string>();
}

// An empty value, as from an operation that returns nothing, becomes null.
Json ToJson(const Value& value) {
  return std::visit(
      []<class T>(const T& held) -> Json {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else {
          return held;
        }
      },
      value);
}

/// Of several with one name, the first that is shown.
Component& ComponentNamed(std::string_view name) {
  // Being shown counts before the number of fields: a shown component with 2 beats a hidden one
  // with 9, and a shown one with 5 beats both. Among equals the first wins.
  const auto all = Engine::Get().Instances(name);
  if (all.empty()) throw std::runtime_error(Format("there is no {0} in the scene", name));
  // The fullest of those shown: the job in the middle of the ring, not its bare neighbour.
  return **std::ranges::max_element(
      all, {}, [](Component* one) { return std::pair(one->node.Shown(), one->Fields().size()); });
}

Vec2 PressPointOf(Node& node) {
  const auto point = Screen::PressPoint(node);
  if (!point) throw std::runtime_error(Screen::PathOf(node) + " is not pressable");
  return *point;
}

// Whether a click on the node makes the wanted call, given as "Buy" or, with its owner, as
// "Shop.Buy". The bare member matches whoever owns it.
bool Calls(const Node& node, std::string_view wanted) {
  return std::ranges::any_of(node.Origin()->click, [&](const Call& call) {
    const auto& [owner, member] = call.target;
    if (wanted == member) return true;
    if (!wanted.ends_with("." + member)) return false;
    const std::string_view wantedOwner = wanted.substr(0, wanted.find('.'));
    if (!owner.empty()) return owner == wantedOwner;
    // A call that names no owner belongs to the nearest node, from the button itself upwards, that
    // has such an operation. The wanted owner must then be among that node's components.
    const Node* above = &node;
    while (above && !FindOperation(*above, member)) above = above->Parent();
    return above && std::ranges::any_of(above->Components(),
                                        [&](const auto& one) { return one->Type().name == wantedOwner; });
  });
}

// The text must match in full. Hidden children are passed over, and so are those that take presses
// themselves, so a panel doesn't count as showing the label of a button inside it.
bool Shows(const Node& node, std::string_view text) {
  if (const auto* own = dynamic_cast<const Text*>(&node)) return own->GetText() == text;
  return std::ranges::any_of(node.GetChildren(), [&](const auto& child) {
    return child->Active() && !child->takesPresses && Shows(*child, text);
  });
}

}  // namespace

Pilot::Pilot(DeviceOptions options, const Json& prefs) : events(NoEvents()) {
  options.headless = true;
  // A fixed start unless the caller sets one, so that what the game shows doesn't hang on the
  // machine's date.
  if (options.manualClock.empty()) options.manualClock = "2026-03-01T09:00:00";
  Log::SetListener([this](Log::Level level, std::string_view text) {
    // Indexed by the level's number, so the names must keep the order of Log::Level.
    constexpr const char* kLevels[] = {"info", "warning", "error"};
    events["log"].push_back({{"level", kLevels[static_cast<int>(level)]}, {"text", text}});
  });
  // A constructor that throws gets no destructor call, so the listener, which holds this object,
  // has to be removed here.
  try {
    game = std::make_unique<Game>(std::move(options));
    WritePrefs(prefs);
    Listen();
    game->Start();
    Frame();
  } catch (...) {
    Log::SetListener({});
    throw;
  }
}

// The game goes first, so what it logs while closing still has a listener. Then the listener goes,
// as it would otherwise point to an object that is gone.
Pilot::~Pilot() {
  game.reset();
  Log::SetListener({});
}

// Called once the game exists and before it starts. The listeners hold this object, so it must
// stay at its address while the game lives.
void Pilot::Listen() {
  game->audio.onPlayed = [this](std::string_view name) { events["sounds"].push_back(name); };
  Analytics::Current().listener = [this](const AnalyticsEvent& event) {
    events["analytics"].push_back(Json::parse(event.Json()));
  };
  // The time is told as whole seconds from now on the game's clock: 89.6 becomes 90.
  game->device.Single<NotificationService>().listener = [this](const Notification& notice) {
    events["notifications"].push_back(
        {{"id", notice.id},
         {"channel", notice.channel},
         {"title", notice.title},
         {"text", notice.text},
         {"seconds", std::llround(notice.fireTime.SecondsSince(Clock::UtcNow()))}});
  };
}

Json Pilot::TakeEvents() { return std::exchange(events, NoEvents()); }

void Pilot::Frame() { game->engine.Frame(kFrame); }

// Rounds to the nearest number of frames but runs at least one, so 2.4 frames' worth runs 2 and a
// wait of 0 runs 1.
void Pilot::Wait(double seconds) {
  for (auto frames = std::max(1LL, std::llround(seconds / kFrame)); frames > 0; --frames) Frame();
}

// The point is found before any input, so a node that can't be pressed throws without leaving the
// pointer down.
void Pilot::Tap(Node& node) {
  const Vec2 point = PressPointOf(node);
  game->engine.GetInput().Down(point);
  game->engine.GetInput().Up(point);
  Frame();
}

// Passes through a quarter, a half and three quarters of the way to the end, with a frame after
// each move so that the game can follow. From x 0 to 100 that is 25, 50, 75 and 100. The end is
// fixed at the start, so a target that moves meanwhile isn't chased.
void Pilot::Drag(Node& from, Node& to) {
  Input& input = game->engine.GetInput();
  const Vec2 start = PressPointOf(from), end = to.Position();
  input.Down(start);
  for (int move = 1; move <= kDragMoves; ++move) {
    input.Move(Mix(start, end, static_cast<float>(move) / kDragMoves));
    Frame();
  }
  input.Up(end);
  Frame();
}

Json Pilot::Call(std::string_view component, std::string_view operation, const Json& arguments) {
  Component& named = ComponentNamed(component);
  const BoundOperation found = FindOperation(named.node, operation, &named);
  if (!found) throw std::runtime_error(Format("{0} has no operation {1}", component, operation));
  // Checked before the call, so the operation never gets a list of the wrong length.
  if (arguments.size() != found.operation->arity) {
    throw std::runtime_error(Format("{0} takes {1} arguments", operation, found.operation->arity));
  }
  std::vector<Value> values;
  for (const Json& argument : arguments) values.push_back(ToValue(argument));
  const Value result = found.operation->call(*found.component, values);
  Frame();
  return ToJson(result);
}

// Searches all components on the named one's node, in order, and stops at the first that yields a
// node. A list shows up as several fields of one name, which are gathered together; those that
// point at nothing are left out. The result is never empty, which callers rely on when they take
// its front.
NodeList Pilot::Field(std::string_view component, std::string_view name, bool* isList) {
  NodeList nodes;
  for (const auto& part : ComponentNamed(component).node.Components()) {
    for (const Component::Field& field : part->Fields()) {
      if (field.name != name) continue;
      if (Component* linked = field.linked ? field.linked() : nullptr) nodes.push_back(&linked->node);
      if (field.node) nodes.push_back(field.node);
      if (isList) *isList = field.inList;
    }
    if (!nodes.empty()) return nodes;
  }
  throw std::runtime_error(Format("{0} has no field {1}", component, name));
}

// Passes over buttons that match but can't be pressed now, so a covered one doesn't hide a usable
// one further on. Returns null when none is left.
Node* Pilot::FindButton(std::string_view callOrText) {
  for (Node* node : Screen::Nodes()) {
    if (!node->takesPresses || !(Calls(*node, callOrText) || Shows(*node, callOrText))) continue;
    if (dynamic_cast<Button*>(node) && Screen::PressPoint(*node)) return node;
  }
  return nullptr;
}

void Pilot::Shot(const std::filesystem::path& file) {
  // Made at the first shot and kept for later ones, so a run without shots never makes one.
  if (!capture) capture = std::make_unique<ScreenCapture>();
  if (!capture->Save(game->engine.Root(), file)) throw std::runtime_error("cannot write " + file.string());
}

Json Pilot::Describe(Node& node) {
  const Rect rect = node.CanvasRect();
  // The keys here are there for any node, with "overflows" false unless a text says otherwise.
  // "text" and "lines" come only with a text, and "sprite" only with an image.
  Json description{{"path", Screen::PathOf(node)},
                   {"shown", node.Shown()},
                   {"rect", {rect.x, rect.y, rect.w, rect.h}},
                   {"interactable", node.Interactable()},
                   {"pressable", Screen::PressPoint(node).has_value()},
                   {"overflows", false}};
  if (auto* text = dynamic_cast<Text*>(&node)) {
    description["text"] = text->GetText();
    description["overflows"] = text->Overflows();
    description["lines"] = text->Lines();
  }
  if (auto* image = dynamic_cast<Image*>(&node)) description["sprite"] = image->Sprite();
  return description;
}

}  // namespace vm
