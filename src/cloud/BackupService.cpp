#include "cloud/BackupService.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "cloud/Addresses.h"
#include "cloud/Secrets.h"
#include "cloud/SqliteDatabase.h"

namespace vm::cloud {
namespace {

using nlohmann::json;

constexpr size_t kMaxEmailBytes = 254;
constexpr size_t kMaxPasswordBytes = 1024;
constexpr size_t kUidBytes = 14;
constexpr size_t kTokenBytes = 32;
constexpr int64_t kMicrosecondsInSecond = 1'000'000;

/// The whole body as one JSON value, or a discarded one. The parser would stop reading at a NUL and skip a
/// byte order mark, and what it didn't read would then be kept. Stops at the second level, so that a body
/// made of brackets costs no memory.
json ParseFlatObject(const std::string& body) {
  if (body.find('\0') != std::string::npos || body.starts_with("\xEF\xBB\xBF")) {
    return json::value_t::discarded;
  }
  struct TooDeep {};
  const auto flatOnly = [](int depth, json::parse_event_t, json&) {
    return depth <= 1 ? true : throw TooDeep();
  };
  try {
    return json::parse(body, flatOnly, false);
  } catch (const TooDeep&) {
    return json::value_t::discarded;
  }
}

bool HasText(const json& object, const char* name) {
  return object.contains(name) && object[name].is_string();
}

bool IsRecord(const std::string& body) {
  const json record = ParseFlatObject(body);
  return HasText(record, "data") && record.size() == 1;
}

std::string NormalEmail(std::string email) {
  email.erase(email.find_last_not_of(' ') + 1);
  email.erase(0, email.find_first_not_of(' '));
  for (char& c : email) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return email;
}

bool IsEmail(const std::string& email) {
  const size_t at = email.rfind('@');
  return at != std::string::npos && at > 0 && at + 1 < email.size() && email.size() <= kMaxEmailBytes &&
         std::ranges::none_of(email, [](unsigned char c) { return c <= ' '; });
}

/// The user whose record a path names.
std::optional<std::string> RecordOwner(const std::string& path) {
  const size_t start = path.find('/', 1) + 1;
  const std::string uid = path.substr(start, path.find('/', start) - start);
  return path == RecordPath(uid) ? std::optional(uid) : std::nullopt;
}

bool IsAccountDoor(const std::string& path) { return path == "/signup" || path == "/signin"; }

Response TooSoon(int64_t seconds, const char* text) {
  Response refusal = ErrorResponse(429, text);
  refusal.retryAfter = static_cast<int>(seconds);
  return refusal;
}

/// The attempts that one sign-in or sign-up has counted. Only an answer about the credentials is an attempt:
/// should the request end in an exception instead, as when the database goes while it is handled, they are
/// taken back.
class Tally {
 public:
  Tally() = default;
  Tally(const Tally&) = delete;
  Tally& operator=(const Tally&) = delete;
  ~Tally() {
    if (std::uncaught_exceptions() == unwinding) return;
    for (const auto& [throttle, name] : counted) throttle->TakeBack(name);
  }

  int64_t Count(Throttle& throttle, const std::string& name, int64_t now) {
    const int64_t wait = throttle.SecondsShut(name, now);
    counted.emplace_back(&throttle, name);
    return wait;
  }
  /// The attempts are settled: nothing that fails after this takes them back.
  void Settle() { counted.clear(); }

