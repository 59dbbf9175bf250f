#pragma once

#include <optional>
#include <string>

#include "engine/Node.h"

/// What a player can see and reach, asked of the running engine.
namespace vm::Screen {

std::string PathOf(const Node& node);
/// Null when no living node has that path.
Node* NodeAt(std::string_view path);
/// Every node of which some part shows, from back to front.
NodeList Nodes();
/// The same, of the nodes under `parent`.
NodeList NodesUnder(Node& parent);
/// A point at which a press reaches the node, if it takes presses and is interactable.
std::optional<Vec2> PressPoint(Node& node);

}  // namespace vm::Screen
