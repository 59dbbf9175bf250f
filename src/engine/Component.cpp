/*
 * Ties each component to the node being built and to the engine's lists. SceneBuilder::Current()
 * supplies the node, type, settings and open refs, so components can only be constructed during a
 * build. Afterwards SetShown drives Awake, OnEnable and OnDisable, and queues the component for
 * its start.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneLibrary.h"
#include "platform/Format.h"

namespace vm {

Component* FindComponent(std::string_view typeName, bool (*passes)(Component*)) {
  const Engine& engine = Engine::Get();
  if (!typeName.empty()) {
    const auto named = engine.Instances(typeName);
    return named.empty() ? nullptr : named.front();
  }
  // Only the first instance of each type is tested, and its answer stands for the others.
  for (const auto& ofOneType : engine.AllInstances()) {
    if (!ofOneType.empty() && passes(ofOneType.front())) return ofOneType.front();
  }
  return nullptr;
}

Prefab::Prefab(std::string_view name) : blueprint(&Engine::Get().Library().Template(name)) {}

Node& Prefab::Instantiate(Node& parent) const { return SceneBuilder::Build(*blueprint, parent, true); }

Component::Component() : node(SceneBuilder::Current().node), type(SceneBuilder::Current().type) {
  Engine::Get().instances[type.index].push_back(this);
}

Component::~Component() { std::erase(Engine::Get().instances[type.index], this); }

Attributes& Component::Settings() { return SceneBuilder::Current().settings; }

void Component::Fail(std::string_view problem) const {
  node.Origin()->place.Fail(Format("{0}: {1}", type.name, problem));
}

void Component::FailWrongKind(const Node& target, std::string_view name) {
  target.Origin()->place.Fail(Format("this is not the kind of thing that '{0}' needs", name));
}

NodeList Component::Claim(std::string_view name, Arity arity) {
  NodeList found;
  for (SceneBuilder::OpenRef& open : SceneBuilder::Current().refs) {
    // A ref without an owner suits any component type; one with an owner suits only the type of
    // that name.
    if (open.ref->member != name || !(open.ref->owner.empty() || open.ref->owner == type.name)) continue;
    open.claimed = true;
    found.push_back(open.node);
    fields.push_back({open.ref->member, open.node, arity == Arity::Many});
  }
  // Fail doesn't return, so Ref can take the front of the list unchecked.
  if (found.empty() && arity == Arity::One) Fail(Format("nothing says ref=\"{0}\"", name));
  if (found.size() > 1 && arity != Arity::Many) Fail(Format("several nodes say ref=\"{0}\"", name));
  return found;
}

void Component::WantFrames(bool wanted) {
  auto& updating = Engine::Get().updating;
  const auto found = std::ranges::find(updating, Handle(this));
  if (wanted && found == updating.end()) updating.emplace_back(this);
  // Empties the slot instead of erasing it, so the other handles keep their positions.
  if (!wanted && found != updating.end()) *found = {};
}

void Component::SetShown(bool value) {
  if (std::exchange(shown, value) == value) return;
  if (!value) return OnDisable();
  if (!started) Engine::Get().starting.emplace_back(this);
  if (!std::exchange(awake, true)) Awake();
  // Awake may have hidden the node again; OnDisable has then run already, and OnEnable must not
  // follow it.
  if (shown) OnEnable();
}

}  // namespace vm
