/*
 * Expands markup that uses templates into plain elements. Add resolves the language of a
 * definition and stores it by name; Expand then walks an element from the top, fills in
 * parameters, drops what a condition rules out and puts a definition's single root where a
 * template is used. Expand, Repeat and Apply call one another and share a Scope: the parameter
 * values in force, and the use whose attributes and children are still to be given out. A template
 * has to be added before it is used, or its tag passes through as a plain element.
 */
#include "engine/scene/TemplateSet.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/Format.h"

namespace vm {
namespace {

constexpr int kDeepestNesting = 32;

Attribute* FindIn(std::vector<Attribute>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Attribute::name);
  return found == list.end() ? nullptr : &*found;
}

std::string TakeFrom(std::vector<Attribute>& list, std::string_view name, std::string_view fallback = "") {
  Attribute* found = FindIn(list, name);
  if (!found) return std::string(fallback);
  std::string value = std::move(found->value);
  list.erase(list.begin() + (found - list.data()));
  return value;
}

/// "{0}" is left alone: it is a format for the game to fill.
std::string Substitute(std::string text, const std::vector<Attribute>& values, Place place) {
  for (size_t open = 0; (open = text.find('{', open)) != std::string::npos;) {
    const size_t close = text.find('}', ++open);
    if (close == std::string::npos || !std::isalpha(static_cast<unsigned char>(text[open]))) continue;
    const std::string name = text.substr(open, close - open);
    const auto found = std::ranges::find(values, name, &Attribute::name);
    if (found == values.end()) place.Fail(Format("unknown parameter '{0}'", name));
    text.replace(open - 1, name.size() + 2, found->value);
    // Goes on just past the inserted value, so braces inside a value are not expanded again. With
    // n = "xy", "a{n}b" becomes "axyb" and `open` moves from 2 to 3, the "b".
    open += found->value.size() - 1;
  }
  return text;
}

bool IsSet(const std::string& value) { return !value.empty() && value != "false"; }

// Taken children leave blank elements behind. Their empty tag keeps a second slot of the same
// name, and later HandOver, from using them again.
void FillSlot(const std::string& name, std::vector<Element>& slotted, std::vector<Element>& out) {
  for (Element& element : slotted) {
    const std::string* wanted = element.Find("slot");
    if (element.tag.empty() || (wanted ? *wanted : "") != name) continue;
    TakeFrom(element.attributes, "slot");
    out.push_back(std::exchange(element, {}));
  }
}

// What the use gives wins over the root's own value, unless it is empty. `ref` and `component` are
// joined: "a" given to a root with "b" makes "a b".
void PassToRoot(Attribute given, Element& root) {
  Attribute* own = FindIn(root.attributes, given.name);
  if (!own) return root.attributes.push_back(std::move(given));
  if (given.value.empty()) return;
  const bool adds = given.name == "ref" || given.name == "component";
  own->value = adds ? given.value + " " + own->value : given.value;
}

void HandOver(Element& use, Element& root) {
  for (Attribute& attribute : use.attributes) PassToRoot(std::move(attribute), root);
  for (Element& child : use.children) {
    if (!child.tag.empty()) root.children.push_back(std::move(child));
  }
  if (use.place.file) root.place = use.place;
}

}  // namespace

void TemplateSet::Add(Element definition) {
  const Place place = definition.place;
  PickLanguage(definition);
  // `name` is taken out because the attributes that remain are the parameters with their defaults.
  const std::string name = TakeFrom(definition.attributes, "name");
  if (definition.tag != "template" || name.empty()) place.Fail("expected <template name=...>");
  if (!templates.emplace(name, std::move(definition)).second)
    place.Fail(Format("'{0}' is defined twice", name));
}

