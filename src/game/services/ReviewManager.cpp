/*
 * Opens the configured store page through OpenPage; when the address is empty it logs an error and
 * opens nothing.
 */
#include "game/services/ReviewManager.h"

#include "game/services/WebPage.h"
#include "platform/Log.h"

namespace vm {

void ReviewManager::ReviewRequest() {
  if (storePage.empty()) return Log::Error("StoreNotFound");
  OpenPage(storePage, kStorePageIsAt);
}

}  // namespace vm
