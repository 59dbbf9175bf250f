// The game killed in the middle of an action: the save holds all of the action or none of it.
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "game/cards/ShoppingItem.h"
#include "game/cards/ShoppingWindow.h"
#include "game/state/GameDataKeys.h"
#include "platform/Clock.h"
#include "stress/Stress.h"
#include "support/GameTest.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using Progress = std::map<std::string, Prefs::Value>;

class Kills : public GameTest {
 protected:
  using Step = std::function<void()>;

  // One undisturbed run gives the progress before and after the action and the time it takes;
  // later runs are killed and compared with these. The action must therefore give the same result
  // each time it starts from the same save.
  void KillDuring(const Json& prefs, const Step& prepare, const Step& act) {
    ReachHome(LateSave(prefs));
    pilot.reset();
    // Copied only once the pilot is gone, so that no open database is still writing to the file.
    fs::copy_file(folder / "save.db", folder / "start.db");

    Begin(prepare);
    const Progress before = ProgressNow();
    const double start = Clock::Monotonic();
    Finish(act);
    const double seconds = Clock::Monotonic() - start;
    const Progress after = ProgressNow();
    ASSERT_NE(before, after) << "the action did nothing";
    // No database may be open at the fork below, as SQLite connections must not be carried into a
    // child process.
    pilot.reset();

    int whole = 0;
    for (int round = 0; round < Rounds(3); ++round) {
      // Most of an action's time is its animation, and the writing comes early.
      const bool finished = RunAndKill(prepare, act, seconds * 1.2 * std::pow(dice.Fraction(), 4));
      const Device reopened(options);
      ASSERT_EQ(Prefs::GetHealth().movedAsideTo, "");
      const Progress found = ProgressNow();
      whole += found == after;
      // A finished action must be there in full. An unfinished one may have left nothing, but if
      // anything changed, it must be the whole result.
      if (finished || found != before) {
        ASSERT_THAT(found, testing::ContainerEq(after));
      }
    }
    std::cout << Rounds(3) << " kills, " << whole << " after the commit" << std::endl;
  }

 private:
  static Progress ProgressNow() {
    Progress progress;
    for (const auto& entry : Prefs::All()) {
      if (GameDataKeys::IsBackedUp(entry.first)) progress.insert(entry);
    }
    return progress;
  }

  void Begin(const Step& prepare) {
    // A journal left by a killed run belongs to the old file, and SQLite could replay it into the
    // fresh copy.
    for (const char* journal : {"save.db-wal", "save.db-shm"}) fs::remove(folder / journal);
    fs::copy_file(folder / "start.db", folder / "save.db", fs::copy_options::overwrite_existing);
    ReachHome();
    prepare();
    // Flushed before the action starts, so that changes made by the preparation count as part of
    // the state before it.
    Prefs::Flush();
    Wait(0.5);
  }

  void Finish(const Step& act) {
    act();
    Wait(3);
  }

  /// True when the action had ended before the kill.
  bool RunAndKill(const Step& prepare, const Step& act, double delay) {
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0) throw std::runtime_error("no process could be started");
    if (child == 0) RunUntilKilled(prepare, act, ends[1]);
    // The parent must give up its writing end, or the last read would wait forever for a mark from
    // a dead child.
    close(ends[1]);
    char mark;
    // Waits for the child to finish preparing, so the delay runs from the start of the action.
    EXPECT_EQ(read(ends[0], &mark, 1), 1);
    std::this_thread::sleep_for(std::chrono::duration<double>(delay));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it died by itself";
    // Gives 1 if the second mark is waiting in the pipe, and 0 at end of file.
    const bool finished = read(ends[0], &mark, 1) == 1;
    close(ends[0]);
    return finished;
  }

  /// Sends one mark before the action and one after it.
  [[noreturn]] void RunUntilKilled(const Step& prepare, const Step& act, int marks) noexcept {
    Begin(prepare);
    if (write(marks, "<", 1) == 1) Finish(act);
    // Stays alive for the kill, since the parent treats any other death as a failure.
    if (write(marks, ">", 1) == 1) sleep(60);
    _exit(1);
  }

  Dice dice;
};

TEST_F(Kills, DuringADraw) {
  constexpr int kCoinPack = 4;
  KillDuring(
      Json::object(), [&] { Call("ShoppingWindow", "OpenWindow"); },
      [&] { Find<ShoppingWindow>()->shoppingItems.at(kCoinPack)->ObtainButton(); });
}

TEST_F(Kills, DuringAnExchange) {
  KillDuring(
      {{"player_XmasToken", 1110}}, [&] { Call("XmasCardWindow", "OpenWindow"); },
      [&] { Call("XmasCardWindow", "OnCardExchangeButtonClicked", {0}); });
}

TEST_F(Kills, DuringAnEvolution) {
  KillDuring(
      {{"DeckCards_2600", 1}, {"StorageCards_251", 3}, {"StorageCards_1988", 6}, {"Levelup", 1}},
      [&] { Call("LevelUpManager", "OpenDialogForCard", {2600}); },
      [&] { Call("LevelUpManager", "OnChangeLevelUpButtonPressed"); });
}

TEST_F(Kills, DuringAClaim) {
  KillDuring(
      Json::object(), [&] { Call("DailyLoginBonus", "Open"); },
      [&] { Call("DailyLoginBonus", "OnClaimButtonClicked"); });
}

TEST_F(Kills, DuringADeckMove) {
  KillDuring(
      {{"StorageCards_33", 3}},
      [&] {
        Press("DeckEditWindow.OpenWindow");
        // The card is picked during preparation, so only the move itself is timed and killed.
        Tap(*Field("DeckEditWindow", "storageCardsAreaTransform").GetChildren().at(0));
      },
      [&] { Call("DeckEditWindow", "Button_IntoDeck"); });
}

}  // namespace
// The shared fixture brings the tour of screens with it, and this program takes none.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Tour);

}  // namespace vm
