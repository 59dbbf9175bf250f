/*
 * Runs the cloud dependency check in two components: one logs the result and records success in a
 * flag held by the current Device, the other just logs.
 */
#include "game/state/FirebaseManager.h"

#include "platform/CloudDependencies.h"
#include "platform/Device.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace vm {
namespace {

struct CloudReadiness {
  bool ready = false;
};

}  // namespace

// Stays false until FirebaseManager::Start has found the dependencies available; a failed check
// returns before setting the flag.
bool FirebaseManager::IsFirebaseReady() { return Device::Current().Single<CloudReadiness>().ready; }

void FirebaseManager::Start() {
  const DependencyStatus status = CheckCloudDependencies();
  if (!status.available) return Log::Error(Format("Firebase依存関係エラー: {0}", status.name));
  Log::Info("Firebase初期化成功");
  Device::Current().Single<CloudReadiness>().ready = true;
}

void FirebaseInit::Start() {
  const DependencyStatus status = CheckCloudDependencies();
  Log::Info(Format("Firebase init status: {0}", status.name));
  if (!status.available) return Log::Error(Format("Firebase dependencies not available: {0}", status.name));
  Log::Info("Firebase is ready!");
}

}  // namespace vm
