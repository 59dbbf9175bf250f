#pragma once

#include <variant>

#include "engine/Component.h"
#include "game/services/SoundManager.h"

namespace vm {

/// Starts every particle system of a node and under it, or the node's cut-in.
void PlayVisual(Node& visual);
void StopParticles(Node& visual);

/// A sound, or a particle effect or cut-in by its name in the scene, and the seconds until it is due.
struct Cue {
  Cue(SEName sound, float delay = 0) : what(sound), delay(delay) {}
  Cue(const char* visual, float delay = 0) : what(visual), delay(delay) {}

  std::variant<SEName, const char*> what;
  float delay;
};
using Cues = std::vector<Cue>;

/// A figure that sweeps over the stage and fades. Its nodes are made when it first plays.
class CutIn : public Component {
 public:
  CutIn();
  void Play();

 private:
  void Build();

  std::string look = Settings().String("look");  // Its template, and the start of its clips' names.
  std::string figure = Settings().String("figure"), caption = Settings().String("text");
  Color tint;
  bool realTime = Settings().Flag("real-time", false);
  Node* body = nullptr;
  Tween playing;
};

}  // namespace vm
