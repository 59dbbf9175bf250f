#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

/// One object of a definition file. Every fault it meets is a ContentError that says where the object is.
class DefinitionEntry {
 public:
  using Visitor = std::function<void(const DefinitionEntry&)>;

  /// Visits the objects that a file lists, or that the files of a folder list. A key that the visitor
  /// never asks for is a fault, so that a misspelt one can't go unnoticed.
  static void ReadAll(const std::filesystem::path& fileOrFolder, const Visitor& visit);

  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  std::string Text(std::string_view key) const;
  std::string Text(std::string_view key, std::string_view fallback) const;
  int Number(std::string_view key) const;
  int Number(std::string_view key, int fallback) const { return Has(key) ? Number(key) : fallback; }
  bool Flag(std::string_view key) const;
  std::vector<std::string> Texts(std::string_view key) const;
  /// Visits the objects listed under a key. What one of them leaves out, it takes from this one.
  void ForEach(std::string_view key, const Visitor& visit) const;

  /// The place and the words of a fault, for one that can only be told later.
  std::string Describe(std::string_view fault) const;
  [[noreturn]] void Fail(std::string_view fault) const;

  /// What a parser made of a name, or a fault when it made nothing.
  template <class T>
  T Known(const std::optional<T>& parsed, std::string_view kind, std::string_view name) const {
    if (!parsed) FailUnknown(kind, name);
    return *parsed;
  }
  [[noreturn]] void FailUnknown(std::string_view kind, std::string_view name) const;

 private:
  DefinitionEntry(const nlohmann::json& object, size_t index, const DefinitionEntry* parent,
                  const std::string& file)
      : object(object), index(index), parent(parent), file(file) {}

  static void VisitList(const nlohmann::json& list, const DefinitionEntry* parent, const std::string& file,
                        const Visitor& visit);
  const nlohmann::json* Find(std::string_view key) const;
  const nlohmann::json& Require(std::string_view key) const;
  std::string Place() const;

  const nlohmann::json& object;
  size_t index;
  const DefinitionEntry* parent;
  const std::string& file;
  mutable std::vector<const nlohmann::json*> asked;
};

}  // namespace vm
