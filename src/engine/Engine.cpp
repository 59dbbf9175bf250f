/*
 * Runs the game one frame at a time: clock and scheduler advance, input is handled, components
 * start and update, then a waiting scene switch and the detaching of doomed nodes follow. Queued
 * actions are swapped out of their list before they run, so what they queue in turn waits for a
 * later pass. Scenes hang side by side under one root, the current one beneath the lasting ones.
 */
#include "engine/Engine.h"

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/time/Scheduler.h"
#include "platform/Clock.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr double kStillScreenFrame = 0.25;

Engine* current = nullptr;

void RunAll(const std::vector<std::function<void()>>& actions) {
  for (const auto& action : actions) action();
}

}  // namespace

Engine::Engine(SceneLibrary& library, Audio& audio)
    : library(library),
      audio(audio),
      scheduler(std::make_unique<Scheduler>()),
      instances(library.Types().Count()),
      root(std::make_unique<Node>()) {
  current = this;
  root->clips = true;
  input = std::make_unique<Input>(*root);
}

Engine::~Engine() {
  TellAll([](Component& component) { component.OnApplicationQuit(); });
  // The scene goes first: its components may still use the lasting ones.
  if (scene) scene->Detach();
  // The scheduler and `current` outlast the tree, so components destroyed with it can still reach
  // both.
  root.reset();
  scheduler.reset();
  current = nullptr;
}

Engine& Engine::Get() { return *current; }

void Engine::AddLastingScene(std::string_view name) {
  SceneBuilder::Build(library.Scene(name), *root, false);
  StartComponents();
}

void Engine::LoadScene(std::string name, std::function<void()> then) {
  // Nothing loads yet. Of two calls in one frame the later name wins, but both callbacks run.
  nextScene = std::move(name);
  if (then) afterLoad.push_back(std::move(then));
}

void Engine::SwitchScene() {
  input->Cancel();
  if (scene) scene->Detach();
  // Both requests are emptied before building, so a LoadScene from a new component's Start is kept
  // for the next frame's end.
  sceneName = std::exchange(nextScene, {});
  const auto waiting = std::exchange(afterLoad, {});
  scene = &SceneBuilder::Build(library.Scene(sceneName), *root, false);
  scene->SetSiblingIndex(0);
  StartComponents();
  RunAll(waiting);
}

void Engine::Frame(double seconds, const std::function<void()>& handleInput) {
  Clock::Advance(seconds);
  deltaTime = static_cast<float>(seconds) * scheduler->timeScale;
  // Taken before anything runs: an action that asks for the next frame during this one must not
  // run until then.
  const auto waitingForFrame = std::exchange(scheduler->nextFrame, {});
  StartComponents();
  scheduler->Advance(seconds);
  if (handleInput) handleInput();
  StartComponents();
  UpdateComponents();
  RunAll(waitingForFrame);
  RunAll(std::exchange(scheduler->endOfFrame, {}));
  if (!nextScene.empty()) SwitchScene();
  scheduler->Advance(0);
  StartComponents();
  RemoveDestroyed();
  scheduler->Sweep();
  Prefs::CommitIfFlushed();
}

void Engine::StartComponents() {
  while (!starting.empty()) {
    // Start may queue further components, hence the outer loop. A hidden one leaves the list with
    // `started` still false.
    for (const auto& component : std::exchange(starting, {})) {
      if (component && component->shown && !std::exchange(component->started, true)) component->Start();
    }
  }
}

void Engine::UpdateComponents() {
  std::erase(updating, Handle<Component>());
  // An index stays good when Update adds to the list, and a shown component added that way is
  // updated in this same pass.
  for (size_t i = 0; i < updating.size(); ++i) {
    if (Component* component = updating[i].Get(); component && component->shown) component->Update();
  }
}

void Engine::RemoveDestroyed() {
  for (const auto& node : std::exchange(doomed, {})) {
    if (node) node->Detach();
  }
}

double Engine::SecondsUntilDue() const {
  if (!nextScene.empty() || input->IsDown()) return 0;
  const bool watched = std::ranges::any_of(updating, [](const auto& one) { return one && one->shown; });
  // With a timer due in 0.6 s the answer is 0.25 while a shown component updates, else 0.6; one
  // second is the most.
  return std::min(scheduler->SecondsUntilDue(), watched ? kStillScreenFrame : 4 * kStillScreenFrame);
}

float Engine::TimeScale() const { return scheduler->timeScale; }

void Engine::SetTimeScale(float scale) { scheduler->timeScale = scale; }

void Engine::SetPaused(bool paused) {
  input->Cancel();
  audio.SetSuspended(paused);
  TellAll([paused](Component& component) { component.OnApplicationPause(paused); });
  Prefs::Flush();
  Prefs::CommitIfFlushed();
}

void Engine::TellAll(const std::function<void(Component&)>& tell) {
  for (const auto& ofOneType : std::vector(instances)) {
    for (Component* component : ofOneType) {
      if (component->awake) tell(*component);
    }
  }
}

std::span<Component* const> Engine::Instances(std::string_view typeName) const {
  // The span looks into the engine's own list, so don't keep it while components come or go.
  const ComponentType* type = library.Types().Find(typeName);
  return type ? instances[type->index] : std::span<Component* const>();
}

}  // namespace vm
