#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

/// A line of a content file.
struct Place {
  const std::string* file = nullptr;
  int line = 0;

  [[noreturn]] void Fail(std::string_view problem) const;
};

struct Attribute {
  std::string name, value;
};

/// One element of an XML content file.
struct Element {
  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  Place place;

  const std::string* Find(std::string_view name) const;
};

/// The root elements of every XML file under a folder, in the order of their paths.
std::vector<Element> ReadMarkupFolder(const std::filesystem::path& folder);

/// Reads attributes as values and remembers which were asked for. An empty attribute counts as absent.
class Attributes {
 public:
  explicit Attributes(const Element& element) : Attributes(element.attributes, element.place) {}
  Attributes(const std::vector<Attribute>& list, Place place);

  bool Has(std::string_view name) { return Take(name) != nullptr; }
  std::string String(std::string_view name, std::string_view fallback = "");
  std::string Required(std::string_view name);
  float Number(std::string_view name, float fallback);
  int Integer(std::string_view name, int fallback);
  bool Flag(std::string_view name, bool fallback);
  std::vector<float> Numbers(std::string_view name, std::initializer_list<float> fallback = {});

  /// The position of the attribute's word among `words`, as an enumerator.
  template <class Enum>
  Enum Choice(std::string_view name, std::initializer_list<std::string_view> words, Enum fallback) {
    return Has(name) ? static_cast<Enum>(IndexOfWord(name, words)) : fallback;
  }

  std::vector<Attribute> Unread() const;
  void RejectUnread() const;

  const Place place;

 private:
  const std::string* Take(std::string_view name);
  size_t IndexOfWord(std::string_view name, std::initializer_list<std::string_view> words);

  const std::vector<Attribute>& list;
  uint64_t read = 0;     // One bit an attribute.
  uint64_t present = 0;  // A bit for each name's `Sign`.
};

}  // namespace vm
