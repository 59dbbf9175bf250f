#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>

#include "platform/CloudTransport.h"

namespace vm {

/// Why a call failed: the server's status when it refused (0 when no answer could be read), and the server's
/// or this client's own words, which are meant for the log.
struct CloudFailure {
  int status = 0;
  std::string message;
  int retryAfter = 0;  // The seconds that the server asked to wait, when it said.
};

/// The game's side of the backup service. Every call returns at once and is answered from a later `Poll`.
class CloudClient {
 public:
  using OnDone = std::function<void()>;
  using OnUser = std::function<void(const std::string& uid)>;
  using OnRecord = std::function<void(const std::optional<std::string>& record)>;
  using OnFailure = std::function<void(const CloudFailure& failure)>;

  CloudClient();
  ~CloudClient();

  /// Chooses the device's server, or the service inside the game. Throws when the address can't be used.
  void Open();
  bool IsSignedIn() const { return !uid.empty(); }

  void SignIn(const std::string& email, const std::string& password, OnUser onUser, OnFailure onFailure);
  void SignUp(const std::string& email, const std::string& password, OnUser onUser, OnFailure onFailure);
  void WriteRecord(std::string record, OnDone onDone, OnFailure onFailure);
  /// An account that has never uploaded has no record.
  void ReadRecord(OnRecord onRecord, OnFailure onFailure);

  bool IsBusy() const { return !calls.empty(); }
  /// Runs the callbacks of the calls that have been answered or have run out of time.
  void Poll();

  double timeoutSeconds = 12;

 private:
  struct Call;
  /// Throws when the response is a refusal or makes no sense.
  using OnResponse = std::function<void(const cloud::Response&)>;

  void Authenticate(const char* path, const std::string& email, const std::string& password, OnUser onUser,
                    OnFailure onFailure);
  void Send(cloud::Request request, OnResponse onResponse, OnFailure onFailure);

  CloudTransport transport;
  std::list<Call> calls;
  std::string uid;
  std::string token;
};

}  // namespace vm
