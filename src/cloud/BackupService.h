#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "cloud/AccountStore.h"
#include "cloud/Hashing.h"
#include "cloud/Protocol.h"
#include "cloud/Throttle.h"

namespace vm::cloud {

/// Seconds since 1970 by the machine's clock.
int64_t SystemSeconds();

/// Signs players up and in, and keeps one record for each. Thread-safe.
class BackupService {
 public:
  static constexpr int64_t kTokenSeconds = 24 * 60 * 60;
  // Sign-ins that one address may try for one account, and for all accounts together, before it waits.
  static constexpr int kAttemptsPerAccount = 5;
  static constexpr int kAttemptsPerAddress = 100;
  static constexpr int64_t kThrottleSeconds = 60;
  // Accounts that one address may try to make in a spell, whether it gets them or not.
  static constexpr int kSignUpsPerAddress = 25;
  static constexpr int64_t kSignUpSeconds = 5 * 60;
  // An e-mail address and a password, even with every character escaped, fit with room to spare.
  static constexpr size_t kMaxAccountBodyBytes = 16 * 1024;

  /// Keeps everything in SQLite, in that folder. The passwords are hashed on the threads that ask.
  explicit BackupService(const std::filesystem::path& folder, std::function<int64_t()> now = SystemSeconds);
  explicit BackupService(std::unique_ptr<Database> database, std::function<int64_t()> now = SystemSeconds);
  BackupService(std::unique_ptr<Database> database, std::unique_ptr<Hashing> hashing,
                std::function<int64_t()> now = SystemSeconds);

  /// Throws only when the database or the machine fails.
  Response Handle(const Request& request);

  /// Judges a request from all but its body, so that a body that would be refused needn't be read: nothing
  /// when it may go on, else what Handle would answer without it. Throws as Handle does.
  std::optional<Response> Admit(const Request& request);

  /// The most that the body of a request to the path may hold.
  static size_t BodyLimit(const std::string& path);

  /// The sign-ins and sign-ups that it hashes at once; any beyond wait for their turn.
  size_t HashesAtOnce() const { return hashing->AtOnce(); }

 private:
  struct Credentials;
  // The 19 MB of each hash, and the machine's cores.
  static constexpr size_t kHashesAtOnce = 4;

  Response HandleAccount(const Request& request);
  Response HandleRecord(const Request& request, const std::string& uid);
  std::optional<Response> RefuseCaller(const Request& request, const std::string& uid);
  Response SignUp(const Credentials& credentials, const std::string& address);
  Response SignIn(const Credentials& credentials, const std::string& address);
  Response IssueToken(const std::string& uid);

  AccountStore store;
  std::function<int64_t()> now;
  Throttle accountThrottle{store, "account", kAttemptsPerAccount, kThrottleSeconds};
  Throttle addressThrottle{store, "address", kAttemptsPerAddress, kThrottleSeconds};
  Throttle signUpThrottle{store, "signup", kSignUpsPerAddress, kSignUpSeconds};
  const std::unique_ptr<Hashing> hashing;
};

}  // namespace vm::cloud
