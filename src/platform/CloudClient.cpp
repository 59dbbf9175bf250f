/*
 * Runs each backup request on a thread of its own and reports the outcome through callbacks on the
 * thread that calls `Poll`. `Send` queues a `Call` that holds the future, `Poll` takes out the
 * calls that are answered or late, and `Finish` hands the response to a handler whose exceptions
 * become the failure callback. Signing in stores the uid and token that the record calls send
 * along, so `Open` comes first, then a sign-in, then the records.
 */
#include "platform/CloudClient.h"

#include <algorithm>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/Clock.h"
#include "platform/Device.h"

namespace vm {
namespace {

using nlohmann::json;

constexpr size_t kMaxMessageBytes = 200;
constexpr size_t kMaxUidBytes = 128;
constexpr size_t kMaxTokenBytes = 4096;
constexpr auto kShutdownPatience = std::chrono::seconds(1);
constexpr char kNonsense[] = "The backup server's answer can't be read.";
constexpr char kTooLarge[] = "The record is larger than the backup server takes.";

// Also gives an empty text when `object` is not an object at all, such as the discarded result of
// a failed parse.
std::string TextOf(const json& object, const char* name) {
  return object.contains(name) && object[name].is_string() ? object[name].get<std::string>() : "";
}

/// The server's words end up in a path and a header, where a slash or a line break would change the request.
bool IsPlainWord(const std::string& text, size_t maxBytes, std::string_view punctuation) {
  // The lambda takes an unsigned char because `isalnum` is undefined for the negative values that
  // bytes above 127 can have as plain char.
  return !text.empty() && text.size() <= maxBytes && std::ranges::all_of(text, [&](unsigned char c) {
    return std::isalnum(c) || punctuation.find(c) != std::string_view::npos;
  });
}

// Gives an empty text when the body isn't JSON, has no error text, or has one too long to pass on.
std::string Refusal(const cloud::Response& response) {
  const std::string text = TextOf(json::parse(response.body, nullptr, false), "error");
  return text.size() <= kMaxMessageBytes ? text : "";
}

/// A response that says no, with its status.
struct Refused : std::runtime_error {
  Refused(const cloud::Response& response, const std::string& text)
      : std::runtime_error(text), status(response.status), retryAfter(response.retryAfter) {}

  int status;
  int retryAfter;
};

/// The body of a successful response.
json Accepted(const cloud::Response& response) {
  // Integer division keeps the hundreds: 204 gives 2 and passes, 404 gives 4 and is refused.
  if (response.status / 100 != 2) {
    const std::string text = Refusal(response);
    throw Refused(response, text.empty()
                                ? "The backup server answered " + std::to_string(response.status) + "."
                                : text);
  }
  // A success without a body counts as an empty object, so callers that need no fields accept it.
  json body = response.body.empty() ? json::object() : json::parse(response.body, nullptr, false);
  if (!body.is_object() || body.contains("error")) throw std::runtime_error(kNonsense);
  return body;
}

/// An answer that is there without asking anyone.
std::future<cloud::Response> Answered(cloud::Response response) {
  std::promise<cloud::Response> answer;
  answer.set_value(std::move(response));
  return answer.get_future();
}

}  // namespace

struct CloudClient::Call {
  std::future<cloud::Response> response;
  std::stop_source stop;
  double deadline = 0;
  OnResponse onResponse;
  OnFailure onFailure;

