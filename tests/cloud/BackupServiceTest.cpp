#include "cloud/BackupService.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/TempFolder.h"

namespace vm::cloud {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

constexpr char kRecord[] = R"({"data":"e30="})";

class BackupServiceTest : public testing::Test {
 protected:
  Response Post(const std::string& path, const std::string& email, const std::string& password) {
    return service.Handle({"POST", path, "", json{{"email", email}, {"password", password}}.dump()});
  }
  json SignUp(const std::string& email) { return json::parse(Post("/signup", email, "open sesame").body); }
  Response Get(const json& user) { return service.Handle({"GET", RecordPath(user["uid"]), user["token"]}); }

  TempFolder folder;
  int64_t now = 1'000'000;
  BackupService service{folder.Path(), [this] { return now; }};
};

TEST_F(BackupServiceTest, ASecondSignInReadsWhatTheFirstWroteUntilItsTokenExpires) {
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

TEST_F(BackupServiceTest, RefusalsCarryAStatusAndATextAndChangeNothing) {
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

TEST_F(BackupServiceTest, GuessingShutsOneAccountForAMinute) {
  SignUp("a@b.test");
  SignUp("c@d.test");
  for (int i = 0; i < BackupService::kFailuresPerAccount; ++i) {
    EXPECT_EQ(Post("/signin", "a@b.test", "guess").status, 401);
  }
  EXPECT_EQ(Post("/signin", "A@b.test", "open sesame").status, 429);
  EXPECT_EQ(Post("/signin", "c@d.test", "open sesame").status, 200);
  now += BackupService::kThrottleSeconds;
  EXPECT_EQ(Post("/signin", "a@b.test", "open sesame").status, 200);
}

TEST_F(BackupServiceTest, TheFilesHoldNeitherPasswordNorToken) {
  const std::string token = SignUp("a@b.test")["token"];
  std::string files;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    std::ifstream in(file.path(), std::ios::binary);
    files.append(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_THAT(files,
              testing::AllOf(HasSubstr("$argon2id$"), Not(HasSubstr("open sesame")), Not(HasSubstr(token))));
}

}  // namespace
}  // namespace vm::cloud
