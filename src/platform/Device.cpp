/*
 * Gathers what one run of the game needs from the system: a locked data folder, the save in it,
 * the language and the assets. The Device constructor builds a DeviceState, which finds the
 * folder, locks it and opens the store. It then registers itself in currentDevice, through which
 * DeviceState::Current and Find reach that state. The destructor goes the other way: the singles,
 * a last commit, and then the state with its store and lock.
 */
#include "platform/Device.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "platform/DeviceState.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/WebAddress.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

Device* currentDevice = nullptr;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path UserDataFolder() {
  if (const fs::path base = Environment("XDG_DATA_HOME"); base.is_absolute()) return base / "vellumark";
  const fs::path home = Environment("HOME");
  if (home.empty()) throw std::runtime_error("There is no home folder to save in; name one with --data.");
  return home / ".local/share/vellumark";
}

[[noreturn]] void RefuseFolder(const fs::path& folder, std::string_view reason) {
  throw std::runtime_error(Format("The data folder {0} can't be used: {1}.", folder.string(), reason));
}

fs::path MadeFolder(const fs::path& wanted) {
  const fs::path folder = fs::absolute(wanted.empty() ? UserDataFolder() : wanted);
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) RefuseFolder(folder, error.message());
  return folder;
}

std::optional<DateTime> ManualStart(const std::string& localTime) {
  if (localTime.empty()) return std::nullopt;
  const auto local = DateTime::ParseIso(localTime);
  if (!local) throw std::runtime_error(Format("\"{0}\" is not a time like 2026-03-01T09:00:00.", localTime));
  return local->ToUtc();
}

}  // namespace

// The lock belongs to the open descriptor, so it is held for as long as this object lives.
// O_CLOEXEC keeps a program that the game starts from inheriting it and holding the folder longer.
FolderLock::FolderLock(const fs::path& folder)
    : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (descriptor < 0) RefuseFolder(folder, std::strerror(errno));
  // A file system that can't lock at all is no reason not to play.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw std::runtime_error(Format("Another copy of Vellumark is already running on {0}.", folder.string()));
  }
}

FolderLock::~FolderLock() { close(descriptor); }

// Members are built in the order of their declaration, so the lock is held before the store opens
// save.db and is let go only after the store has closed it.
DeviceState::DeviceState(const DeviceOptions& options)
    : manualUtc(ManualStart(options.manualClock)),
      folder(MadeFolder(options.dataFolder)),
      lock(folder),
      store(folder / "save.db") {}

DeviceState& DeviceState::Current() { return *Device::Current().state; }
DeviceState* DeviceState::Find() { return currentDevice ? currentDevice->state.get() : nullptr; }

Device::Device(DeviceOptions wanted) : options(std::move(wanted)) {
  // ManualStart may convert a local time while the state is built, so the time zone is set up
  // first.
  tzset();
  state = std::make_unique<DeviceState>(options);
  if (currentDevice) throw std::logic_error("A process has one device at a time.");
  currentDevice = this;
  Random::Seed(0);
}

Device::~Device() {
  // A single may still use older singles and the store while it ends.
  while (!singles.empty()) {
    // Taken out of the list before it is destroyed, so that its destructor can still call Single
    // on a list that is whole.
    const auto newest = std::move(singles.back().second);
    singles.pop_back();
  }
  // Saves what the singles wrote while ending, flushed or not. It must come before currentDevice
  // is cleared, since a failed commit asks the Clock for the time.
  state->store.Commit();
  currentDevice = nullptr;
}

Device& Device::Current() {
  if (!currentDevice) throw std::logic_error("There is no device.");
  return *currentDevice;
}

fs::path Device::AssetFolder() {
  // An executable at /opt/game/bin/game gives /opt/game/assets, whatever the working directory is.
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
  return folder;
}

fs::path Device::ContentFolder() { return AssetFolder() / "content"; }
fs::path Device::DataFolder() const { return state->folder; }

fs::path Device::CacheFolder() const {
  const fs::path folder = state->folder / "cache";
  std::error_code ignored;  // Whoever writes there reports the failure.
  fs::create_directories(folder, ignored);
  return folder;
}

std::string Device::Language() const {
  std::string locale = options.language;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (locale.empty()) locale = Environment(name);
  }
  // "en_US.UTF-8" is cut to "en" and "ja" stays whole, while "C" or a three-letter code fails the
  // length test below and gives "en".
  std::string code = locale.substr(0, locale.find_first_of("_-.@"));
  for (char& letter : code) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return code.size() == 2 ? code : "en";
}

const std::string& Device::OpenWebPage(const std::string& address) {
  const std::string& page = openedPages.emplace_back(FullAddress(address));
  Log::Info("Opening " + page);
  if (!options.headless && SDL_OpenURL(page.c_str()) != 0) {
    Log::Warning(Format("{0} could not be opened: {1}", page, SDL_GetError()));
  }
  return page;
}

}  // namespace vm
