/*
 * Hands the address to the device and, if an announcer is found, has it say the page string that
 * the device returned.
 */
#include "game/services/WebPage.h"

#include "engine/Component.h"
#include "platform/Device.h"
#include "platform/Format.h"

namespace vm {

void OpenPage(const std::string& address, const Bilingual& where) {
  const std::string& page = Device::Current().OpenWebPage(address);
  if (Announcer* announcer = Find<Announcer>()) announcer->Say(Format(where.Get(), page));
}

}  // namespace vm
