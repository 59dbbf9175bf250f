/*
 * Checks how the definitions are loaded and read: a fault in the content has to name its place,
 * texts follow the language, tags follow from effects, and the rules for opening stages and
 * ordering modes hold. The first three tests use the fixture, which supplies a device and a folder
 * for a spoiled copy of the content. The last two call the rules directly and need neither.
 */
#include "game/define/Definitions.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "platform/ContentError.h"
#include "support/DeviceTest.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

/// A device and a copy of the definitions that a test may spoil.
class DefinitionsTest : public DeviceTest {
 protected:
  // Replaces the first occurrence of `from` in one file, loads the changed copy and returns the
  // message of the error, or "no fault" if the loader accepts it. `from` has to occur in the file,
  // since replace() throws for the position npos.
  std::string FaultAfterReplacing(const std::string& file, const std::string& from, const std::string& to) {
    const fs::path copy = folder / "definitions";
    // Starts from a fresh copy each time, so that the fault of one case does not remain for the
    // next. The shipped content is only read.
    fs::remove_all(copy);
    fs::copy(Device::ContentFolder() / "definitions", copy, fs::copy_options::recursive);
    std::ostringstream original;
    // The text has to be in memory before the same file is opened for writing, which empties it.
    original << std::ifstream(copy / file).rdbuf();
    std::string text = original.str();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader reads the file.
    std::ofstream(copy / file) << text.replace(text.find(from), from.size(), to);
    try {
      Definitions spoiled(copy);
    } catch (const ContentError& error) {
      return error.what();
    }
    // Contains none of the fragments the cases look for, so a fault that goes unnoticed fails the
    // test.
    return "no fault";
  }
};

TEST_F(DefinitionsTest, AFaultNamesItsFileAndEntry) {
  // Each row expects its fault at the entry where `from` occurs first. The rows therefore depend
  // on the order of entries in the content: "WeaponDmg" is first met at serial 1, so that is the
  // entry the message has to name.
  const struct {
    std::string file, from, to, entry, fault;
  } cases[] = {
      {"cards/common.json", "WeaponDmg", "Wepon", "serial 1", "unknown effect \"Wepon\""},
      {"cards/common.json", "\"sell\"", "\"sel\"", "serial 1", "unknown key \"sel\""},
      {"cards/common.json", "\"serial\": 2,", "\"serial\": 1,", "serial 1", "taken"},
      {"cards/common.json", "\"force\": ", "\"force\": -", "serial 1", "whole number"},
      {"cards/common.json", "},", "}", "line 3", "parse error"},
      {"decks.json", "\"cards\": \"", "\"cards\": \"9999 ", "first", "unknown card \"9999\""},
      {"enemies/campaign.json", "claw", "clow", "ink-drop", "unknown enemy card \"clow\""},
      {"enemies/campaign.json", "[\"- ", "[\"", "ink-drop", "four slots"},
      {"stages/lessons.json", "ink-drop", "nobody", "\"Special 0\", level \"Easy\"",
       "unknown enemy \"nobody\""},
      {"stages/lessons.json", "Special 0 Easy", "Special 0 Abyss", "level \"Normal\"", "unknown stage"},
      {"packs.json", "\"levels\": [", "\"levels\": [\"1\",", "Single", "ten levels"},
      {"stages/lessons.json", "\"Special 0 Normal\", \"difficulty\": \"bracing\"",
       "\"Special 0 Normal\", \"difficulty\": \"gentle\"", "level \"Hard\"",
       "caption \"gentle\" does not suit the level \"Hard\""},
      {"stages/campaign.json", "\"difficulty\": \"gentle\"", "\"difficulty\": \"fierce\"",
       "\"Normal 0\", level \"Easy\"", "caption \"fierce\" does not suit the level \"Easy\""},
      {"difficulties.json", "\"to\": \"Easy\"", "\"to\": \"Esay\"", "gentle", "unknown level \"Esay\""},
  };
  for (const auto& c : cases) {
    // The file, the entry and the fault all have to appear in the one message, in any order.
    EXPECT_THAT(FaultAfterReplacing(c.file, c.from, c.to),
                AllOf(HasSubstr(c.file), HasSubstr(c.entry), HasSubstr(c.fault)));
  }
}

