/*
 * Tests the preference store through its own interface and, over a second SQLite connection,
 * through what has really been committed. Changes gather in memory until a flush has been asked
 * for and the frame ends; then they are written as one transaction. The later tests damage the
 * save or make commits fail, and check that data is kept, moved aside or retried, and that the
 * health report says so.
 */
#include "platform/Prefs.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <climits>
#include <fstream>

#include "platform/Clock.h"
#include "support/DeviceTest.h"

namespace vm {
namespace {

/// The save as another program sees it.
class Outsider {
 public:
  // A connection of its own sees committed rows only, which is how the tests tell a pending change
  // from a saved one.
  explicit Outsider(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &database); }
  ~Outsider() { sqlite3_close(database); }

  /// The first column of the last row.
  std::string Run(const char* sql) {
    std::string answer;
    // Runs once per row and overwrites the answer, so the last row wins. NULL becomes an empty
    // string, and returning 0 lets the query go on.
    const auto keep = [](void* into, int, char** columns, char**) {
      *static_cast<std::string*>(into) = columns[0] ? columns[0] : "";
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(database, sql, keep, &answer, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    return answer;
  }

  std::string Rows() {
    // The inner query fixes the order, and quote shows the kind: 1 is a number, 'x' is text. An
    // empty table gives NULL, hence "".
    return Run("SELECT group_concat(key || '=' || quote(value)) FROM (SELECT * FROM prefs ORDER BY key)");
  }

 private:
  sqlite3* database = nullptr;
};

class PrefsTest : public DeviceTest {
 protected:
  static void FlushAndEndFrame() {
    Prefs::Flush();
    Prefs::CommitIfFlushed();
  }

  const std::filesystem::path save = folder / "save.db";
};

TEST_F(PrefsTest, EachKindSurvivesQuittingAndAnswersOnlyItsOwnReads) {
  // The length is given because the text holds a zero byte: seven bytes up to and including it,
  // then three for the last character.
  const std::string awkward("7'; --\0金", 10);
  Prefs::SetInt("gold", -7);
  Prefs::SetFloat("volume", 1);
  Prefs::SetString("digits", "12");
  Prefs::SetString(awkward, awkward);
  RestartDevice();
  EXPECT_EQ(Prefs::GetInt("gold"), -7);
  EXPECT_EQ(Prefs::GetFloat("volume"), 1);
  EXPECT_EQ(Prefs::GetString(awkward), awkward);
  EXPECT_EQ(Prefs::GetInt("digits", 3), 3);
  EXPECT_EQ(Prefs::GetInt("volume", 3), 3);
  EXPECT_EQ(Prefs::GetString("gold", "none"), "none");
}

TEST_F(PrefsTest, AFlushedFrameIsOneTransactionAndAnIdleOneIsNone) {
  Outsider outsider(save);
  Prefs::SetInt("a", 1);
  // Nothing has been flushed yet, so this writes nothing. The later flush covers the whole frame,
  // including "b", which is set after it.
  Prefs::CommitIfFlushed();
  Prefs::Flush();
  Prefs::SetString("b", "x");
  EXPECT_EQ(outsider.Rows(), "");
  Prefs::CommitIfFlushed();
  EXPECT_EQ(outsider.Rows(), "a=1,b='x'");

  // Setting the same value and deleting a missing key change nothing, so the count stays at 1.
  Prefs::SetInt("a", 1);
  Prefs::DeleteKey("absent");
  FlushAndEndFrame();
  EXPECT_EQ(Prefs::CommitCount(), 1);

  Prefs::DeleteKey("a");
  FlushAndEndFrame();
  EXPECT_EQ(outsider.Rows(), "b='x'");
}

TEST_F(PrefsTest, AFailedCommitLeavesTheSaveWholeAndIsTriedAgain) {
  Outsider outsider(save);
  // FAIL stops the statement but keeps what the transaction did before, so "a" stays out of the
  // save only if the store rolls back.
  outsider.Run(
      "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN new.key = 'b' BEGIN SELECT raise(FAIL, 'full'); END");
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 2);
  FlushAndEndFrame();
  // A repeated failure is not logged again.
  FlushAndEndFrame();
  EXPECT_TRUE(Prefs::GetHealth().commitFailing);
  EXPECT_EQ(complaints.size(), 1u);
  EXPECT_EQ(outsider.Rows(), "");

  outsider.Run("DROP TRIGGER full");
  // The retry waits for time to pass: nothing happens until the clock has moved on a second, and
  // then no new flush is needed.
  Prefs::CommitIfFlushed();
  EXPECT_TRUE(Prefs::GetHealth().commitFailing);
  Clock::Advance(1);
  Prefs::CommitIfFlushed();
  EXPECT_FALSE(Prefs::GetHealth().commitFailing);
  EXPECT_EQ(outsider.Rows(), "a=1,b=2");
}

TEST_F(PrefsTest, EveryUnreadableSaveIsKeptAside) {
  std::map<std::string, std::string> kept;
  for (const char* rubbish :
       {"not a database, nor anything like one", "a second misfortune, worse than the first"}) {
    // The store must be closed before its file is overwritten.
    device.reset();
    std::ofstream(save) << rubbish;
    RestartDevice();
    kept[Prefs::GetHealth().movedAsideTo] = rubbish;
  }
  // The map is keyed by path, so two saves moved to the same name would leave a single entry.
  ASSERT_EQ(kept.size(), 2u);
  for (const auto& [file, rubbish] : kept) EXPECT_EQ(std::filesystem::file_size(file), rubbish.size());

  Prefs::SetInt("gold", 5);
  RestartDevice();
  EXPECT_EQ(Prefs::GetInt("gold"), 5);
  EXPECT_EQ(Prefs::GetHealth().movedAsideTo, "");
}

TEST_F(PrefsTest, ATruncatedSaveIsUnreadable) {
  // The long value makes the file larger than 20,000 bytes, so the cut leaves a proper SQLite
  // header with pages missing behind it.
  Prefs::SetString("long", std::string(50'000, 'x'));
  device.reset();
  std::filesystem::resize_file(save, 20'000);
  RestartDevice();
  EXPECT_NE(Prefs::GetHealth().movedAsideTo, "");
  EXPECT_TRUE(Prefs::All().empty());
}

TEST_F(PrefsTest, ValuesOfNoKnownKindAreAbsentAndHugeOnesStopAtTheLimit) {
  // Only "huge" can be read: the others have a null or blob value, or no key. 1 << 40 is beyond an
  // int, and adding to it stops at INT_MAX instead of wrapping.
  Outsider(save).Run("INSERT INTO prefs VALUES('null', NULL), ('blob', x'01'), (NULL, 1), ('huge', 1 << 40)");
  RestartDevice();
  EXPECT_EQ(Prefs::All().size(), 1u);
  EXPECT_EQ(Prefs::AddInt("huge", 1), INT_MAX);
}

}  // namespace
}  // namespace vm
