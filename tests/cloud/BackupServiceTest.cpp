/*
 * Passes requests straight to BackupService::Handle, with no network between, and checks the
 * statuses, bodies and waiting times on each store kind. The service reads its time from the
 * fixture's `now`, so a test can step to the exact edge of a limit. A second service on the same
 * store plays another process: what the two agree on must have gone through the database.
 * Faltering stands between a service and its database to make chosen statements fail.
 */
#include "cloud/BackupService.h"

#include <gmock/gmock.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "support/TestStore.h"

namespace vm::cloud {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

// A record that the service accepts: an object with a text under "data", the shape from which the
// refused bodies depart.
constexpr char kRecord[] = R"({"data":"e30="})";

/// The store's database, failing the statements that `fails` picks for as long as it is set, as a database
/// does that goes while a request is on its way.
class Faltering : public Database {
 public:
  explicit Faltering(std::unique_ptr<Database> database) : database(std::move(database)) {}

  Row Run(const char* sql, std::initializer_list<Argument> arguments, Rerun rerun) override {
    // Throws before the statement is passed on, so a failing one leaves the database untouched. An
    // empty `fails` lets everything through.
    if (fails && fails(sql)) throw Unavailable("the database is unavailable");
    return database->Run(sql, arguments, rerun);
  }

  std::function<bool(std::string_view sql)> fails;

 private:
  std::unique_ptr<Database> database;
};

/// The same cases on each store.
class BackupServiceTest : public testing::TestWithParam<StoreKind> {
 protected:
  Response Post(const std::string& path, const std::string& email, const std::string& password,
                const std::string& peer = "") {
    // The fields are the method, path, token, body and peer. An empty peer is the same caller each
    // time, so the attempts of a test that names none add up.
    return service.Handle({"POST", path, "", json{{"email", email}, {"password", password}}.dump(), peer});
  }
  json SignUp(const std::string& email) { return json::parse(Post("/signup", email, "open sesame").body); }
  Response Get(const json& user) { return service.Handle({"GET", RecordPath(user["uid"]), user["token"]}); }

