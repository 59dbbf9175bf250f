#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/AdService.h"

namespace vm {

/// One advert of the advertising service, and the handlers of the service's events.
class GoogleAd {
 public:
  /// Hears once how a show request ended: with an empty text, or with the error.
  using ShowRequest = std::function<void(std::string_view error)>;

  GoogleAd(std::string unitAdIdiOS, std::string unitAdIdAndroid)
      : UnitAdIdiOS(std::move(unitAdIdiOS)), UnitAdIdAndroid(std::move(unitAdIdAndroid)) {}
  virtual ~GoogleAd() = default;

  virtual bool IsLoaded() const { return loaded; }
  virtual void Request() { loaded = false; }

  virtual void HandleOnAdLoaded();
  virtual void OnAdPaid(int64_t value, const std::string& currencyCode);
  virtual void HandleOnAdFailedToLoad(const AdError& error);
  virtual void HandleOnAdClosed();
  void HandleOnAdOpened();
  void HandleOnAdFailed(const AdError& error);
  void HandleOnAdLeftApplication();
  void HandleOnAdLeavingApplication() {}

  const std::string UnitAdIdiOS;
  const std::string UnitAdIdAndroid;

 protected:
  void EndShowRequest(std::string_view error);

  bool loaded = false;
  ShowRequest m_showRequest;
};

/// The strip at the bottom of the screen.
class Banner : public GoogleAd {
 public:
  using GoogleAd::GoogleAd;

  void Request() override;
  void HandleOnAdLoaded() override;
  void ShowBannerAsObservable(bool show, ShowRequest onEnd);
};

/// Never played: its rewards are granted at once, and the shop only asks whether it is loaded.
class RewardVideo : public GoogleAd {
 public:
  RewardVideo(std::string unitAdIdiOS, std::string unitAdIdAndroid, const bool& testLoadError)
      : GoogleAd(std::move(unitAdIdiOS), std::move(unitAdIdAndroid)), testLoadError(testLoadError) {}

  bool IsLoaded() const override { return m_rewardVideo && !testLoadError; }
  void Request() override;
  void HandleOnAdClosed() override;
  void Destroy() { m_rewardVideo = false; }

 private:
  const bool& testLoadError;
  bool m_rewardVideo = false;
};

/// The game's adverts, once the service is initialised.
class GoogleAds {
 public:
  static inline const std::string AppId = "vellumark";
  static inline const std::string BannerId_Android = AppId + "/android/banner";
  static inline const std::string BannerId_iOS = AppId + "/ios/banner";
  static inline const std::string RewardVideoId_Android = AppId + "/android/reward";
  static inline const std::string RewardVideoId_iOS = AppId + "/ios/reward";

  /// The rewarded video counts as not loaded while `testLoadError`, which must outlive this, is true.
  void Initialize(const bool& testLoadError, const std::function<void()>& onComplete);

  std::unique_ptr<vm::Banner> Banner;
  std::unique_ptr<vm::RewardVideo> RewardVideo;
};

}  // namespace vm
