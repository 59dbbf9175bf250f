#include "game/services/BannerView.h"

#include "platform/AdService.h"
#include "platform/ConsentService.h"
#include "platform/Device.h"
#include "platform/Prefs.h"

namespace vm {

static constexpr float kNoticeSeconds = 45;

void BannerView::Awake() {
  Device::Current().Single<AdService>().onBannerChanged = [self = Handle(this)] {
    if (self) self->Refresh();
  };
  Refresh();
  Every(kNoticeSeconds, [this] { ShowNextNotice(); }).RealTime();
}

void BannerView::ShowNextNotice() {
  for (size_t tried = 0; tried < notices.size(); ++tried) {
    current = (current + 1) % std::ssize(notices);
    if (notices[current]->GetComponent<BannerNotice>()->SuitsPlayer()) break;
  }
  Refresh();
}

void BannerView::Refresh() {
  ShowOnly(notices, Device::Current().Single<AdService>().IsBannerShown() ? current : -1);
}

bool BannerNotice::SuitsPlayer() const {
  return needs.empty() || (Device::Current().Single<ConsentService>().IsAccepted() && Prefs::HasKey(needs));
}

}  // namespace vm
