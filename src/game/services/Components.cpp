/*
 * Registers the component classes of the game's services in the catalogue, each under the text of
 * its own class name. The class and the text are given separately, so the compiler doesn't notice
 * when they differ: renaming a class leaves its registered name as it was until the text is
 * changed too.
 */
#include "game/services/Components.h"

#include "engine/scene/Catalogue.h"
#include "game/services/AdManager.h"
#include "game/services/BannerView.h"
#include "game/services/FirebaseDataManager.h"
#include "game/services/NotificationManager.h"
#include "game/services/ReviewManager.h"
#include "game/services/ScreenShotShareManager.h"
#include "game/services/SoundManager.h"
#include "game/services/UMPManager.h"

namespace vm {

void AddServiceComponents(Catalogue& catalogue) {
  catalogue.Add<AdManager>("AdManager");
  catalogue.Add<AdNetworkInitChecker>("AdNetworkInitChecker");
  catalogue.Add<ATTPermissionManager>("ATTPermissionManager");
  catalogue.Add<BannerNotice>("BannerNotice");
  catalogue.Add<BannerView>("BannerView");
  catalogue.Add<FirebaseDataManager>("FirebaseDataManager");
  catalogue.Add<MyBanner>("MyBanner");
  catalogue.Add<NotificationManager>("NotificationManager");
  catalogue.Add<ReviewManager>("ReviewManager");
  catalogue.Add<ScreenShotShareManager>("ScreenShotShareManager");
  catalogue.Add<ShareSheet>("ShareSheet");
  catalogue.Add<SoundManager>("SoundManager");
  catalogue.Add<UMPManager>("UMPManager");
}

}  // namespace vm