TEST_F(DefinitionsTest, TextsFollowTheLanguageOfTheRun) {
  const CardEffectDefine boost{CardEffect::NextHandBoost, 2};
  EXPECT_EQ(boost.Name(), "Draw+2");
  EXPECT_THAT(boost.Explain(), HasSubstr("Draw 2 more"));
  // The highest forge level carries a mark of its own in English, and None gives an empty text.
  EXPECT_EQ(GetStageLevelText(StageLevel::Forge15), "Forge15(MAX)");
  EXPECT_EQ(GetStageLevelText(StageLevel::None), "");

  // nowLanguage() returns a reference, so this assignment changes the language for the calls that
  // follow. The checks above rely on the run starting in English.
  nowLanguage() = kJapanese;
  // The argument is the count so far, which the explanation shows as the current number.
  EXPECT_THAT((CardEffectDefine{CardEffect::HealRush, 9}.Explain(4)), HasSubstr("現在 4 回"));
  EXPECT_EQ(GetStageLevelText(StageLevel::Forge20), "鍛錬20");
  EXPECT_EQ(GetStageLevelText(StageLevel::Hard), "むずかしい");
}

TEST_F(DefinitionsTest, TagsFollowFromEffects) {
  using enum CardTagFilter;
  // The tags are flags compared as a whole, so an extra tag fails just as a missing one does.
  EXPECT_EQ(Definitions::Get().Card(1).filterTags, OneEffect | Damage | SynthesisOK);
  // The tags for the number of effects add up: a card with three effects carries the tag for two
  // or more as well.
  EXPECT_EQ(Definitions::Get().Card(111).filterTags,
            TwoOrMoreEffects | ThreeOrMoreEffects | Heal | Cook | Event | SynthesisOK);
}

TEST(DefinitionsRules, AnUnsetOpeningRuleStaysClosed) {
  struct : StageProgress {
    // Counts every stage but 2 as cleared, whatever the level and type.
    bool IsClearStage(int stageID, StageLevel, StageType) const override { return stageID != 2; }
    StageLevel NowStageLevel() const override { return StageLevel::Easy; }
  } progress;
  const auto open = [&](int stageID, StageLevel level, bool isNoCondition) {
    return ClearStageData{stageID, level, StageType::Normal, isNoCondition}.IsClearedStage(progress);
  };
  // The stub would report stage -1 as cleared, and the rule has no condition besides, yet an unset
  // id has to keep it closed. The next line shows the same for an unset level.
  EXPECT_FALSE(open(-1, StageLevel::Easy, true));
  EXPECT_FALSE(open(1, StageLevel::None, true));
  EXPECT_FALSE(open(2, StageLevel::Easy, false));
  // With no condition the stage opens although stage 2 is not cleared, in contrast to the line
  // above.
  EXPECT_TRUE(open(2, StageLevel::Easy, true));
  EXPECT_TRUE(open(1, StageLevel::Easy, false));
}

TEST(DefinitionsRules, EachReaderKeepsItsOwnOrderOfTheModes) {
  using enum StageType;
  // Samples the positions at which the three orders differ. The index is not checked, so an order
  // needs at least 22 entries.
  const auto middle = [](ModeReader reader) {
    const auto& order = ReadingOrder(reader);
    return std::vector{order[5], order[6], order[7], order[21]};
  };
  EXPECT_EQ(middle(ModeReader::StageKey), (std::vector{Second, Tower, Hanabi, Forge}));
  EXPECT_EQ(middle(ModeReader::Battle), (std::vector{Tower, Second, Hanabi, Forge}));
  EXPECT_EQ(middle(ModeReader::HomeReturn), (std::vector{Tower, Hanabi, Second, Xmas_J}));
}

}  // namespace
}  // namespace vm
