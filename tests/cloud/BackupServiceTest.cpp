#include "cloud/BackupService.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/TestStore.h"

namespace vm::cloud {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

constexpr char kRecord[] = R"({"data":"e30="})";

/// The same cases on each store.
class BackupServiceTest : public testing::TestWithParam<StoreKind> {
 protected:
  Response Post(const std::string& path, const std::string& email, const std::string& password,
                const std::string& peer = "") {
    return service.Handle({"POST", path, "", json{{"email", email}, {"password", password}}.dump(), peer});
  }
  json SignUp(const std::string& email) { return json::parse(Post("/signup", email, "open sesame").body); }
  Response Get(const json& user) { return service.Handle({"GET", RecordPath(user["uid"]), user["token"]}); }

  TestStore store{GetParam()};
  int64_t now = 1'000'000;
  BackupService service{store.Open(), [this] { return now; }};
};

INSTANTIATE_TEST_SUITE_P(Stores, BackupServiceTest, testing::ValuesIn(kStoreKinds), StoreName);

TEST_P(BackupServiceTest, ASecondSignInReadsWhatTheFirstWroteUntilItsTokenExpires) {
  const json first = SignUp("Wren@Atlas.test");
  EXPECT_EQ(Get(first).status, 404);
  for (const char* record : {R"({"data":"older"})", kRecord}) {
    EXPECT_EQ(service.Handle({"PUT", RecordPath(first["uid"]), first["token"], record}).status, 200);
  }
  const json second = json::parse(Post("/signin", " wren@atlas.test", "open sesame").body);
  EXPECT_NE(second["token"], first["token"]);
  EXPECT_EQ(Get(second).body, kRecord);
  now += BackupService::kTokenSeconds;
  EXPECT_EQ(Get(second).status, 401);
}

TEST_P(BackupServiceTest, RefusalsCarryAStatusAndATextAndChangeNothing) {
  const json owner = SignUp("a@b.test");
  const std::string path = RecordPath(owner["uid"]), token = owner["token"];
  const std::string stranger = SignUp("c@d.test")["token"];
  const std::pair<Request, int> cases[] = {
      {{"GET", path, stranger}, 403},
      {{"PUT", path, stranger, kRecord}, 403},
      {{"PUT", path, "", kRecord}, 401},
      {{"PUT", path, "' OR 1=1 --", kRecord}, 401},
      {{"PUT", path, token, R"({"data":5})"}, 400},
      {{"PUT", path, token, std::string(100'000, '[')}, 400},
      {{"PUT", path, token, std::string(kMaxBodyBytes + 1, ' ')}, 413},
      {{"DELETE", path, token}, 405},
      {{"GET", path + "/more", token}, 404},
      {{"GET", ""}, 404},
      {{"POST", "/signup", "", R"({"email":"A@B.test","password":"other"})"}, 409},
      {{"POST", "/signup", "", R"({"email":"nobody","password":"x"})"}, 400},
      {{"POST", "/signup", "", R"({"email":"e@f.test","password":""})"}, 400},
      {{"POST", "/signin", "", R"({"email":"a@b.test","password":"other"})"}, 401},
      {{"POST", "/signin", "", R"({"email":"x@y.test","password":"open sesame"})"}, 401},
      {{"POST", "/signin", "", "[1]"}, 400},
  };
  for (const auto& [request, status] : cases) {
    const Response response = service.Handle(request);
    EXPECT_EQ(response.status, status) << request.method << request.path << request.body.substr(0, 60);
    EXPECT_TRUE(json::parse(response.body)["error"].is_string());
  }
  EXPECT_EQ(Get(owner).status, 404);
}

TEST_P(BackupServiceTest, GuessingFromOneAddressShutsOneAccountThereForAMinute) {
  SignUp("a@b.test");
  SignUp("c@d.test");
  for (int i = 0; i < BackupService::kAttemptsPerAccount; ++i) {
    EXPECT_EQ(Post("/signin", "a@b.test", "guess").status, 401);
  }
  EXPECT_EQ(Post("/signin", "A@b.test", "open sesame").status, 429);
  EXPECT_EQ(Post("/signin", "c@d.test", "open sesame").status, 200);
  now += BackupService::kThrottleSeconds;
  EXPECT_EQ(Post("/signin", "a@b.test", "open sesame").status, 200);
}

TEST_P(BackupServiceTest, TheDatabaseHoldsNeitherPasswordNorToken) {
  const std::string token = SignUp("a@b.test")["token"];
  EXPECT_THAT(store.Contents(),
              testing::AllOf(HasSubstr("$argon2id$"), Not(HasSubstr("open sesame")), Not(HasSubstr(token))));
}

TEST_P(BackupServiceTest, AStrangerIsSlowedInEveryProcessAndTheOwnerSignsInFromElsewhereAtOnce) {
  BackupService otherProcess{store.Open(), [this] { return now; }};
  SignUp("owner@b.test");
  const std::string stranger = "203.0.113.9", owner = "198.51.100.7";
  for (int i = 0; i < BackupService::kAttemptsPerAccount; ++i) {
    EXPECT_EQ(Post("/signin", "owner@b.test", "guess", stranger).status, 401);
  }
  const std::string rightPassword = json{{"email", "owner@b.test"}, {"password", "open sesame"}}.dump();
  EXPECT_EQ(otherProcess.Handle({"POST", "/signin", "", rightPassword, stranger}).status, 429);
  EXPECT_EQ(otherProcess.Handle({"POST", "/signin", "", rightPassword, owner}).status, 200);
  EXPECT_EQ(Post("/signin", "owner@b.test", "open sesame", owner).status, 200);

  // Guessing at many accounts from one address, or from one IPv6 home network, slows it for all of them.
  const std::string neighbour = "2001:db8:1:2::1", sameHome = "2001:db8:1:2:ffff::9",
                    elsewhere = "2001:db8:1:3::1";
  for (int i = 0; i < BackupService::kAttemptsPerAddress; ++i) {
    EXPECT_EQ(Post("/signin", std::to_string(i) + "@b.test", "guess", neighbour).status, 401);
  }
  EXPECT_EQ(Post("/signin", "owner@b.test", "open sesame", sameHome).status, 429);
  EXPECT_EQ(Post("/signin", "owner@b.test", "open sesame", elsewhere).status, 200);
  now += BackupService::kThrottleSeconds;
  EXPECT_EQ(Post("/signin", "owner@b.test", "open sesame", sameHome).status, 200);
}

}  // namespace
}  // namespace vm::cloud
