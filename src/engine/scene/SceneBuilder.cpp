/*
 * Turns blueprints into live nodes and connects them. MakeNode clones a node, builds its children
 * and then its components, so references travel upwards in `open` until a component claims them.
 * Build gives the leftovers to BindFar, fails on any still unbound, and, for an outermost build,
 * checks every click before waking the components. Constructors learn their surroundings from the
 * current site, which SiteScope sets around each creation.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/Engine.h"
#include "platform/Format.h"

namespace vm {
namespace {

SceneBuilder::Site* currentSite = nullptr;

/// Makes a site current while it lives. Constructors may instantiate templates, so sites nest.
class SiteScope {
 public:
  // `currentSite` points at the member, not the parameter, which is gone after the constructor.
  // That is also why a scope cannot be copied.
  explicit SiteScope(SceneBuilder::Site site) : site(site), outer(std::exchange(currentSite, &this->site)) {}
  SiteScope(const SiteScope&) = delete;
  ~SiteScope() { currentSite = outer; }

 private:
  SceneBuilder::Site site;
  SceneBuilder::Site* outer;
};

BoundOperation Resolve(const Node& from, const Call& call) {
  const auto& [owner, member] = call.target;
  BoundOperation found;
  if (owner.empty()) {
    // Without an owner, the search starts at the node itself and climbs, so the nearest match
    // wins.
    for (const Node* node = &from; node && !found; node = node->Parent())
      found = FindOperation(*node, member);
  } else if (auto* component = Find<Component>(owner)) {
    found = FindOperation(component->node, member, component);
  }
  const Place& place = from.Origin()->place;
  if (!found)
    place.Fail(Format("no {0} in the scene has an operation '{1}'", owner.empty() ? "component above" : owner,
                      member));
  // Reading the arity relies on Fail above not returning.
  if (found.operation->arity != call.arguments.size()) {
    place.Fail(Format("'{0}' takes {1} arguments", member, found.operation->arity));
  }
  return found;
}

}  // namespace

SceneBuilder::Site& SceneBuilder::Current() {
  if (!currentSite)
    throw std::logic_error("components are made by scenes, and bind their fields as they are made");
  return *currentSite;
}

Node& SceneBuilder::Build(const Blueprint& blueprint, Node& parent, bool numbered) {
  // Each build has its own builder, so a template instantiated by a constructor cannot disturb the
  // outer build's open references.
  SceneBuilder builder;
  Node& root = builder.MakeNode(blueprint, parent);
  if (numbered) root.serial = Engine::Get().NextSerial();
  for (const OpenRef& left : builder.open) {
    if (BindFar(left)) continue;
    left.node->Origin()->place.Fail(Format("no component above has a field '{0}'", left.ref->member));
  }
  if (currentSite) return root;  // Part of a larger build, which checks its clicks when pressed and wakes it.
  for (const Node* node : builder.clickable) {
    for (const Call& call : node->Origin()->click) Resolve(*node, call);
  }
  if (root.Shown()) root.TellComponents(true);
  return root;
}

bool SceneBuilder::BindFar(const OpenRef& open) {
  const auto* named = open.ref->owner.empty() ? nullptr : Find<Component>(open.ref->owner);
  if (!named) return false;
  for (const auto& component : named->node.Components()) {
    for (Component::Field& field : component->fields) {
      // Fields already taken are passed over, so two references with the same name fill two fields
      // of that name in turn.
      if (field.name != open.ref->member || field.node || field.linked) continue;
      field.node = open.node;
      return true;
    }
  }
  return false;
}

Node& SceneBuilder::MakeNode(const Blueprint& blueprint, Node& parent) {
  Node& node = parent.Adopt(blueprint.prototype->Clone());
  // The node keeps a pointer, so the blueprint must outlive it.
  node.blueprint = &blueprint;
  // Entries from here on belong to this node and its descendants; earlier ones are not for its
  // components to claim.
  const size_t firstRef = open.size();
  for (const MemberName& ref : blueprint.refs) open.push_back({&ref, &node});
  if (!blueprint.click.empty()) clickable.push_back(&node);
  node.links.children.reserve(blueprint.children.size());
  for (const Blueprint& child : blueprint.children) MakeNode(child, node);
  if (!blueprint.components.empty()) MakeComponents(node, firstRef);
  return node;
}

void SceneBuilder::MakeComponents(Node& node, size_t firstRef) {
  Attributes settings(node.blueprint->settings, node.blueprint->place);
  // The span stays valid because `open` does not grow while components are being made.
  const std::span<OpenRef> refs = std::span(open).subspan(firstRef);
  for (const ComponentType* type : node.blueprint->components) {
    const SiteScope scope({node, *type, settings, refs});
    node.links.components.push_back(type->create());
  }
  // The components share one set of settings, so an attribute is refused only after all of them
  // have had the chance to read it.
  settings.RejectUnread();
  // Shrinks `open` by the number claimed: with five open, three of them in `refs` and two claimed,
  // three remain for the components above.
  open.resize(open.size() - std::ranges::remove_if(refs, &OpenRef::claimed).size());
}

void SceneBuilder::RunClick(Node& node) {
  for (const Call& call : node.Origin()->click) {
    // Resolved at the moment of the press, one call at a time, so each call sees what the earlier
    // ones changed.
    const BoundOperation found = Resolve(node, call);
    found.operation->call(*found.component, call.arguments);
  }
}

}  // namespace vm
