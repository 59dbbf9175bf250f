// A disk that fails at each write, sync or truncation of a commit in turn.
#include <sqlite3.h>

#include <algorithm>

#include "platform/Clock.h"
#include "platform/Prefs.h"
#include "support/DeviceTest.h"

namespace vm {
namespace {

/// Stands in front of SQLite's own file system for as long as it lives.
class FailingDisk {
 public:
  FailingDisk() : real(*sqlite3_vfs_find(nullptr)), shim(real) {
    current = this;
    shim.zName = "failing";
    shim.xOpen = Open;
    sqlite3_vfs_register(&shim, 1);
  }
  ~FailingDisk() {
    sqlite3_vfs_unregister(&shim);
    sqlite3_vfs_register(&real, 1);
  }

  /// Lets so many operations through, and fails all that follow.
  void FailAfter(int operations) {
    left = operations;
    failed = false;
  }
  void Mend() { left.reset(); }

  bool failed = false;

 private:
  struct Methods : sqlite3_io_methods {
    const sqlite3_io_methods* real;
  };

  static const sqlite3_io_methods& Real(sqlite3_file* file) {
    return *static_cast<const Methods*>(file->pMethods)->real;
  }

  static bool Fails() {
    if (!current->left || (*current->left)-- > 0) return false;
    return current->failed = true;
  }

  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const int result = current->real.xOpen(&current->real, name, file, flags, outFlags);
    if (!file->pMethods) return result;
    Methods& methods = current->tables[file->pMethods] = {*file->pMethods, file->pMethods};
    methods.xWrite = Write;
    methods.xSync = [](sqlite3_file* file, int how) {
      return Fails() ? SQLITE_IOERR_FSYNC : Real(file).xSync(file, how);
    };
    methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
      return Fails() ? SQLITE_IOERR_TRUNCATE : Real(file).xTruncate(file, size);
    };
    file->pMethods = &methods;
    return result;
  }

  /// The first write to fail is torn: half of it reaches the file.
  static int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    const bool first = !current->failed;
    if (!Fails()) return Real(file).xWrite(file, bytes, count, offset);
    if (first) Real(file).xWrite(file, bytes, count / 2, offset);
    return SQLITE_FULL;
  }

  static inline FailingDisk* current = nullptr;
  sqlite3_vfs& real;
  sqlite3_vfs shim;
  std::map<const sqlite3_io_methods*, Methods> tables;
  std::optional<int> left;
};

/// The parameter says whether the disk recovers while the game still runs.
class FailingWrites : public DeviceTest, public testing::WithParamInterface<bool> {
 protected:
  static constexpr int kKeys = 40;

  ~FailingWrites() override { device.reset(); }

  /// Long values, so that a commit spans many pages.
  static void CommitAll(char letter) {
    for (int key = 0; key < kKeys; ++key) Prefs::SetString(std::to_string(key), std::string(500, letter));
    Prefs::Flush();
    Prefs::CommitIfFlushed();
  }

  static int CountOf(char letter) {
    const Prefs::Value value = std::string(500, letter);
    return std::ranges::count_if(Prefs::All(), [&](const auto& entry) { return entry.second == value; });
  }

  FailingDisk disk;
};

TEST_P(FailingWrites, LoseNothingThatWasCommitted) {
  int point = 0;
  do {
    SCOPED_TRACE(point);
    options.dataFolder = folder / std::to_string(point);
    RestartDevice();
    CommitAll('a');
    disk.FailAfter(point++);
    CommitAll('b');
    ASSERT_EQ(Prefs::GetHealth().commitFailing, disk.failed);
    if (GetParam() && disk.failed) {
      disk.Mend();
      Clock::Advance(2);
      Prefs::CommitIfFlushed();
      ASSERT_FALSE(Prefs::GetHealth().commitFailing);
    }
    const bool committed = !Prefs::GetHealth().commitFailing;
    device.reset();  // Closing copies the journal into the file, and that may fail too.
    disk.Mend();
    RestartDevice();
    ASSERT_EQ(Prefs::GetHealth().movedAsideTo, "");
    ASSERT_TRUE(CountOf('b') == kKeys || (!committed && CountOf('a') == kKeys));
  } while (disk.failed);
  EXPECT_GT(point, 10);
  std::cout << point - 1 << " points of failure" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Disk, FailingWrites, testing::Bool());

}  // namespace
}  // namespace vm
