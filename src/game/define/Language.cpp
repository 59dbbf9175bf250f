/*
 * Picks Japanese or English text by one number reached through the current device; any number but
 * kJapanese gives English, and a change through nowLanguage shows in the next Localized call.
 */
#include "game/define/Language.h"

#include "platform/Device.h"

namespace vm {
namespace {

struct RunLanguage {
  int value = Device::Current().Language() == "ja" ? kJapanese : kEnglish;
};

}  // namespace

int& nowLanguage() { return Device::Current().Single<RunLanguage>().value; }

bool IsJapanese() { return nowLanguage() == kJapanese; }

std::string Localized(std::string_view jp, std::string_view en) {
  return std::string(IsJapanese() ? jp : en);
}

}  // namespace vm
