#include "game/services/BannerView.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/scene/SceneLibrary.h"
#include "game/state/Milestone.h"
#include "platform/AdService.h"
#include "platform/ConsentService.h"
#include "platform/Device.h"
#include "platform/Format.h"
#include "platform/Prefs.h"

namespace vm {

/// When a notice of the banner holds. One that reads the player's progress (what opens it) is for players who
/// have agreed to personal notices; none speaks of a place while the player is in it.
struct BannerLine {
  std::string_view about;
  std::optional<Milestone> opensAt;  // The clear that opens what it speaks of,
  std::string_view opensWith;        // or the key that does.
  std::string_view windows;          // Those of the place that it speaks of, by class.

  bool Personal() const { return opensAt || !opensWith.empty(); }
  bool IsOpen() const {
    return (!opensAt || opensAt->Cleared()) && (opensWith.empty() || Prefs::HasKey(opensWith));
  }
  bool PlayerIsThere() const {
    for (const std::string& window : Words(windows)) {
      const Component* found = Find<Component>(window);
      if (found && found->node.Shown()) return true;
    }
    return false;
  }
};

namespace {

constexpr float kNoticeSeconds = 45, kCheckSeconds = 0.5f;

constexpr BannerLine kLines[] = {
    {.about = "story"},
    {.about = "shop", .opensAt = kLessonsDone, .windows = "ShopEntranceWindow ShoppingWindow"},
    {.about = "forge", .opensWith = "ForgeUnlock", .windows = "BlackSmithStageSelectWindow"},
    {.about = "presents"},
    {.about = "events", .opensWith = "EventOpen", .windows = "EventSelectWindow"},
    {.about = "nightmare", .opensWith = "NightMareOpen", .windows = "NightMareWindow"},
    {.about = "backup", .windows = "DataTransferUI"},
};

}  // namespace

void BannerView::Awake() {
  Device::Current().Single<AdService>().onBannerChanged = [self = Handle(this)] {
    if (self) self->Refresh();
  };
  Refresh();
  Every(kNoticeSeconds, [this] { ShowNextNotice(); }).RealTime();
  // A notice that no longer holds, because the player went where it points or progress changed, gives way.
  Every(kCheckSeconds, [this] {
    if (!notices[current]->GetComponent<BannerNotice>()->Holds()) ShowNextNotice();
  }).RealTime();
}

void BannerView::ShowNextNotice() {
  for (size_t tried = 0; tried < notices.size(); ++tried) {
    current = (current + 1) % std::ssize(notices);
    if (notices[current]->GetComponent<BannerNotice>()->Holds()) break;
  }
  Refresh();
}

void BannerView::Refresh() {
  ShowOnly(notices, Device::Current().Single<AdService>().IsBannerShown() ? current : -1);
}

BannerNotice::BannerNotice() {
  const std::string about = Settings().Required("about");
  const auto found = std::ranges::find(kLines, about, &BannerLine::about);
  if (found == std::end(kLines)) Fail(Format("the banner has no line about '{0}'", about));
  line = &*found;
  for (const std::string& window : Words(line->windows)) {
    if (!Engine::Get().Library().Types().Find(window)) Fail(Format("there is no window '{0}'", window));
  }
}

std::string_view BannerNotice::About() const { return line->about; }

bool BannerNotice::Holds() const {
  if (line->Personal() && !Device::Current().Single<ConsentService>().IsAccepted()) return false;
  return line->IsOpen() && !line->PlayerIsThere();
}

}  // namespace vm
