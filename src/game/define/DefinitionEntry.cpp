/*
 * Reads lists of JSON objects and hands them to a visitor one by one, turning each fault into a
 * ContentError that says where it is. ReadAll parses the files, and VisitList wraps each object in
 * an entry and calls the visitor. The visitor reads values through typed getters, which go through
 * Find, and Find notes each key it was asked for. After the visitor returns, a key that nobody
 * asked for is an error, which catches misspelt names. ForEach does the same for a nested list,
 * with the current entry as parent.
 */
#include "game/define/DefinitionEntry.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/ContentError.h"
#include "platform/Format.h"

namespace vm {
namespace {

using nlohmann::json;

json ParseList(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file + ": can't be read");
  std::ostringstream text;
  text << in.rdbuf();
  try {
    json list = json::parse(text.view());
    if (!list.is_array()) throw ContentError(file + ": must hold a list");
    return list;
  } catch (const json::exception& error) {
    // Puts the file's name before the parser's own message.
    throw ContentError(file + ": " + error.what());
  }
}

// A set, because a directory is listed in no particular order and the files should be read in the
// same order everywhere. Subfolders aren't searched. A path that is no folder is taken as a file,
// whatever its extension.
std::set<std::string> FilesOf(const std::filesystem::path& fileOrFolder) {
  if (!std::filesystem::is_directory(fileOrFolder)) return {fileOrFolder.string()};
  std::set<std::string> files;
  for (const auto& item : std::filesystem::directory_iterator(fileOrFolder)) {
    if (item.path().extension() == ".json") files.insert(item.path().string());
  }
  return files;
}

}  // namespace

void DefinitionEntry::ReadAll(const std::filesystem::path& fileOrFolder, const Visitor& visit) {
  for (const std::string& file : FilesOf(fileOrFolder)) VisitList(ParseList(file), nullptr, file, visit);
}

void DefinitionEntry::VisitList(const json& list, const DefinitionEntry* parent, const std::string& file,
                                const Visitor& visit) {
  for (size_t i = 0; i < list.size(); ++i) {
    const DefinitionEntry entry(list[i], i, parent, file);
    if (!list[i].is_object()) entry.Fail("must be an object");
    visit(entry);
    for (auto item = list[i].begin(); item != list[i].end(); ++item) {
      // Compares addresses of values, not key names. A visitor therefore has to ask even for keys
      // it means to ignore.
      if (std::ranges::find(entry.asked, &*item) == entry.asked.end()) entry.FailUnknown("key", item.key());
    }
  }
}

// An entry's own value hides its parent's. A value found in the parent is noted there, so a key
// that only nested entries read still counts as asked for.
const json* DefinitionEntry::Find(std::string_view key) const {
  const auto found = object.find(key);
  if (found == object.end()) return parent ? parent->Find(key) : nullptr;
  return asked.emplace_back(&*found);
}

const json& DefinitionEntry::Require(std::string_view key) const {
  const json* value = Find(key);
  if (!value) Fail(Format("\"{0}\" is missing", key));
  return *value;
}

std::string DefinitionEntry::Text(std::string_view key) const {
  const auto* text = Require(key).get_ptr<const std::string*>();
  if (!text || text->empty()) Fail(Format("\"{0}\" must be a text", key));
  return *text;
}

// The fallback is for a missing key; an empty text still fails.
std::string DefinitionEntry::Text(std::string_view key, std::string_view fallback) const {
  return Has(key) ? Text(key) : std::string(fallback);
}

int DefinitionEntry::Number(std::string_view key) const {
  constexpr uint64_t kLargest = 1'000'000;
  const json& value = Require(key);
  // Refuses -1 and 2.5 as well as 1000001. The comparison is made in 64 bits, before the value is
  // narrowed to int, so a huge number can't wrap into the range.
  if (!value.is_number_unsigned() || value.get<uint64_t>() > kLargest) {
    Fail(Format("\"{0}\" must be a whole number from 0 to {1}", key, kLargest));
  }
  return value.get<int>();
}

// A missing key means false, but a value of another type fails.
bool DefinitionEntry::Flag(std::string_view key) const {
  const json* value = Find(key);
  if (value && !value->is_boolean()) Fail(Format("\"{0}\" must be true or false", key));
  return value && value->get<bool>();
}

// Accepts an empty list, unlike ForEach.
std::vector<std::string> DefinitionEntry::Texts(std::string_view key) const {
  const json& list = Require(key);
  if (!list.is_array() || !std::all_of(list.begin(), list.end(), std::mem_fn(&json::is_string))) {
    Fail(Format("\"{0}\" must be a list of texts", key));
  }
  return list.get<std::vector<std::string>>();
}

void DefinitionEntry::ForEach(std::string_view key, const Visitor& visit) const {
  const json& list = Require(key);
  if (!list.is_array() || list.empty()) Fail(Format("\"{0}\" must be a list of objects", key));
  VisitList(list, this, file, visit);
}

// Builds the path from the outermost entry inwards, naming each by the first of these keys it has:
// file: id "a", level 3. It looks in the object directly, since Find would mark the key as asked
// for and might return the parent's.
std::string DefinitionEntry::Place() const {
  const std::string above = parent ? parent->Place() + ", " : file + ": ";
  for (const char* key : {"serial", "id", "level", "en"}) {
    if (const auto found = object.find(key); found != object.end()) return above + key + " " + found->dump();
  }
  return above + Format("entry {0}", index + 1);
}

std::string DefinitionEntry::Describe(std::string_view fault) const {
  return Place() + ": " + std::string(fault);
}

// Always throws, so callers go on as if their check had passed.
void DefinitionEntry::Fail(std::string_view fault) const { throw ContentError(Describe(fault)); }

void DefinitionEntry::FailUnknown(std::string_view kind, std::string_view name) const {
  Fail(Format("unknown {0} \"{1}\"", kind, name));
}

}  // namespace vm
