#include <charconv>
#include <csignal>
#include <iostream>
#include <map>

#include "cloud/HttpServer.h"

namespace {

constexpr char kUsage[] =
    R"(Usage: vellumark-cloud --data DIR --port N [--host ADDRESS] [--cert FILE --key FILE]

Keeps Vellumark accounts and their backups.

  --data DIR       where the database lives
  --port N         the port to listen on; 0 picks a free one
  --host ADDRESS   the address to listen on (default: 127.0.0.1)
  --cert FILE      a PEM certificate chain, to speak HTTPS
  --key FILE       its private key
)";

struct Arguments {
  std::string dataFolder;
  vm::cloud::ServerOptions server;
};

int ParsePort(std::string_view text) {
  uint16_t port = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
  if (error != std::errc() || end != text.end()) throw std::invalid_argument("--port takes 0 to 65535");
  return port;
}

Arguments Parse(const std::vector<std::string>& words) {
  Arguments arguments;
  std::string port;
  const std::map<std::string, std::string*> options = {{"--data", &arguments.dataFolder},
                                                       {"--port", &port},
                                                       {"--host", &arguments.server.host},
                                                       {"--cert", &arguments.server.certificate},
                                                       {"--key", &arguments.server.key}};
  for (size_t i = 0; i < words.size(); i += 2) {
    if (!options.contains(words[i])) throw std::invalid_argument("unknown option " + words[i]);
    if (i + 1 == words.size() || words[i + 1].empty())
      throw std::invalid_argument(words[i] + " needs a value");
    *options.at(words[i]) = words[i + 1];
  }
  if (arguments.dataFolder.empty() || port.empty())
    throw std::invalid_argument("--data and --port are needed");
  if (arguments.server.certificate.empty() != arguments.server.key.empty()) {
    throw std::invalid_argument("--cert and --key go together");
  }
  arguments.server.port = ParsePort(port);
  return arguments;
}

void ServeUntilStopped(const Arguments& arguments) {
  // Blocked before any thread starts, so that only the wait below sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  vm::cloud::BackupService service(arguments.dataFolder);
  const vm::cloud::HttpServer server(service, arguments.server);
  std::cout << "Listening on " << server.Url() << std::endl;
  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words == std::vector<std::string>{"--help"}) {
    std::cout << kUsage;
    return 0;
  }
  try {
    ServeUntilStopped(Parse(words));
    return 0;
  } catch (const std::invalid_argument& error) {
    std::cerr << "vellumark-cloud: " << error.what() << " (see --help)\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "vellumark-cloud: " << error.what() << "\n";
    return 1;
  }
}
