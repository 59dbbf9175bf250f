/*
 * Asks the advertising service for banners and rewarded videos and turns each answer into the
 * matching handler's event. Load gives its error at once, so a request is settled before it
 * returns. A banner's show request waits in m_showRequest until EndShowRequest reports its end,
 * and closing a rewarded video requests the next one.
 */
#include "game/services/GoogleAds.h"

#include <utility>

#include "platform/Device.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace vm {
namespace {

constexpr std::string_view kRule = "--------------------------";

AdService& Service() { return Device::Current().Single<AdService>(); }
void LogEvent(std::string_view name) { Log::Info(Format("{0}{1} event received{0}", kRule, name)); }

}  // namespace

void GoogleAd::HandleOnAdLoaded() {
  LogEvent("HandleAdLoaded");
  loaded = true;
}

void GoogleAd::OnAdPaid(int64_t value, const std::string& currencyCode) {
  LogEvent("OnAdPaid");
  Log::Info(Format("Ad Paid {0} {1}.", value, currencyCode));
}

void GoogleAd::HandleOnAdFailedToLoad(const AdError& error) {
  Log::Info(std::to_string(error.code));
  Log::Info(Format("{0}HandleFailedToReceiveAd event received with message: {1}", kRule, error.message));
  loaded = false;
  EndShowRequest("FailedToReceiveAd");
}

void GoogleAd::HandleOnAdClosed() { LogEvent("HandleAdClosed"); }
void GoogleAd::HandleOnAdOpened() { LogEvent("HandleAdOpened"); }
void GoogleAd::HandleOnAdLeftApplication() { LogEvent("HandleAdLeftApplication"); }

void GoogleAd::HandleOnAdFailed(const AdError& error) {
  Log::Error("Interstitial ad failed to open full screen content with error : " + error.message);
}

void GoogleAd::EndShowRequest(std::string_view error) {
  // The exchange empties the member before the call, so a request hears its end once, and one
  // stored by the callback isn't wiped. With no request waiting, nothing is called.
  if (const ShowRequest request = std::exchange(m_showRequest, {})) request(error);
}

void Banner::Request() {
  GoogleAd::Request();
  const auto error = Service().Load(UnitAdIdAndroid);
  Service().SetBannerShown(!error);
  if (error) return HandleOnAdFailedToLoad(*error);
  HandleOnAdLoaded();
}

void Banner::HandleOnAdLoaded() {
  GoogleAd::HandleOnAdLoaded();
  EndShowRequest("");
}

void Banner::ShowBannerAsObservable(bool show, ShowRequest onEnd) {
  // Has to be stored before Request, which can already end it.
  m_showRequest = std::move(onEnd);
  if (show) return Request();
  Service().SetBannerShown(false);
  EndShowRequest("");
}

void RewardVideo::Request() {
  GoogleAd::Request();
  // Cleared before the load, so that a failed one leaves the video not loaded instead of keeping
  // the last result.
  Destroy();
  if (const auto error = Service().Load(UnitAdIdAndroid)) return HandleOnAdFailedToLoad(*error);
  Log::Info("RewardVideo ad loaded with response : " + UnitAdIdAndroid);
  m_rewardVideo = true;
}

void RewardVideo::HandleOnAdClosed() {
  GoogleAd::HandleOnAdClosed();
  Request();
}

void GoogleAds::Initialize(const bool& testLoadError, const std::function<void()>& onComplete) {
  Banner = std::make_unique<vm::Banner>(BannerId_iOS, BannerId_Android);
  RewardVideo = std::make_unique<vm::RewardVideo>(RewardVideoId_iOS, RewardVideoId_Android, testLoadError);
  RewardVideo->Request();
  // Called even when the first load failed: it reports that the adverts are set up, not that a
  // video is ready.
  onComplete();
}

}  // namespace vm
