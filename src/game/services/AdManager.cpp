/*
 * Starts the advertising service, asks for a banner once it is initialised, and keeps asking after
 * failures. A separate component writes the state of each advert adapter to the log and changes
 * nothing.
 */
#include "game/services/AdManager.h"

#include "platform/Device.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace vm {
namespace {

constexpr float kBannerRetrySeconds = 5;

void LogAdapter(const AdAdapter& adapter) {
  Log::Info(Format("[AdMob Adapter] {0}\n - State: {1}\n - Latency: {2}ms\n - Description: {3}", adapter.name,
                   adapter.ready ? "Ready" : "NotReady", adapter.latency, adapter.description));
  if (!adapter.ready)
    Log::Warning(Format("[WARNING] {0} is NOT ready! --> {1}", adapter.name, adapter.description));

  const auto named = [&](const char* part) { return adapter.name.find(part) != std::string::npos; };
  // The Meta adapter is recognised by either of two names; for other adapters the general lines
  // above are enough.
  if (!named("FacebookAdapter") && !named("FacebookMediationAdapter")) return;
  if (adapter.ready) return Log::Info("✅ Meta Audience Network adapter is ready.");
  Log::Warning("⚠️ Meta Audience Network adapter is NOT ready.");
}

}  // namespace

bool AdManager::IsRewardVideoLoaded() {
  const AdManager* manager = Instance();
  // Answers false while the manager or its video doesn't exist yet, so callers can ask at any
  // time.
  return manager && manager->GoogleAds.RewardVideo && manager->GoogleAds.RewardVideo->IsLoaded();
}

bool AdManager::TestLoadError() { return Instance() && Instance()->testLoadError; }

void AdManager::Start() {
  GoogleAds.Initialize(testLoadError, [this] { ShowBanner(); });
}

void AdManager::ShowBanner() {
  GoogleAds.Banner->ShowBannerAsObservable(true, [this](std::string_view error) {
    // An empty error means success and ends the chain. A failure schedules another call in 5
    // seconds, with no limit on attempts.
    if (!error.empty()) After(kBannerRetrySeconds, [this] { ShowBanner(); }).RealTime();
  });
}

void AdNetworkInitChecker::Start() {
  Log::Info("========== Ad SDK Initialization Check ==========");
  const AdService& service = Device::Current().Single<AdService>();
  Log::Info("AdMob Initialized: TRUE");
  for (const AdAdapter& adapter : service.adapters) LogAdapter(adapter);
  Log::Info("---- AdMob Bidding Networks Check ----");
}

}  // namespace vm
