/*
 * Checks which upload an account's record keeps when uploads are handled out of order, and how
 * stores made with earlier tables are taken over. The parameterized tests run on each store kind
 * through TestStore. The last test uses Postgres alone, since it is about that server's table
 * locks.
 */
#include "cloud/AccountStore.h"

#include <gtest/gtest.h>

#include "cloud/PostgresDatabase.h"
#include "support/TestStore.h"

namespace vm::cloud {
namespace {

using Order = AccountStore::Order;

class AccountStoreTest : public testing::TestWithParam<StoreKind> {
 protected:
  TestStore data{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Stores, AccountStoreTest, testing::ValuesIn(kStoreKinds), StoreName);

TEST_P(AccountStoreTest, AnUploadReplacesTheStoredRecordOnlyWhenItCameInNoEarlier) {
  AccountStore store(data.Open());
  const struct {
    const char* what;
    const char* record;
    int64_t arrived;
    Order order;
    const char* kept;
  } uploads[] = {
      {"the first", "a", 2000, Order::kByArrival, "a"},
      {"one that came in before it", "b", 1999, Order::kByArrival, "a"},
      {"one of the same moment, as when sent again", "c", 2000, Order::kByArrival, "c"},
      {"a later one", "d", 3000, Order::kByArrival, "d"},
      {"one handled as it comes in, by a clock set back", "e", 500, Order::kLatest, "e"},
      {"one that came in before the record that that one replaced", "f", 2999, Order::kByArrival, "e"},
      {"one that came in after it", "g", 3001, Order::kByArrival, "g"},
  };
  // The rows build on one another in one account, so their order matters. After "d" at 3000, "e"
  // is taken despite its 500, yet "f" at 2999 is still refused and "g" at 3001 is accepted: the
  // moment to beat didn't fall back to 500.
  for (const auto& [what, record, arrived, order, kept] : uploads) {
    store.WriteRecord("u1", record, arrived, order);
    EXPECT_EQ(store.ReadRecord("u1"), kept) << what;
  }
  // Each account's moments are its own.
  store.WriteRecord("u2", "other", 1, Order::kByArrival);
  EXPECT_EQ(store.ReadRecord("u2"), "other");
  EXPECT_EQ(store.ReadRecord("u1"), "g");
}

TEST_P(AccountStoreTest, RecordsOfTheEarlierTablesAreKeptAndCountAsTheEarliest) {
  data.Prepare(
      "CREATE TABLE records(uid TEXT PRIMARY KEY, record TEXT NOT NULL);"
      "INSERT INTO records VALUES('u1', 'before');");
  AccountStore store(data.Open());
  EXPECT_EQ(store.ReadRecord("u1"), "before");
  const AccountStore again(data.Open());  // Another process, opening what the first brought up to date.
  // Even moment 1 replaces the record carried over, which has no moment of its own; moment 0 then
  // loses to 1.
  store.WriteRecord("u1", "after", 1, Order::kByArrival);
  EXPECT_EQ(store.ReadRecord("u1"), "after");
  store.WriteRecord("u1", "earlier", 0, Order::kByArrival);
  EXPECT_EQ(store.ReadRecord("u1"), "after");
}

TEST(AccountStoreOnPostgres, AProcessStartsWhileABackupReadsTheRecords) {
  const ScratchDatabase database;
  // A first start makes the tables, so that the backup has `records` to lock.
  PostgresDatabase{database.Url(), 1};
  const OwnConnection backup(database);
  backup.Run(
      "BEGIN ISOLATION LEVEL REPEATABLE READ; LOCK TABLE records IN ACCESS SHARE MODE");  // As pg_dump.
  // The backup's transaction is still open here. Its lock conflicts only with ACCESS EXCLUSIVE, so
  // a start that altered the table regardless would have to wait for it.
  EXPECT_NO_THROW(PostgresDatabase(database.Url(), 1, std::chrono::seconds(2)));
}

}  // namespace
}  // namespace vm::cloud
