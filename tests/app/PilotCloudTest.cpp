/*
 * Drives the real pilot program as a child process, one JSON line each way, and moves a save from
 * one device to another through two server processes on one Postgres database. PilotProcess owns
 * the child and its pipes; TransferPanel starts it on a prepared save and works the panel by taps.
 * Each panel lives in a block of its own, because its destructor ends the game, and the last step
 * reopens the second device's folder in a new process.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "support/Exec.h"
#include "support/GameTest.h"
#include "support/ScratchDatabase.h"
#include "support/ServerProcess.h"

namespace vm {
namespace {

using testing::StartsWith;

/// The pilot program, told one command a line; closing its input quits the game in good order.
class PilotProcess {
 public:
  explicit PilotProcess(std::vector<std::string> arguments) {
    int toPilot[2], fromPilot[2];
    if (pipe(toPilot) != 0 || pipe(fromPilot) != 0) throw std::runtime_error("no pipe");
    process = fork();
    if (process == 0) {
      close(toPilot[1]);  // Else the game would never read the end of its input.
      close(fromPilot[0]);
      Become(arguments, toPilot[0], fromPilot[1]);
    }
    close(toPilot[0]);
    // While the parent held this write end too, a child that died would leave Do waiting for a
    // line instead of reading the end of the output.
    close(fromPilot[1]);
    input = fdopen(toPilot[1], "w");
    output = fdopen(fromPilot[0], "r");
  }

  ~PilotProcess() {
    // The end of its input is what makes the child quit, so this must come before the wait. The
    // output stays open until the child is gone, so that its last writes still have a reader.
    fclose(input);
    int status = 0;
    waitpid(process, &status, 0);
    EXPECT_EQ(status, 0);
    fclose(output);
  }

  Json Do(const Json& command) {
    fputs((command.dump() + "\n").c_str(), input);
    // The line would otherwise sit in the stream's buffer while both sides wait for each other.
    fflush(input);
    char* line = nullptr;
    size_t size = 0;
    const bool answered = getline(&line, &size, output) > 0;
    const Json answer = Json::parse(answered ? line : "{}");
    free(line);
    return answer;
  }

 private:
  [[noreturn]] static void Become(std::vector<std::string> arguments, int in, int out) {
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    ExecProgram(Device::AssetFolder() / "../bin/vellumark-pilot", std::move(arguments));
  }

  pid_t process = 0;
  FILE* input = nullptr;
  FILE* output = nullptr;
};

/// A device whose player opens the transfer panel from the home screen, by taps.
class TransferPanel {
 public:
  TransferPanel(const std::filesystem::path& data, const Json& save, const std::string& cloud) {
    // The temporary is destroyed at the end of this statement, which waits for the game to exit,
    // so the next process starts on a folder that the first has left.
    PilotProcess({"--data", data});  // The first run, which the save below then follows.
    std::ofstream(data / "given.json") << save.dump();
    pilot.emplace(std::vector<std::string>{"--data", data, "--prefs", data / "given.json", "--cloud", cloud});
    pilot->Do({{"do", "wait"}, {"seconds", 0.3}});
    Press("OnStartButtonClicked");
    DismissPrompts();
    for (const char* button : {"MenuWindow.OpenWindow", "DataTransferUI.Open"}) {
      EXPECT_TRUE(Press(button)) << button;
    }
    Type("emailInput", "wren@atlas.test");
    Type("passwordInput", "open sesame");
  }

  /// Presses a button and gives the status that its answer leaves.
  std::string Ask(const char* button) {
    Tap(button);
    std::string status;
    // An empty text or one ending in "..." counts as still under way. Each round leaves the server
    // 5 ms of real time; after 2000 rounds, at least ten seconds, the text is returned as it
    // stands.
    for (int poll = 0; poll < 2000 && (status.empty() || status.ends_with("...")); ++poll) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      pilot->Do({{"do", "wait"}, {"seconds", 0.02}});
      status = Field("statusText").value("text", "");
    }
    return status;
  }

 private:
  /// Closes what the home screen shows first, as a player would.
  void DismissPrompts() {
    constexpr std::pair<const char*, const char*> kPrompts[] = {
        {"AnnouncementRewardWindow", "Close"},
        {"StoryManager", "CloseStory"},
        {"Tutorial_Window", "CloseWindow"},
        {"DailyLoginBonus", "Close"},
    };
    const Json shown = pilot->Do({{"do", "look"}})["nodes"];
    for (const auto& [component, close] : kPrompts) {
      const bool open = std::ranges::any_of(shown, [component](const Json& node) {
        // The slash makes the whole last part of the path match: "Home/StoryManager" passes, while
        // "Home/OldStoryManager" doesn't.
        return node["shown"] && node["path"].get<std::string>().ends_with(std::string("/") + component);
      });
      if (open) pilot->Do({{"do", "call"}, {"component", component}, {"op", close}});
    }
  }

  /// Presses a button, and lets what it opens fade in.
  bool Press(const char* button) {
    const bool pressed = pilot->Do({{"do", "press"}, {"button", button}})["ok"];
    pilot->Do({{"do", "wait"}, {"seconds", 0.45}});
    return pressed;
  }

  Json Field(const char* name) {
    return pilot->Do({{"do", "field"}, {"component", "DataTransferUI"}, {"name", name}})["value"];
  }

  void Tap(const char* field) { pilot->Do({{"do", "tap"}, {"node", Field(field)["path"]}}); }

  void Type(const char* field, const char* text) {
    // The type command names no node, so the tap has to choose the field first.
    Tap(field);
    pilot->Do({{"do", "type"}, {"text", text}});
  }

  // Empty until the first run has ended and the save has been written.
  std::optional<PilotProcess> pilot;
};

using PilotProgramTest = GameTest;

TEST_F(PilotProgramTest, MovesASaveThroughTwoServersOnOnePostgres) {
  const ScratchDatabase database;
  // Both servers share only the database, so what the first stores has to reach the second through
  // it.
  const ServerProcess first({"--database", database.Url()}), second({"--database", database.Url()});
  {
    TransferPanel old(folder / "old", LateSave({{"Player_Gold", 4321}, {"playerStarToken", 7}}), first.url);
    EXPECT_THAT(old.Ask("signUpButton"), StartsWith("登録＆ログイン完了 ✅\nUID: "));
    EXPECT_EQ(old.Ask("uploadButton"), "アップロード完了 ✅\nデータをクラウドに保存しました");
  }
  {
    // This device's own save lacks the two values set above, so finding them after the restart
    // shows that the download brought them.
    TransferPanel fresh(folder / "new", LateSave(), second.url);
    EXPECT_THAT(fresh.Ask("loginButton"), StartsWith("ログイン済み ✅\nUID: "));
    EXPECT_EQ(fresh.Ask("downloadButton"), "引継ぎ完了 ✅\nゲームを再起動してください");
  }
  PilotProcess restarted({"--data", folder / "new"});
  const Json prefs = restarted.Do({{"do", "prefs"}})["prefs"];
  EXPECT_EQ(prefs["Player_Gold"], 4321);
  EXPECT_EQ(prefs["playerStarToken"], 7);
}

}  // namespace
}  // namespace vm