void TemplateSet::PickLanguage(Element& element) const {
  std::vector<Attribute> kept;
  for (Attribute& attribute : element.attributes) {
    const std::string& name = attribute.name;
    // Without a hyphen, npos + 1 is 0 and the suffix is the whole name, which is how a bare `jp`
    // is recognised.
    const std::string suffix = name.substr(name.rfind('-') + 1);
    if (suffix != "jp" && suffix != "en") {
      kept.push_back({name, std::move(attribute.value)});
      continue;
    }
    // `title-jp` has the stem "title-" and the twin `title-en`. The twin must exist whichever
    // language is picked, and can be found because the loop leaves the names in the old list.
    const std::string stem = name.substr(0, name.size() - 2), twin = stem + (suffix == "jp" ? "en" : "jp");
    if (!element.Find(twin)) element.place.Fail(Format("'{0}' is missing", twin));
    if (suffix == language)
      kept.push_back({stem.empty() ? "text" : stem.substr(0, stem.size() - 1), attribute.value});
  }
  element.attributes = std::move(kept);
  for (Element& child : element.children) PickLanguage(child);
}

Element TemplateSet::Expand(Element element) const {
  PickLanguage(element);
  std::vector<Element> out;
  Expand(element, {}, out);
  // at() throws if the element expanded to nothing, as with a false `if`.
  return std::move(out.at(0));
}

void TemplateSet::Expand(const Element& element, const Scope& scope, std::vector<Element>& out) const {
  Element made{.tag = element.tag, .place = element.place};
  made.attributes.reserve(element.attributes.size() + 1);
  for (const auto& [name, value] : element.attributes) {
    made.attributes.push_back({name, Substitute(value, scope.values, element.place)});
  }
  // Comes after substitution, so that a parameter can decide, and before the children, which a
  // dropped element never expands.
  if (!IsSet(TakeFrom(made.attributes, "if", "true")) || IsSet(TakeFrom(made.attributes, "unless"))) return;
  if (made.tag == "repeat") return Repeat(element, Attributes(made), scope, out);
  if (made.tag == "slot") {
    if (!scope.use) element.place.Fail("<slot> outside a template");
    const size_t first = out.size();
    // The content was expanded with the values of the place that uses the template, so it moves in
    // as it is.
    FillSlot(TakeFrom(made.attributes, "name"), scope.use->children, out);
    // <slot slot="x"/> hands its content on to a slot of the template around it.
    for (size_t i = first; i < out.size(); ++i) {
      for (const Attribute& attribute : made.attributes) PassToRoot(attribute, out[i]);
    }
    return;
  }
  // Slots among the children must take their content before HandOver gives the root whatever is
  // left.
  for (const Element& child : element.children) Expand(child, scope, made.children);
  // The root takes what is left of the use before it is expanded itself, so templates can build on templates.
  if (&out == scope.roots) HandOver(*scope.use, made);
  const auto definition = templates.find(made.tag);
  out.push_back(definition == templates.end() ? std::move(made)
                                              : Apply(definition->second, std::move(made), scope.depth + 1));
}

void TemplateSet::Repeat(const Element& element, Attributes attributes, Scope scope,
                         std::vector<Element>& out) const {
  std::vector<std::string> items = Words(attributes.String("each"));
  const int from = attributes.Integer("from", 0), count = attributes.Integer("count", 0);
  for (int i = 0; i < count; ++i) items.push_back(std::to_string(from + i));
  // Substitute takes the first match, so an item put in front hides an outer parameter of the same
  // name, within this copy of the scope.
  scope.values.insert(scope.values.begin(), {attributes.String("as", "i"), ""});
  attributes.RejectUnread();
  for (const std::string& item : items) {
    scope.values.front().value = item;
    for (const Element& child : element.children) Expand(child, scope, out);
  }
}

Element TemplateSet::Apply(const Element& definition, Element use, int depth) const {
  if (depth > kDeepestNesting) use.place.Fail(Format("<{0}> contains itself", use.tag));
  std::vector<Element> roots;
  Scope scope{definition.attributes, &use, &roots, depth};
  for (Attribute& parameter : scope.values) {
    // An empty value keeps the default. Parameters are taken off the use, so HandOver passes on
    // only its other attributes.
    if (std::string given = TakeFrom(use.attributes, parameter.name); !given.empty())
      parameter.value = std::move(given);
  }
  for (const Element& child : definition.children) Expand(child, scope, roots);
  if (roots.size() != 1) definition.place.Fail("a template needs exactly one root");
  // If the root came from another template, this replaces the inner name with the outer one.
  PassToRoot({"template", use.tag}, roots.front());
  return std::move(roots.front());
}

}  // namespace vm
