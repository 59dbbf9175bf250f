#pragma once

#include <filesystem>

#include "engine/scene/Blueprint.h"
#include "engine/scene/TemplateSet.h"

namespace vm {

/// The scenes and templates of a folder in one language. Each becomes a blueprint when it is first asked for.
class SceneLibrary {
 public:
  SceneLibrary(const Catalogue& catalogue, const std::filesystem::path& folder, std::string language);

  const Catalogue& Types() const { return catalogue; }
  const Blueprint& Scene(std::string_view name);
  const Blueprint& Template(std::string_view name);

 private:
  Blueprint Compile(const Element& element) const;
  std::vector<std::vector<Blueprint>> CompilePieces(const Element& scene) const;

  const Catalogue& catalogue;
  TemplateSet templates;
  std::map<std::string, Element, std::less<>> sceneSources;
  std::map<std::string, Blueprint, std::less<>> scenes, prefabs;
};

}  // namespace vm
