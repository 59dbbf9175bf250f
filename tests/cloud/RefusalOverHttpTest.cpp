#include <gmock/gmock.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "cloud/BackupService.h"
#include "support/HttpPlayer.h"
#include "support/ServerProcess.h"
#include "support/TestStore.h"

namespace vm::cloud {
namespace {

using RefusalOverHttpTest = testing::TestWithParam<StoreKind>;
INSTANTIATE_TEST_SUITE_P(Stores, RefusalOverHttpTest, testing::ValuesIn(kStoreKinds), StoreName);

/// Status, Retry-After and error text.
struct Answer {
  int status = 0;
  std::string retryAfter;
  std::string error;
};

Answer Post(const std::string& url, const std::string& from, const char* door, const std::string& email,
            const char* password = "secret") {
  httplib::Client http(url);
  ComeFrom(http, from);
  http.set_read_timeout(120);
  const auto answer = http.Post(door, nlohmann::json{{"email", email}, {"password", password}}.dump(), kJson);
  if (!answer) return {};
  return {answer->status, answer->get_header_value("Retry-After"),
          nlohmann::json::parse(answer->body).value("error", "")};
}

int Seconds(const std::string& retryAfter) {
  return retryAfter.find_first_not_of("0123456789") == std::string::npos && !retryAfter.empty()
             ? std::stoi(retryAfter)
             : -1;
}

TEST_P(RefusalOverHttpTest, TwoProcessesOfOneStoreRefuseOneNetworkTheSameAndSayWhenToComeBack) {
  const TestStore store(GetParam());
  const ServerProcess one(store.ServerArguments()), other(store.ServerArguments());
  const std::string home = "127.0.0.1", neighbour = "127.0.0.2";
  for (int i = 0; i < BackupService::kSignUpsPerAddress; ++i) {
    ASSERT_EQ(Post(i % 2 ? one.url : other.url, home, "/signup", std::to_string(i) + "@b.test").status, 200);
  }
  const Answer refused = Post(one.url, home, "/signup", "late@b.test");
  EXPECT_EQ(refused.status, 429);
  EXPECT_THAT(Seconds(refused.retryAfter), testing::AllOf(testing::Gt(0), testing::Le(300)))
      << refused.retryAfter;
  EXPECT_EQ(refused.error, "Too many sign-ups from this network. Try again later.");
  EXPECT_EQ(Post(other.url, neighbour, "/signup", "late@b.test").status, 200);

  for (int i = 0; i < BackupService::kAttemptsPerAccount; ++i) {
    EXPECT_EQ(Post(i % 2 ? one.url : other.url, neighbour, "/signin", "late@b.test", "guess").status, 401);
  }
  const Answer shut = Post(one.url, neighbour, "/signin", "late@b.test");
  EXPECT_EQ(shut.status, 429);
  EXPECT_THAT(Seconds(shut.retryAfter), testing::AllOf(testing::Gt(0), testing::Le(60))) << shut.retryAfter;
  EXPECT_EQ(Post(other.url, home, "/signin", "late@b.test").status, 200);
}

}  // namespace
}  // namespace vm::cloud
