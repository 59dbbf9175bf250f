/*
 * Turns the saved keys into the text that a backup carries, and back. BuildJson writes the entries
 * as an object of objects and WrapRecord puts that text in Base64 under one key; UnwrapRecord and
 * ParseJson undo the two steps in the reverse order. The inner text has its own reader because it
 * may hold raw control characters, such as tabs, that a strict JSON parser refuses. Bad input to
 * either of the two ends in a MalformedRecord.
 */
#include "game/services/BackupRecord.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/Base64.h"

namespace vm {
namespace {

using nlohmann::json;

// The character at each place of the first text is written as a backslash and its partner in the second.
constexpr std::string_view kEscaped = "\\\"\n\r";
constexpr std::string_view kEscapeLetters = "\\\"nr";

[[noreturn]] void Malformed(const std::string& reason) {
  throw MalformedRecord("データ形式が不正です (" + reason + ")");
}

/// Reads an inner text from left to right, and throws at the first thing that doesn't belong there.
class RecordReader {
 public:
  explicit RecordReader(std::string_view text) : rest(text) {}

  std::vector<PrefsEntryFlat> ReadAll() {
    std::vector<PrefsEntryFlat> entries;
    ReadObject([&](std::string key) { entries.push_back(ReadEntry(std::move(key))); });
    SkipSpace();
    Require(rest.empty());
    return entries;
  }

 private:
  PrefsEntryFlat ReadEntry(std::string key) {
    // An entry without a type field counts as a string, and one without a value stays empty. When
    // a field is repeated, the last one wins.
    PrefsEntryFlat entry{.key = std::move(key), .type = "string"};
    ReadObject([&](const std::string& field) {
      Require(field == "type" || field == "value");
      (field == "type" ? entry.type : entry.value) = ReadText();
    });
    return entry;
  }

  template <class ReadMember>
  void ReadObject(ReadMember readMember) {
    Require(Take('{'));
    if (Take('}')) return;
    do {
      std::string name = ReadText();
      Require(Take(':'));
      readMember(std::move(name));
    } while (Take(','));
    Require(Take('}'));
  }

  std::string ReadText() {
    Require(Take('"'));
    std::string text;
    for (char c = Next(); c != '"'; c = Next()) {
      // A backslash is an escape only before one of the four letters; before anything else it
      // stays in the text as itself. In \n the n is at place 2 of the letters, which gives the
      // line break at place 2 of the escaped characters.
      const size_t escape = c == '\\' && !rest.empty() ? kEscapeLetters.find(rest.front()) : kNone;
      if (escape != kNone) Next();
      text += escape == kNone ? c : kEscaped[escape];
    }
    return text;
  }

  bool Take(char mark) {
    SkipSpace();
    if (!rest.starts_with(mark)) return false;
    Next();
    return true;
  }

  char Next() {
    Require(!rest.empty());
    const char c = rest.front();
    rest.remove_prefix(1);
    return c;
  }

  // A rest of nothing but blanks gives npos, which min cuts down to the size, because removing
  // more than there is would be undefined.
  void SkipSpace() { rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size())); }

  static void Require(bool holds) {
    if (!holds) Malformed("バックアップとして読めません");
  }

  static constexpr size_t kNone = std::string_view::npos;
  std::string_view rest;
};

/// Puts the replacement character where the bytes are not UTF-8.
std::string AsUtf8(const std::string& bytes) {
  return json::parse(json(bytes).dump(-1, ' ', false, json::error_handler_t::replace));
}

}  // namespace

std::string EscapeJson(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const size_t escape = kEscaped.find(c);
    if (escape != std::string_view::npos) escaped += '\\';
    escaped += escape == std::string_view::npos ? c : kEscapeLetters[escape];
  }
  return escaped;
}

std::string BuildJson(std::span<const PrefsEntryFlat> entries) {
  std::string text = "{";
  for (const auto& [key, type, value] : entries) {
    if (text.size() > 1) text += ',';
    // Only the value is escaped, so a key or type must hold no quote or backslash if ParseJson is
    // to read it back.
    text += '"' + key + R"(":{"type":")" + type + R"(","value":")" + EscapeJson(value) + "\"}";
  }
  return text + '}';
}

std::vector<PrefsEntryFlat> ParseJson(std::string_view text) { return RecordReader(text).ReadAll(); }

std::string WrapRecord(std::string_view innerText) { return json{{"data", EncodeBase64(innerText)}}.dump(); }

std::string UnwrapRecord(std::string_view record) {
  // With exceptions off, a text that isn't JSON gives a discarded value, in which contains finds
  // nothing, so it fails the same check as a record without the key.
  const json outer = json::parse(record, nullptr, false);
  if (!outer.contains("data") || !outer["data"].is_string()) Malformed("dataキーがありません");
  const auto bytes = DecodeBase64(outer["data"].get<std::string>());
  if (!bytes) Malformed("Base64として読めません");
  return AsUtf8(*bytes);
}

}  // namespace vm
