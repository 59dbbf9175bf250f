#pragma once

#include "engine/scene/Catalogue.h"

namespace vm {

/// A field or an operation as a scene names it: "closeButton", or "TitleManager.pochMark".
struct MemberName {
  std::string owner;  // Empty: the nearest component above that has such a member.
  std::string member;
};

struct Call {
  MemberName target;
  std::vector<Value> arguments;
};

/// One node of a scene or template, read and checked once, from which real nodes are cloned.
struct Blueprint {
  std::unique_ptr<Node> prototype;
  std::string name;
  Place place;
  std::vector<const ComponentType*> components;
  std::vector<Attribute> settings;  // What the widget left for the components to read.
  std::vector<MemberName> refs;
  std::vector<Call> click;
  std::vector<Blueprint> children;
};

}  // namespace vm
