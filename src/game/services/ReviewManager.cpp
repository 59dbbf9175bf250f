#include "game/services/ReviewManager.h"

#include "platform/Device.h"
#include "platform/Log.h"

namespace vm {

void ReviewManager::ReviewRequest() {
  if (storePage.empty()) return Log::Error("StoreNotFound");
  Device::Current().OpenWebPage(storePage);
}

}  // namespace vm
