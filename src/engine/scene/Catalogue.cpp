/*
 * Registers component types by name and looks up the operations they offer. The engine's own
 * Animator is added first, and later registrations go through NewType, which refuses a name
 * already taken.
 */
#include "engine/scene/Catalogue.h"

#include "engine/Animator.h"

namespace vm {
namespace {

BoundOperation OperationOf(Component& component, std::string_view name) {
  const auto& operations = component.Type().operations;
  const auto found = operations.find(name);
  return found == operations.end() ? BoundOperation{} : BoundOperation{&component, &found->second};
}

}  // namespace

Catalogue::Catalogue() { Add<Animator>("Animator"); }

ComponentType& Catalogue::NewType(std::string_view name) {
  const auto [place, added] = types.try_emplace(std::string(name));
  if (!added) throw std::logic_error("two component types are named " + place->first);
  place->second.name = name;
  // The new entry is already counted, so indices run 0, 1, 2 in order of registration.
  place->second.index = types.size() - 1;
  return place->second;
}

const ComponentType* Catalogue::Find(std::string_view name) const {
  const auto found = types.find(name);
  return found == types.end() ? nullptr : &found->second;
}

BoundOperation FindOperation(const Node& node, std::string_view name, Component* preferred) {
  // The preferred component answers first; after it, the first component in the node's order that
  // knows the name wins.
  BoundOperation found = preferred ? OperationOf(*preferred, name) : BoundOperation{};
  for (const auto& component : node.Components()) {
    if (!found) found = OperationOf(*component, name);
  }
  return found;
}

}  // namespace vm
