/*
 * Tests the pilot program from outside, through a shell command with files for input and output,
 * and the game's handling of a save that it can't read. RunPilot parses one JSON answer from each
 * output line. It works in a fresh folder with a fixed clock and seed, so two runs of one script
 * can be compared whole.
 */
#include <fstream>

#include "support/GameTest.h"

namespace vm {
namespace {

using PilotTest = GameTest;

/// The answers of the real program to these lines.
std::vector<Json> RunPilot(const std::string& lines) {
  const TempFolder folder;
  std::ofstream(folder / "in") << lines;
  std::ofstream(folder / "prefs") << R"({"Extra_Int": 3, "Extra_Real": 0.5, "Extra_Text": "x"})";
  const std::string program = Device::AssetFolder() / "../bin/vellumark-pilot";
  const std::string command =
      "cd '" + folder.Path().string() + "' && '" + program +
      "' --data save --prefs prefs --lang en --now 2026-03-01T09:00:00 --seed 7 <in >out";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::vector<Json> answers;
  std::ifstream out(folder / "out");
  for (std::string line; std::getline(out, line);) answers.push_back(Json::parse(line));
  return answers;
}

TEST(PilotProgram, AnswersEveryLineCarriesOnAfterErrorsAndRepeatsItself) {
  const std::string script = R"(not json
{"do":"fly"}
{"do":"tap","node":"Title/nowhere"}
{"do":"call","component":"Data","op":"ChangePlayerGold","args":["much"]}
{"do":"prefs"}
{"do":"definitions"}
{"do":"start","type":"Normal","stage":1,"level":"Easy"}
{"do":"wait","seconds":5}
{"do":"battle"}
{"do":"look"}
)";
  const std::vector<Json> answers = RunPilot(script);
  ASSERT_EQ(answers.size(), 10);
  // Answers 0 to 3 belong to a line that isn't JSON, an unknown command, a missing node and a text
  // given for a number. The six after them must succeed, which shows that the errors didn't end
  // the program.
  for (size_t i = 0; i < answers.size(); ++i)
    EXPECT_EQ(answers[i]["ok"], i >= 4) << answers[i].dump().substr(0, 200);
  EXPECT_EQ(answers[4]["prefs"]["Extra_Real"], 0.5);
  EXPECT_GE(answers[5]["cards"].size(), 220);
  EXPECT_EQ(answers[8]["hand"].size(), 5);
  EXPECT_TRUE(answers == RunPilot(script));
}

TEST_F(PilotTest, ThePlayerIsToldOfAnUnreadableSaveAndCanPlayOn) {
  std::ofstream(folder / "save.db") << std::string(4096, '?');
  Launch();
  Errors();
  Inspect("unreadable-save");
  EXPECT_FALSE(CanPress("OnStartButtonClicked"));
  // The notice names the file that the save was moved to; its full 4096 bytes show that nothing
  // was cut or overwritten.
  EXPECT_EQ(std::filesystem::file_size(folder / TextOf("SaveNotice", "movedToText")), 4096);
  Press("SaveNotice.Dismiss");
  Press("OnStartButtonClicked");
}

}  // namespace
}  // namespace vm