  TestStore store{GetParam()};
  // In seconds, and moved only by the tests; the service asks for it anew through the callback
  // below.
  int64_t now = 1'000'000;
  // Comes after the store and the clock because it is built from the one and reads the other.
  BackupService service{store.Open(), [this] { return now; }};
};

INSTANTIATE_TEST_SUITE_P(Stores, BackupServiceTest, testing::ValuesIn(kStoreKinds), StoreName);

TEST_P(BackupServiceTest, ASecondSignInReadsWhatTheFirstWroteUntilItsTokenExpires) {
  // Signed up with capitals and signed in below with small letters and a leading space: both must
  // reach the same account.
  const json first = SignUp("Wren@Atlas.test");
  EXPECT_EQ(Get(first).status, 404);
  // The second upload replaces the first, so the download below must give the later record.
  for (const char* record : {R"({"data":"older"})", kRecord}) {
    EXPECT_EQ(service.Handle({"PUT", RecordPath(first["uid"]), first["token"], record}).status, 200);
  }
  const json second = json::parse(Post("/signin", " wren@atlas.test", "open sesame").body);
  EXPECT_NE(second["token"], first["token"]);
  EXPECT_EQ(Get(second).body, kRecord);
  // The token is already refused at exactly kTokenSeconds after the sign-in, not one second later.
  now += BackupService::kTokenSeconds;
  EXPECT_EQ(Get(second).status, 401);
}

TEST_P(BackupServiceTest, RefusalsCarryAStatusAndATextAndChangeNothing) {
  const json owner = SignUp("a@b.test");
  const std::string path = RecordPath(owner["uid"]), token = owner["token"];
  const std::string stranger = SignUp("c@d.test")["token"];
  // A valid token on another account's path gives 403, while a missing or unknown token gives 401.
  // A wrong password and an unknown email share the status 401. The row of 100,000 brackets checks
  // that deep nesting is answered with a 400 like other malformed bodies.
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
  // The owner still has no record, so none of the refused uploads was stored.
  EXPECT_EQ(Get(owner).status, 404);
}

TEST_P(BackupServiceTest, GuessingFromOneAddressShutsOneAccountThereForAMinute) {
  SignUp("a@b.test");
  SignUp("c@d.test");
  for (int i = 0; i < BackupService::kAttemptsPerAccount; ++i) {
    EXPECT_EQ(Post("/signin", "a@b.test", "guess").status, 401);
  }
  // Even the right password is refused now, and the other spelling of the email counts as the same
  // account.
  EXPECT_EQ(Post("/signin", "A@b.test", "open sesame").retryAfter, BackupService::kThrottleSeconds);
  EXPECT_EQ(Post("/signin", "c@d.test", "open sesame").status, 200);
  // Trying again early doesn't put the end off.
  now += BackupService::kThrottleSeconds - 1;
  // One second is left of the wait. Had the refused attempt above started it again, nearly the
  // whole of it would remain.
  const Response refused = Post("/signin", "a@b.test", "open sesame");
  EXPECT_EQ(refused.status, 429);
  EXPECT_EQ(refused.retryAfter, 1);
  now += 1;
  EXPECT_EQ(Post("/signin", "a@b.test", "open sesame").status, 200);
}

TEST_P(BackupServiceTest, OneNetworkMakesSoManyAccountsInEveryProcessAndOthersSignUpAsUsual) {
  BackupService otherProcess{store.Open(), [this] { return now; }};
  // Both addresses begin with 2001:db8:5:6, so they count as one network.
  const std::string home = "2001:db8:5:6::1", sameHome = "2001:db8:5:6:abcd::2";
  const auto signUp = [&](BackupService& process, int account, const std::string& peer) {
    const std::string body = json{{"email", std::to_string(account) + "@b.test"}, {"password", "x"}}.dump();
    return process.Handle({"POST", "/signup", "", body, peer});
  };
  for (int i = 0; i < BackupService::kSignUpsPerAddress; ++i) {
    // The sign-ups are spread over both processes and both addresses: 0 goes to `service` from
    // `sameHome`, 1 to `otherProcess` from `home`. The limit is reached only if they are all
    // counted together.
    EXPECT_EQ(signUp(i % 2 ? otherProcess : service, i, i % 3 ? home : sameHome).status, 200) << i;
  }
  // Account 0 exists already, yet the answer is the wait and not a conflict: the limit is applied
  // first. The clock hasn't moved, so the wait is the full one.
  EXPECT_EQ(signUp(otherProcess, 0, home).retryAfter, BackupService::kSignUpSeconds);
  EXPECT_EQ(signUp(service, 100, "198.51.100.7").status, 200);
  now += 100;
  const Response refused = signUp(service, 101, sameHome);
  EXPECT_EQ(refused.status, 429);
  // The wait runs from the sign-ups themselves, so 100 seconds later it is 100 shorter, and the
  // refusal in between added nothing.
  EXPECT_EQ(refused.retryAfter, BackupService::kSignUpSeconds - 100);
  EXPECT_THAT(json::parse(refused.body)["error"].get<std::string>(), HasSubstr("sign-ups"));
  now += refused.retryAfter;
  EXPECT_EQ(signUp(otherProcess, 101, home).status, 200);
}

/// What a record and a sign-in are read from: the whole body, and only one JSON object of UTF-8.
TEST_P(BackupServiceTest, AnOddRecordComesBackAsItWasAcknowledgedOrIsRefusedAndChangesNothing) {
  using namespace std::string_literals;
  const json owner = SignUp("a@b.test");
  const auto put = [&](const std::string& body) {
    return service.Handle({"PUT", RecordPath(owner["uid"]), owner["token"], body}).status;
  };
  ASSERT_EQ(put(kRecord), 200);
  const struct {
    const char* what;
    std::string body;
    int status;
  } cases[] = {
      {"a NUL and more after the object", "{\"data\":\"x\"}\0{\"data\":\"y\"}"s, 400},
      {"a NUL inside the text", "{\"data\":\"x\0y\"}"s, 400},
      {"bytes after the end", R"({"data":"x"} {})", 400},
      {"a byte order mark", "\xEF\xBB\xBF{\"data\":\"x\"}", 400},
      {"white space around it", " \r\n{\"data\":\"x\"}\t\n ", 200},
      {"an escaped NUL", R"({"data":"x\u0000y"})", 200},
      {"characters beyond the first plane", "{\"data\":\"\xF0\x9F\x83\x8F \\ud83c\\udccf\"}", 200},
      {"half of an escaped pair", R"({"data":"\ud83c"})", 400},
      {"a 3 MB text", json{{"data", std::string(3 * 1024 * 1024, 'A')}}.dump(), 200},
      {"a byte that is never UTF-8", "{\"data\":\"\xFF\"}", 400},
      {"an overlong NUL", "{\"data\":\"\xC0\x80\"}", 400},
      {"a surrogate in UTF-8", "{\"data\":\"\xED\xA0\x80\"}", 400},
      {"a character cut short", "{\"data\":\"\xE3\x81\"}", 400},
      {"UTF-8 past the last character", "{\"data\":\"\xF4\x90\x80\x80\"}", 400},
  };
  // Follows the last accepted body, so after a refused row the download must still give the one
  // before it. The row with white space, for instance, must come back with that white space.
  std::string kept = kRecord;
  for (const auto& [what, body, status] : cases) {
    EXPECT_EQ(put(body), status) << what;
    if (status == 200) kept = body;
    const Response download = Get(owner);
    EXPECT_EQ(download.status, 200) << what;
    // Compared outside EXPECT_EQ, so that a failure prints the size and not a text of 3 MB.
    EXPECT_TRUE(download.body == kept) << what << ": " << download.body.size() << " bytes";
  }

  // Signing up and in read their bodies the same way.
  const std::string credentials = R"({"email":"e@f.test","password":"x"})";
  for (const char* door : {"/signup", "/signin"}) {
    for (const std::string& body :
         {credentials + '\0' + "{}", "{\"email\":\"e@f.test\",\"password\":\"\xC0\x80\"}"s}) {
      EXPECT_EQ(service.Handle({"POST", door, "", body}).status, 400) << door;
    }
  }
  // These credentials are well formed but no account has them, which shows that the refused
  // sign-ups above made none.
  EXPECT_EQ(service.Handle({"POST", "/signin", "", credentials}).status, 401);
}

TEST_P(BackupServiceTest, TheDatabaseHoldsNeitherPasswordNorToken) {
  const std::string token = SignUp("a@b.test")["token"];
  // Searches everything that the store holds: the password may appear only as an Argon2id hash,
  // and the token not in its plain form.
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
  // The guesses went to the other service, so this refusal shows that the count lies in the store.
  // It holds for the pair of account and address, which is why the owner gets in from elsewhere.
  EXPECT_EQ(otherProcess.Handle({"POST", "/signin", "", rightPassword, stranger}).status, 429);
  EXPECT_EQ(otherProcess.Handle({"POST", "/signin", "", rightPassword, owner}).status, 200);
  EXPECT_EQ(Post("/signin", "owner@b.test", "open sesame", owner).status, 200);

  // Guessing at many accounts from one address, or from one IPv6 home network, slows it for all of them.
  const std::string neighbour = "2001:db8:1:2::1", sameHome = "2001:db8:1:2:ffff::9",
                    elsewhere = "2001:db8:1:3::1";
  // Each guess names another account, so no single account reaches its own limit and only the
  // count for the address grows. That these accounts don't exist makes no difference.
  for (int i = 0; i < BackupService::kAttemptsPerAddress; ++i) {
    EXPECT_EQ(Post("/signin", std::to_string(i) + "@b.test", "guess", neighbour).status, 401);
  }
  // `sameHome` shares the first 64 bits with `neighbour` and is refused with it; `elsewhere`
  // differs in the fourth group and isn't.
  EXPECT_EQ(Post("/signin", "owner@b.test", "open sesame", sameHome).status, 429);
  EXPECT_EQ(Post("/signin", "owner@b.test", "open sesame", elsewhere).status, 200);
  now += BackupService::kThrottleSeconds;
  EXPECT_EQ(Post("/signin", "owner@b.test", "open sesame", sameHome).status, 200);
}

TEST_P(BackupServiceTest, AttemptsThatTheDatabaseFailsMidwayCountAgainstNoLimit) {
  auto database = std::make_unique<Faltering>(store.Open());
  // Taken before the pointer is moved into the service; the object stays where it is, so the test
  // can still switch its failures on and off.
  Faltering& faltering = *database;
  BackupService process{std::move(database), [this] { return now; }};
  SignUp("owner@b.test");
  const auto failingAt = [](std::string_view part) {
    // Captures a view and not a copy, so `part` must outlive the returned function, as the string
    // literals passed below do.
    return [part](std::string_view sql) { return sql.find(part) != std::string_view::npos; };
  };
  // Lets only the statement that counts an attempt through, so the attempt is recorded and
  // everything after it fails.
  const auto afterTheCount = [](std::string_view sql) { return !sql.starts_with("INSERT INTO failures"); };
  const struct {
    const char* what;
    const char* door;
    std::function<bool(std::string_view)> fails;
    int attempts;
  } cases[] = {
      {"finding the account", "/signin", failingAt("FROM accounts"), BackupService::kAttemptsPerAddress + 1},
      // Then the counts can't be taken back at once either.
      {"everything but counting", "/signin", afterTheCount, BackupService::kAttemptsPerAddress + 1},
      {"making the account", "/signup", failingAt("INSERT INTO accounts"),
       BackupService::kSignUpsPerAddress + 1},
      {"everything but counting", "/signup", afterTheCount, BackupService::kSignUpsPerAddress + 1},
  };
  int network = 0;
  for (const auto& [what, door, fails, attempts] : cases) {
    const std::string peer = "198.51.100." + std::to_string(++network);
    // With the peer in it, the email differs for each sign-up case, so the last sign-up can't meet
    // an account made by an earlier case.
    const std::string email = door == std::string_view("/signin") ? "owner@b.test" : "new" + peer + "@b.test";
    const std::string body = json{{"email", email}, {"password", "open sesame"}}.dump();
    faltering.fails = fails;
    for (int i = 0; i < attempts; ++i) {
      // One attempt more than the limit allows: if the failed ones counted, the last would be
      // answered with a refusal instead of throwing.
      EXPECT_THROW(process.Handle({"POST", door, "", body, peer}), Unavailable) << what << door;
    }
    faltering.fails = nullptr;
    // The same request passes as soon as the database is back, with the clock unmoved. For a
    // sign-up this also shows that the failures left no account behind that would make the email
    // taken.
    EXPECT_EQ(process.Handle({"POST", door, "", body, peer}).status, 200) << what << door;
  }
}

}  // namespace
}  // namespace vm::cloud
