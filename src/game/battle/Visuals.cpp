/*
 * Starts and stops the particles and cut-ins of the stage by node. A cut-in builds its nodes from
 * a template once, then replays its clips on them.
 */
#include "game/battle/Visuals.h"

#include "engine/art/Theme.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/Text.h"

namespace vm {
namespace {

// Takes the order as a member pointer, so that starting and stopping share one walk through the
// whole subtree.
void TellParticles(Node& node, void (Particles::*order)()) {
  if (auto* particles = dynamic_cast<Particles*>(&node)) (particles->*order)();
  for (const auto& child : node.GetChildren()) TellParticles(*child, order);
}

}  // namespace

void PlayVisual(Node& visual) {
  if (auto* cutIn = visual.GetComponent<CutIn>()) cutIn->Play();
  TellParticles(visual, &Particles::Play);
}

void StopParticles(Node& visual) { TellParticles(visual, &Particles::Stop); }

CutIn::CutIn() : tint(Theme::Get().ReadColor(Settings(), "tint")) {}

void CutIn::Play() {
  if (!body) Build();
  node.SetActive(true);
  body->SetActive(true);
  // Drops the earlier run's last step too, which would otherwise hide the body in the middle of
  // the new one.
  playing.Kill();
  playing = realTime ? Animate().RealTime() : Animate();
  playing.Play(*body, look).Join().Play(node.Child("figure"), look + "-figure");
  playing.Call([this] { body->SetActive(false); });
}

void CutIn::Build() {
  body = &Prefab(look).Instantiate(node);
  node.Child<Image>("figure").SetSprite(figure);
  node.Child<Text>("caption").SetText(caption);
  for (const char* part : {"band", "light"}) node.Child<Image>(part).color = tint;
}

}  // namespace vm
