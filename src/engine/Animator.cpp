/*
 * Keeps one tween, completed before a trigger or a new idle clip replaces it.
 */
#include "engine/Animator.h"

#include "engine/art/Theme.h"

namespace vm {

Animator::Animator() {
  if (!idle.empty()) Theme::Get().ClipNamed(idle, Settings().place);
}

void Animator::SetTrigger(const std::string& clip) {
  playing.Complete();
  // When the clip ends, OnEnable starts the idle one, or nothing if `idle` is empty.
  playing = Animate().Play(node, clip).Call([this] { OnEnable(); });
}

void Animator::SetIdle(const std::string& clip) {
  playing.Complete();
  idle = clip;
  if (node.Shown()) OnEnable();
}

void Animator::OnEnable() {
  if (!idle.empty()) playing = Animate().Play(node, idle);
}

void Animator::OnDisable() { playing.Complete(); }

}  // namespace vm
