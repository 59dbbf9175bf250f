/*
 * Reads a folder of XML files into trees of elements that know their file and line, and answers
 * typed questions about an element's attributes. FileReader parses one file and converts it from
 * the root down, and Attributes notes which names were asked for, so that leftovers can be
 * reported as mistakes. Bad content ends in a ContentError, which Place::Fail throws with the file
 * and line in front when they are known.
 */
#include "engine/Markup.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <mutex>
#include <pugixml.hpp>
#include <set>

#include "platform/ContentError.h"
#include "platform/Format.h"

namespace vm {
namespace {

/// The one lasting copy of a file's name, for places to point at. The art and the scenes are read on
/// different threads.
const std::string& Named(std::string name) {
  static std::mutex guard;
  static std::set<std::string> names;
  const std::lock_guard lock(guard);
  // A set never moves its entries, so the address stays good as more names are added. A name
  // already there is found again, not stored twice.
  return *names.insert(std::move(name)).first;
}

/// Turns a parsed file into elements that know their lines.
class FileReader {
 public:
  explicit FileReader(const std::filesystem::path& path) : text(std::filesystem::file_size(path), '\0') {
    place = {&Named(std::filesystem::canonical(path).string()), 1};
    std::ifstream(path, std::ios::binary).read(text.data(), static_cast<std::streamsize>(text.size()));
  }

  Element Read() {
    pugi::xml_document document;
    // The parser works on its own copy, so `text` stays whole for counting lines.
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result) PlaceAt(result.offset).Fail(result.description());
    return Convert(document.document_element());
  }

 private:
  Place PlaceAt(ptrdiff_t offset) {
    // Newlines are counted only from where the last call stopped, so the file is scanned once.
    // Calls must therefore come in document order, as Convert makes them; an earlier offset gets
    // the line already reached.
    offset = std::clamp(offset, counted, std::ssize(text));
    place.line += static_cast<int>(std::count(text.begin() + counted, text.begin() + offset, '\n'));
    counted = offset;
    return place;
  }

  Element Convert(pugi::xml_node node) {
    Element element{.tag = node.name(), .place = PlaceAt(node.offset_debug())};
    // With the parser's default options comments and blank text are dropped, so what else turns up
    // between tags is real text.
    if (node.type() != pugi::node_element) element.place.Fail("stray text");
    for (const auto attribute : node.attributes()) {
      if (element.Find(attribute.name()))
        element.place.Fail(Format("'{0}' is given twice", attribute.name()));
      element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const auto child : node.children()) element.children.push_back(Convert(child));
    return element;
  }

  std::string text;
  Place place;
  ptrdiff_t counted = 0;
};

template <class T>
T Parse(std::string_view word, std::string_view name, Place place) {
  T number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be a number: "12px" fails, and so does "1.5" where an integer is wanted.
  if (error != std::errc() || end != word.data() + word.size()) {
    place.Fail(Format("'{0}' wants a number, not '{1}'", name, word));
  }
  return number;
}

/// One bit of 64 for a name. A widget asks for thirty names or so, of which an element has a few: most
/// questions end here.
uint64_t Sign(std::string_view name) {
  // "gap" gives 3 * 7 + 103 + 112 = 236, which is bit 44. Different names can share a bit, so a
  // set bit means only that the name may be there, while a clear one proves it absent.
  return name.empty() ? 1 : uint64_t{1} << ((name.size() * 7 + name.front() + name.back()) % 64);
}

}  // namespace

void Place::Fail(std::string_view problem) const {
  throw ContentError(file ? Format("{0}:{1}: {2}", *file, line, problem) : std::string(problem));
}

const std::string* Element::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

std::vector<Element> ReadMarkupFolder(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) throw ContentError(folder.string() + ": no such folder");
  // The set sorts the paths, so the order of the roots doesn't depend on how the system lists the
  // folder.
  std::set<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".xml") paths.insert(entry.path());
  }
  std::vector<Element> roots;
  for (const auto& path : paths) roots.push_back(FileReader(path).Read());
  return roots;
}

Attributes::Attributes(const std::vector<Attribute>& list, Place place) : place(place), list(list) {
  for (const Attribute& attribute : list) present |= Sign(attribute.name);
}

const std::string* Attributes::Take(std::string_view name) {
  if (!(present & Sign(name))) return nullptr;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].name != name) continue;
    read |= uint64_t{1} << (i % 64);
    // An empty value counts as asked for but not given, so the caller's fallback applies.
    return list[i].value.empty() ? nullptr : &list[i].value;
  }
  return nullptr;
}

std::string Attributes::String(std::string_view name, std::string_view fallback) {
  const std::string* value = Take(name);
  return value ? *value : std::string(fallback);
}

std::string Attributes::Required(std::string_view name) {
  if (!Has(name)) place.Fail(Format("'{0}' is missing", name));
  return String(name);
}

float Attributes::Number(std::string_view name, float fallback) {
  const std::string* value = Take(name);
  return value ? Parse<float>(*value, name, place) : fallback;
}

int Attributes::Integer(std::string_view name, int fallback) {
  const std::string* value = Take(name);
  return value ? Parse<int>(*value, name, place) : fallback;
}

bool Attributes::Flag(std::string_view name, bool fallback) {
  return Choice(name, {"false", "true"}, fallback);
}

std::vector<float> Attributes::Numbers(std::string_view name, std::initializer_list<float> fallback) {
  const std::string* value = Take(name);
  std::vector<float> numbers;
  if (value) {
    for (const auto& word : Words(*value)) numbers.push_back(Parse<float>(word, name, place));
  }
  // A value of blanks alone also yields the fallback, so callers that pass a filled one may use
  // front() and back() unchecked.
  return numbers.empty() ? std::vector<float>(fallback) : numbers;
}

size_t Attributes::IndexOfWord(std::string_view name, std::initializer_list<std::string_view> words) {
  // The attribute must be present and not empty, since the pointer isn't checked. The result is
  // the word's place in `words`, so their order matters.
  const std::string& value = *Take(name);
  const auto found = std::ranges::find(words, value);
  if (found == words.end()) place.Fail(Format("'{0}' can't be '{1}'", name, value));
  return static_cast<size_t>(found - words.begin());
}

std::vector<Attribute> Attributes::Unread() const {
  std::vector<Attribute> unread;
  for (size_t i = 0; i < list.size(); ++i) {
    // Empty values are left out, because Take treats them as not given.
    if (!(read >> (i % 64) & 1) && !list[i].value.empty()) unread.push_back(list[i]);
  }
  return unread;
}

void Attributes::RejectUnread() const {
  // Fail throws, so only the first leftover is named.
  for (const auto& attribute : Unread()) place.Fail(Format("unknown attribute '{0}'", attribute.name));
}

}  // namespace vm
