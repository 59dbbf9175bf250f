#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/text/Phrases.h"
#include "engine/text/RichText.h"
#include "game/home/story/StoryBook.h"
#include "platform/Device.h"
#include "platform/Format.h"
#include "support/GameTest.h"

namespace vm {
namespace {

/// The campaign's story as a Japanese player reads it, from the lines that the pilot sees in its panels.
class StoryLinesTest : public GameTest {
 protected:
  StoryLinesTest() { options.language = "ja"; }

  /// The indices of the campaign's pages, chapter by chapter.
  static std::vector<int> CampaignPages() {
    std::vector<int> pages;
    const auto chapters =
        nlohmann::json::parse(std::ifstream(Device::ContentFolder() / "story/pages/campaign.json"));
    for (const auto& chapter : chapters) {
      for (size_t page = 0; page < chapter.at("pages").size(); ++page)
        pages.push_back(chapter.at("first").get<int>() + page);
    }
    return pages;
  }

  /// The lines of the story panel's words.
  std::vector<std::string> Words() {
    const Json look = Do({{"do", "look"}});
    for (const Json& node : look["nodes"]) {
      if (node["path"].get<std::string>().ends_with("/words")) return node["lines"];
    }
    ADD_FAILURE() << "no words on screen";
    return {};
  }
};

/// A line ends between phrases where a phrase starts after it, or after a space.
bool EndsBetweenPhrases(std::u32string_view text, size_t at) {
  return text[at - 1] == ' ' || text[at - 1] == U'\u3000' || StartsPhrase(text, at);
}

TEST_F(StoryLinesTest, EveryLineOfTheCampaignEndsBetweenPhrases) {
  ReachHome(LateSave());
  size_t breaks = 0;
  std::vector<std::string> inside;
  for (const int page : CampaignPages()) {
    Call("StoryManager", "DisplayPrefabAtIndex", {page});
    const std::vector<std::string> lines = Words();
    std::u32string text, shown;
    for (const Letter& letter : ReadRichText(StoryPages().at(page).text.jp)) text += letter.code;
    std::vector<size_t> ends;
    for (const std::string& line : lines) {
      for (const Letter& letter : ReadRichText(line, false)) shown += letter.code;
      ends.push_back(shown.size());
    }
    ASSERT_TRUE(shown == text) << page << ": " << WriteUtf8(shown);
    ends.pop_back();
    for (const size_t end : ends) {
      ++breaks;
      std::string marked = WriteUtf8(text.substr(0, end)) + "|" + WriteUtf8(text.substr(end));
      if (!EndsBetweenPhrases(text, end)) inside.push_back(Format("{0}: {1}", page, marked));
    }
  }
  RecordProperty("breaks", static_cast<int>(breaks));
  RecordProperty("insidePhrases", static_cast<int>(inside.size()));
  EXPECT_GT(breaks, 100);
  EXPECT_THAT(inside, testing::IsEmpty()) << inside.size() << " of " << breaks << " line breaks";
}

}  // namespace
}  // namespace vm
