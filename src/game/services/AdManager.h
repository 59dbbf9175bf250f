#pragma once

#include "engine/Component.h"
#include "game/services/GoogleAds.h"

namespace vm {

/// Brings up the banner and keeps the rewarded video loaded. No advert is ever shown full screen.
class AdManager : public Component {
 public:
  OPERATIONS(Component, IsRewardVideoLoaded, TestLoadError);

  static AdManager* Instance() { return Find<AdManager>("AdManager"); }
  static bool IsRewardVideoLoaded();
  static bool TestLoadError();

  bool testLoadError = Settings().Flag("test-load-error", false);

 private:
  void Start() override;
  void ShowBanner();

  vm::GoogleAds GoogleAds;
};

/// Logs which sources of adverts are ready.
class AdNetworkInitChecker : public Component {
  void Start() override;
};

/// A banner of the home scene's own, which stays hidden while the advertising service fills the strip.
class MyBanner : public Component {
  void Start() override { myBannerRoot.SetActive(false); }

  Node& myBannerRoot = Ref("myBannerRoot");
};

/// The place for a tracking prompt, on a platform that has one.
class ATTPermissionManager : public Component {};

}  // namespace vm
