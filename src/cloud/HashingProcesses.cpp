#include "cloud/HashingProcesses.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>

#include "cloud/Database.h"
#include "cloud/Secrets.h"

namespace vm::cloud {
namespace {

// A hash takes tens of milliseconds, and on the busiest machine a few seconds: a process this late hangs.
constexpr auto kPatience = std::chrono::seconds(20);
// A question holds a stored hash and a password, which the service keeps far below this.
constexpr size_t kMostQuestionBytes = 16 * 1024;
constexpr size_t kMostAnswerBytes = 256;
// The questions' first byte; the answers to a check are "1" and "0", and a hash that failed is "!".
constexpr char kHashIt = 'H';
constexpr char kCheckIt = 'C';
constexpr char kFailed[] = "!";
constexpr char kProcessName[] = "vellumark-hash";

/// What the hashing process answers to one question.
std::string Answer(std::string_view question) {
  const std::string_view rest = question.substr(std::min<size_t>(1, question.size()));
  if (question.starts_with(kHashIt)) {
    try {
      return HashPassword(std::string(rest));
    } catch (const std::exception&) {
      return kFailed;
    }
  }
  const size_t end = rest.find('\0');
  if (!question.starts_with(kCheckIt) || end == std::string_view::npos) return kFailed;
  return PasswordMatches(std::string(rest.substr(0, end)), std::string(rest.substr(end + 1))) ? "1" : "0";
}

/// Waits for something to read, through signals, for at most the patience.
bool AwaitReadable(int socket) {
  const auto end = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd waiting{socket, POLLIN, 0};
    const int ready = poll(&waiting, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
    if (ready >= 0 || errno != EINTR) return ready > 0;
  }
}

}  // namespace

/// One hashing process, and this end of the socket that it serves.
class HashingProcesses::Hasher {
 public:
  explicit Hasher(const std::string& program) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
      throw Unavailable("no socket for a hashing process: " + std::string(std::strerror(errno)));
    }
    ours = ends[0];
    const int failed = Spawn(program, ends[1]);
    close(ends[1]);
    if (failed != 0) {
      close(ours);
      throw Unavailable("can't start a hashing process: " + std::string(std::strerror(failed)));
    }
  }

  /// Whatever it was doing, it is of no more use.
  ~Hasher() {
    close(ours);
    kill(process, SIGKILL);
    while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
    }
  }

  Hasher(const Hasher&) = delete;
  Hasher& operator=(const Hasher&) = delete;

  /// Nothing when the process has gone or hangs.
  std::optional<std::string> Ask(const std::string& question) {
    if (send(ours, question.data(), question.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(question.size()) ||
        !AwaitReadable(ours)) {
      return std::nullopt;
    }
    char answer[kMostAnswerBytes];
    const ssize_t count = recv(ours, answer, sizeof answer, 0);
    if (count <= 0) return std::nullopt;
    return std::string(answer, count);
  }

 private:
  /// The program, serving the socket on its standard input, with nothing else of the server's: no other
  /// file, no blocked signal, no environment.
  int Spawn(const std::string& program, int theirs) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, theirs, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t settings;
    posix_spawnattr_init(&settings);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&settings, &none);
    posix_spawnattr_setflags(&settings, POSIX_SPAWN_SETSIGMASK);
    std::string name = "vellumark-cloud", word = kHashingWord;
    char* words[] = {name.data(), word.data(), nullptr};
    char* environment[] = {nullptr};
    const int failed = posix_spawn(&process, program.c_str(), &files, &settings, words, environment);
    posix_spawnattr_destroy(&settings);
    posix_spawn_file_actions_destroy(&files);
    return failed;
  }

  pid_t process = 0;
  int ours = -1;
};

HashingProcesses::HashingProcesses(std::string program, size_t count)
    : program(std::move(program)), count(count) {
  for (size_t i = 0; i < count; ++i) idle.push_back(std::make_unique<Hasher>(this->program));
}

HashingProcesses::~HashingProcesses() = default;

std::string HashingProcesses::Hash(const std::string& password) {
  std::string hash = Ask(kHashIt + password);
  if (hash == kFailed) throw std::runtime_error("out of memory while hashing");
  return hash;
}

bool HashingProcesses::Matches(const std::string& hash, const std::string& password) {
  return Ask(kCheckIt + hash + '\0' + password) == "1";
}

std::string HashingProcesses::Ask(const std::string& question) {
  if (question.size() > kMostQuestionBytes) throw std::length_error("a password too long to hash");
  // A place held while it is asked, and given back whatever happens, empty when its process went.
  struct Lease {
    explicit Lease(HashingProcesses& processes) : processes(processes), hasher(processes.Take()) {}
    ~Lease() { processes.Give(std::move(hasher)); }
    HashingProcesses& processes;
    std::unique_ptr<Hasher> hasher;
  };
  Lease lease(*this);
  // A process that went or hangs is replaced, and asked again: a question never hurts to ask twice.
  for (int tries = 0; tries < 2; ++tries) {
    if (!lease.hasher) lease.hasher = std::make_unique<Hasher>(program);
    if (auto answer = lease.hasher->Ask(question)) return std::move(*answer);
    lease.hasher.reset();
  }
  throw Unavailable("the hashing processes don't answer");
}

std::unique_ptr<HashingProcesses::Hasher> HashingProcesses::Take() {
  std::unique_lock lock(mutex);
  given.wait(lock, [this] { return !idle.empty(); });
  std::unique_ptr<Hasher> hasher = std::move(idle.front());
  idle.pop_front();
  return hasher;
}

void HashingProcesses::Give(std::unique_ptr<Hasher> hasher) {
  {
    const std::lock_guard lock(mutex);
    idle.push_back(std::move(hasher));
  }
  given.notify_one();
}

int ServeHashing(int socket) {
  // The server stops them by closing their sockets, once it has answered all it had: a signal to all its
  // processes together, as a terminal or a service manager sends, is the server's alone.
  signal(SIGINT, SIG_IGN);
  signal(SIGTERM, SIG_IGN);
  prctl(PR_SET_NAME, kProcessName);
  std::string question(kMostQuestionBytes, '\0');
  for (;;) {
    const ssize_t count = recv(socket, question.data(), question.size(), MSG_TRUNC);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return count == 0 ? 0 : 1;
    const std::string answer = static_cast<size_t>(count) > question.size()
                                   ? kFailed
                                   : Answer({question.data(), static_cast<size_t>(count)});
    if (send(socket, answer.data(), answer.size(), MSG_NOSIGNAL) < 0) return 1;
  }
}

}  // namespace vm::cloud