 private:
  const int unwinding = std::uncaught_exceptions();
  std::vector<std::pair<Throttle*, std::string>> counted;
};

}  // namespace

struct BackupService::Credentials {
  std::string email;
  std::string password;
};

int64_t SystemSeconds() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

BackupService::BackupService(const std::filesystem::path& folder, std::function<int64_t()> now)
    : BackupService(std::make_unique<SqliteDatabase>(folder), std::move(now)) {}

BackupService::BackupService(std::unique_ptr<Database> database, std::function<int64_t()> now)
    : BackupService(std::move(database), HashingHere(kHashesAtOnce), std::move(now)) {}

BackupService::BackupService(std::unique_ptr<Database> database, std::unique_ptr<Hashing> hashing,
                             std::function<int64_t()> now)
    : store(std::move(database)), now(std::move(now)), hashing(std::move(hashing)) {}

Response BackupService::Handle(const Request& request) {
  if (request.body.size() > BodyLimit(request.path)) return TooLarge(BodyLimit(request.path));
  if (IsAccountDoor(request.path)) return HandleAccount(request);
  if (const auto uid = RecordOwner(request.path)) return HandleRecord(request, *uid);
  return ErrorResponse(404, "There is nothing at this address.");
}

std::optional<Response> BackupService::Admit(const Request& request) {
  if (IsAccountDoor(request.path)) {
    return request.method == "POST" ? std::nullopt : std::optional(ErrorResponse(405, "Use POST."));
  }
  if (const auto uid = RecordOwner(request.path)) return RefuseCaller(request, *uid);
  return ErrorResponse(404, "There is nothing at this address.");
}

size_t BackupService::BodyLimit(const std::string& path) {
  return IsAccountDoor(path) ? kMaxAccountBodyBytes : kMaxBodyBytes;
}

Response BackupService::HandleAccount(const Request& request) {
  if (request.method != "POST") return ErrorResponse(405, "Use POST.");
  const json body = ParseFlatObject(request.body);
  if (!HasText(body, "email") || !HasText(body, "password")) {
    return ErrorResponse(400, "An e-mail address and a password are needed.");
  }
  const Credentials credentials{NormalEmail(body["email"]), body["password"]};
  if (!IsEmail(credentials.email)) return ErrorResponse(400, "That is not an e-mail address.");
  if (credentials.password.empty() || credentials.password.size() > kMaxPasswordBytes) {
    return ErrorResponse(400, "The password is empty or too long.");
  }
  const std::string address = AddressGroup(request.peer);
  return request.path == "/signup" ? SignUp(credentials, address) : SignIn(credentials, address);
}

/// Each try costs a hash and may make a row, so one address makes only so many in a while.
Response BackupService::SignUp(const Credentials& credentials, const std::string& address) {
  Tally tally;
  if (const int64_t wait = tally.Count(signUpThrottle, address, now())) {
    return TooSoon(wait, "Too many sign-ups from this network. Try again later.");
  }
  const Account account{RandomHex(kUidBytes), hashing->Hash(credentials.password)};
  if (!store.AddAccount(credentials.email, account)) {
    return ErrorResponse(409, "This e-mail address already has an account.");
  }
  return IssueToken(account.uid);
}

/// Guesses are counted for each account and address, and for each address: a stranger's guesses slow the
/// stranger down, never the account's owner elsewhere.
Response BackupService::SignIn(const Credentials& credentials, const std::string& address) {
  const std::string attempt = credentials.email + " from " + address;
  Tally tally;
  int64_t wait = tally.Count(addressThrottle, address, now());
  if (wait == 0) wait = tally.Count(accountThrottle, attempt, now());
  if (wait > 0) return TooSoon(wait, "Too many failed sign-ins. Try again in a minute.");
  const auto account = store.FindAccount(credentials.email);
  if (!account) hashing->Hash(credentials.password);  // An unknown address takes as long as a wrong password.
  if (!account || !hashing->Matches(account->passwordHash, credentials.password)) {
    return ErrorResponse(401, "The e-mail address or the password is wrong.");
  }
  accountThrottle.Forgive(attempt);
  addressThrottle.Refund(address);
  tally.Settle();
  return IssueToken(account->uid);
}

Response BackupService::IssueToken(const std::string& uid) {
  const std::string token = RandomHex(kTokenBytes);
  store.DropExpired(now());
  store.AddToken(HashToken(token), uid, now() + kTokenSeconds);
  return {200, json{{"uid", uid}, {"token", token}}.dump()};
}

/// A request for a record goes on only with a sign-in of the record's owner.
std::optional<Response> BackupService::RefuseCaller(const Request& request, const std::string& uid) {
  if (request.method != "GET" && request.method != "PUT") return ErrorResponse(405, "Use GET or PUT.");
  const auto caller = store.TokenOwner(HashToken(request.token), now());
  if (!caller) return ErrorResponse(401, "The sign-in is missing or has expired.");
  if (*caller != uid) return ErrorResponse(403, "This record belongs to someone else.");
  return std::nullopt;
}

Response BackupService::HandleRecord(const Request& request, const std::string& uid) {
  if (auto refusal = RefuseCaller(request, uid)) return std::move(*refusal);
  if (request.method == "GET") {
    auto record = store.ReadRecord(uid);
    return record ? Response{200, std::move(*record)} : ErrorResponse(404, "This account has no record yet.");
  }
  if (!IsRecord(request.body)) return ErrorResponse(400, "A record is an object with the one text \"data\".");
  // An upload that came in before the stored one, and was held up on its way here, isn't written: to its
  // sender it is as if it had been stored and then replaced by the later one, which it was sent before.
  if (request.arrived > 0) {
    store.WriteRecord(uid, request.body, request.arrived, AccountStore::Order::kByArrival);
  } else {
    store.WriteRecord(uid, request.body, now() * kMicrosecondsInSecond, AccountStore::Order::kLatest);
  }
  return {200, "{}"};
}

}  // namespace vm::cloud
