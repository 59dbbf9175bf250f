#pragma once

#include <span>
#include <string>

#include "engine/Node.h"
#include "engine/time/Routine.h"

namespace vm {

class Audio;
class Input;
class SceneLibrary;
class Scheduler;

/// One run of the game: the tree of nodes and the frames that move it. It needs no display and no sound
/// device. As an `Object` it owns whatever must outlive a scene.
class Engine : public Object {
 public:
  Engine(SceneLibrary& library, Audio& audio);
  ~Engine() override;
  static Engine& Get();

  /// Adds a scene that lies over all others and is never unloaded.
  void AddLastingScene(std::string_view name);
  /// Replaces the scene at this frame's end, and calls `then` once the new one has started.
  void LoadScene(std::string name, std::function<void()> then = {});
  const std::string& SceneName() const { return sceneName; }
  Node& Root() { return *root; }

  /// Lets `seconds` pass, then handles `input`, and commits the save if the frame asked for that.
  void Frame(double seconds, const std::function<void()>& input = {});
  /// How long the caller may sleep before the next frame, if no input comes.
  double SecondsUntilDue() const;
  /// This frame's length in scaled time.
  float DeltaTime() const { return deltaTime; }
  float TimeScale() const;
  void SetTimeScale(float scale);

  void SetPaused(bool paused);
  void Quit() { quitting = true; }
  bool Quitting() const { return quitting; }

  Scheduler& Time() { return *scheduler; }
  Input& GetInput() { return *input; }
  Audio& GetAudio() { return audio; }
  SceneLibrary& Library() { return library; }

  /// The living components of one type, oldest first.
  std::span<Component* const> Instances(std::string_view typeName) const;
  const std::vector<std::vector<Component*>>& AllInstances() const { return instances; }
  int NextSerial() { return ++serial; }

 private:
  friend class Component;
  friend class Node;

  void StartComponents();
  void UpdateComponents();
  void RemoveDestroyed();
  void SwitchScene();
  void TellAll(const std::function<void(Component&)>& tell);

  SceneLibrary& library;
  Audio& audio;
  std::unique_ptr<Scheduler> scheduler;
  std::unique_ptr<Input> input;
  std::vector<std::vector<Component*>> instances;  // By type.
  std::vector<Handle<Component>> starting, updating;
  std::vector<Handle<Node>> doomed;
  std::unique_ptr<Node> root;
  Handle<Node> scene;
  std::string sceneName, nextScene;
  std::vector<std::function<void()>> afterLoad;
  float deltaTime = 0;
  int serial = 0;
  bool quitting = false;
};

}  // namespace vm
