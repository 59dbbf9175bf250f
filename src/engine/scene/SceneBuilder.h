#pragma once

#include "engine/scene/Blueprint.h"

namespace vm {

/// Makes nodes from blueprints. Components are made from the leaves up, and each claims the references
/// it declares; the rest pass on to the components above.
class SceneBuilder {
 public:
  struct OpenRef {
    const MemberName* ref;
    Node* node;
    bool claimed = false;
  };

  /// What the component now being constructed can see.
  struct Site {
    Node& node;
    const ComponentType& type;
    Attributes& settings;
    std::span<OpenRef> refs;
  };

  static Node& Build(const Blueprint& blueprint, Node& parent, bool numbered);
  static Site& Current();
  /// Runs the operations that the node's `click` attribute names.
  static void RunClick(Node& node);

 private:
  static bool BindFar(const OpenRef& open);
  Node& MakeNode(const Blueprint& blueprint, Node& parent);
  void MakeComponents(Node& node, size_t firstRef);

  std::vector<OpenRef> open;
  NodeList clickable;
};

}  // namespace vm