  bool IsAnswered() const { return response.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

  // A timeout is thrown inside the `try`, and `get` rethrows what the transport threw on its
  // thread, so these failures share one path. `Refused` has to be caught before its base class, or
  // its status and waiting time would be lost.
  void Finish() {
    try {
      if (!IsAnswered()) throw std::runtime_error("The backup server did not answer in time.");
      onResponse(response.get());
    } catch (const Refused& refusal) {
      onFailure({refusal.status, refusal.what(), refusal.retryAfter});
    } catch (const std::exception& error) {
      // After a timeout the exchange may still be running on its thread; this asks it to give up.
      stop.request_stop();
      onFailure({0, error.what()});
    }
  }
};

CloudClient::CloudClient() = default;

// Asks every call to stop before waiting for any, and waits against one common limit, so several
// open calls still cost about a second together. The future of a packaged task doesn't block when
// destroyed, so a slower exchange is left behind.
CloudClient::~CloudClient() {
  for (Call& call : calls) call.stop.request_stop();
  const auto limit = std::chrono::steady_clock::now() + kShutdownPatience;
  for (const Call& call : calls) call.response.wait_until(limit);
}

void CloudClient::Open() {
  const Device& device = Device::Current();
  const std::string& url = device.Options().cloudUrl;
  transport = url.empty() ? LocalTransport(device.DataFolder() / "cloud") : HttpTransport(url);
}

void CloudClient::SignIn(const std::string& email, const std::string& password, OnUser onUser,
                         OnFailure onFailure) {
  Authenticate("/signin", email, password, std::move(onUser), std::move(onFailure));
}

void CloudClient::SignUp(const std::string& email, const std::string& password, OnUser onUser,
                         OnFailure onFailure) {
  Authenticate("/signup", email, password, std::move(onUser), std::move(onFailure));
}

void CloudClient::Authenticate(const char* path, const std::string& email, const std::string& password,
                               OnUser onUser, OnFailure onFailure) {
  const json credentials = {{"email", email}, {"password", password}};
  const auto onResponse = [this, onUser](const cloud::Response& response) {
    const json user = Accepted(response);
    // Both values are checked before either is stored, so a bad answer leaves an earlier sign-in
    // as it was.
    if (!IsPlainWord(TextOf(user, "uid"), kMaxUidBytes, "-_") ||
        !IsPlainWord(TextOf(user, "token"), kMaxTokenBytes, "-_.~+/=")) {
      throw std::runtime_error(kNonsense);
    }
    uid = TextOf(user, "uid");
    token = TextOf(user, "token");
    onUser(uid);
  };
  // By default `dump` throws on text that isn't valid UTF-8; the `replace` handler substitutes the
  // bad bytes instead.
  Send({.method = "POST",
        .path = path,
        .body = credentials.dump(-1, ' ', false, json::error_handler_t::replace)},
       onResponse, std::move(onFailure));
}

void CloudClient::WriteRecord(std::string record, OnDone onDone, OnFailure onFailure) {
  const auto onResponse = [onDone](const cloud::Response& response) {
    Accepted(response);
    onDone();
  };
  // Refused before a byte goes out, with the server's own status: a body past its limit is never taken.
  if (record.size() > cloud::kMaxBodyBytes) {
    // Queued like any other call, so that the failure arrives from `Poll` and not from inside this
    // method. The zero deadline doesn't matter, since the answer is already there.
    calls.push_back({.response = Answered(cloud::ErrorResponse(413, kTooLarge)),
                     .onResponse = onResponse,
                     .onFailure = std::move(onFailure)});
    return;
  }
  Send({"PUT", cloud::RecordPath(uid), token, std::move(record)}, onResponse, std::move(onFailure));
}

void CloudClient::ReadRecord(OnRecord onRecord, OnFailure onFailure) {
  const auto onResponse = [onRecord](const cloud::Response& response) {
    // Only a 404 that carries an error text means that there is no record. A bare 404 goes on to
    // `Accepted` and becomes a failure.
    if (response.status == 404 && !Refusal(response).empty()) return onRecord(std::nullopt);
    Accepted(response);
    onRecord(response.body);
  };
  Send({"GET", cloud::RecordPath(uid), token}, onResponse, std::move(onFailure));
}

void CloudClient::Send(cloud::Request request, OnResponse onResponse, OnFailure onFailure) {
  // The task holds its own copy of the transport, so the thread doesn't depend on this client's
  // lifetime. Its future has to be taken before the task is moved into the thread.
  std::packaged_task<cloud::Response(const cloud::Request&, std::stop_token)> exchange(transport);
  calls.push_back({.response = exchange.get_future(),
                   .deadline = Clock::Monotonic() + timeoutSeconds,
                   .onResponse = std::move(onResponse),
                   .onFailure = std::move(onFailure)});
  // Detached, because a name lookup can't be interrupted and no frame may wait for one. It owns all it uses.
  std::thread(std::move(exchange), std::move(request), calls.back().stop.get_token()).detach();
}

// Moves the finished calls to a list of their own before running any callback, so a callback can
// start new calls without disturbing the loop. Those wait for a later `Poll`. The iterator
// advances before the splice, which takes its node out of `calls`.
void CloudClient::Poll() {
  std::list<Call> over;
  for (auto next = calls.begin(); next != calls.end();) {
    const auto call = next++;
    if (call->IsAnswered() || Clock::Monotonic() >= call->deadline) over.splice(over.end(), calls, call);
  }
  for (Call& call : over) call.Finish();
}

}  // namespace vm
