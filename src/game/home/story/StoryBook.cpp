/*
 * Reads the story's cast and chapters from JSON into one list of pages, indexed across chapters.
 * Each chapter names its first index, and its pages take title, backdrop and speaker details from
 * the chapter and the cast, so readers of the list need no lookups.
 */
#include "game/home/story/StoryBook.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/define/Language.h"
#include "platform/ContentError.h"
#include "platform/Device.h"

namespace vm {
namespace {

using nlohmann::json;

void ReadFile(const std::filesystem::path& file, const auto& read) {
  try {
    // The callback runs inside the try block, so a missing key or speaker is also reported with
    // the file's name.
    read(json::parse(std::ifstream(file)));
  } catch (const json::exception& error) {
    throw ContentError(file.string() + ": " + error.what());
  }
}

StoryText TextOf(const json& entry) { return {entry.at("jp"), entry.at("en")}; }

void AddChapter(const json& chapter, const json& cast, std::vector<StoryPage>& pages) {
  const json& entries = chapter.at("pages");
  const size_t first = chapter.at("first");
  // Grows but does not shrink, because directory order is unspecified and a later chapter may come
  // first.
  pages.resize(std::max(pages.size(), first + entries.size()));
  StoryPage page{.title = TextOf(chapter.at("title")),
                 .backdrop = chapter.value("backdrop", ""),
                 .notice = chapter.value("notice", false),
                 .link = chapter.value("link", false),
                 .chapterLength = static_cast<int>(entries.size())};
  for (const json& entry : entries) {
    const json* speaker = entry.contains("who") ? &cast.at(entry["who"].get<std::string>()) : nullptr;
    page.speaker = speaker ? TextOf(*speaker) : StoryText{};
    page.picture = (speaker ? *speaker : entry).value("picture", "");
    // The page object is reused, so a backdrop carries on until an entry names another one.
    page.backdrop = entry.value("backdrop", page.backdrop);
    page.text = TextOf(entry);
    // Uses the number before it is raised: with first 10, the opening page lands at index 10 and
    // is numbered 1.
    const size_t index = first + page.number++;
    pages[index] = page;
  }
}

std::vector<StoryPage> ReadPages(const std::filesystem::path& folder) {
  json cast;
  ReadFile(folder / "cast.json", [&](json read) { cast = std::move(read); });
  std::vector<StoryPage> pages;
  for (const auto& file : std::filesystem::directory_iterator(folder / "pages")) {
    ReadFile(file.path(), [&](const json& chapters) {
      for (const json& chapter : chapters) AddChapter(chapter, cast, pages);
    });
  }
  return pages;
}

}  // namespace

std::string StoryText::Get() const { return Localized(jp, en); }

const std::vector<StoryPage>& StoryPages() {
  // If reading throws, the static stays uninitialized and the next call tries again.
  static const std::vector<StoryPage> pages = ReadPages(Device::ContentFolder() / "story");
  return pages;
}

}  // namespace vm
