#pragma once

#include <map>

#include "engine/Markup.h"

namespace vm {

/// The templates of the scene files, and the expansion of markup into plain widget elements: it picks the
/// language, fills "{parameters}" and slots, and carries out <repeat>, `if` and `unless`.
class TemplateSet {
 public:
  /// `language` is "jp" or "en".
  explicit TemplateSet(std::string language) : language(std::move(language)) {}

  void Add(Element definition);
  bool Has(std::string_view name) const { return templates.contains(name); }
  Element Expand(Element element) const;
  /// Keeps one of each `jp`/`en` pair as `text`, and one of each `name-jp`/`name-en` pair as `name`.
  void PickLanguage(Element& element) const;

 private:
  struct Scope {
    std::vector<Attribute> values;
    Element* use = nullptr;  // Of the template being expanded.
    const std::vector<Element>* roots = nullptr;
    int depth = 0;
  };

  void Expand(const Element& element, const Scope& scope, std::vector<Element>& out) const;
  void Repeat(const Element& element, Attributes attributes, Scope scope, std::vector<Element>& out) const;
  Element Apply(const Element& definition, Element use, int depth) const;

  std::string language;
  std::map<std::string, Element, std::less<>> templates;
};

}  // namespace vm
