/*
 * Pays a one-time gift for each cleared Beginner stage and shows it as a banner in a reward
 * dialog. Opening the window runs ShowRewards, which pays what is pending and then refreshes the
 * preview of the selected stage. A key in Prefs records each paid gift, so that key decides
 * whether a cleared stage is still pending.
 */
#include "game/events/BeginnerGifts.h"

#include "engine/widgets/Text.h"
#include "game/events/exchange/Goods.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

using enum Goods::Kind;

constexpr Goods kGifts[] = {{Gold, 500}, {Gems, 5}, {Tickets, 2}, {Card, 150}};  // By stage.
constexpr int kGiftCount = std::size(kGifts);

std::string GiftKey(int stage) { return NumberedKey("Beginner", stage); }

bool IsPending(const std::string& key, int stage) {
  // Pending means cleared on Easy but with no key yet; the key's presence counts, not its value.
  return !Prefs::HasKey(key) && Data::instance->IsClearStage(stage, StageLevel::Easy, StageType::Beginner);
}

void Depict(Node& banner, int stage) {
  banner.Child<Image>("icon").SetSprite(kGifts[stage].Sprite());
  banner.Child<Text>("label").SetText(kGifts[stage].Name());
}

}  // namespace

void BeginnerGifts::OnStageShown() {
  Depict(giftPreview, List().Selection());
  giftPreview.Child("paid").SetActive(Prefs::HasKey(GiftKey(List().Selection())));
}

void BeginnerGifts::ShowRewards() {
  bool anyPending = false;
  for (int stage = 0; stage < kGiftCount; ++stage) anyPending |= IsPending(GiftKey(stage), stage);
  if (!anyPending) return;
  // Clears banners left from an earlier showing, since only newly paid gifts are switched on
  // below.
  HideAllRewards();
  Dialog_Reward.SetActive(true);
  for (int stage = 0; stage < kGiftCount; ++stage) CheckAndShowReward(GiftKey(stage), stage);
  // Runs after the keys are saved, so the preview's paid mark is current.
  OnStageShown();
}

void BeginnerGifts::CheckAndShowReward(const std::string& key, int index) {
  if (!IsPending(key, index)) return;
  ShowTutorialForStage(index);
  Prefs::SaveInt(key, 1);
  ShowBanner(index);
  SoundManager::instance->PlaySEWithDelay(SEName::CardLevelUp, 0.6f);
}

void BeginnerGifts::ShowTutorialForStage(int index) {
  if (index >= 0 && index < kGiftCount) kGifts[index].Grant();
}

void BeginnerGifts::ShowBanner(int index) {
  if (index < 0 || index >= kGiftCount) return;
  Depict(*image.at(index), index);
  image[index]->SetActive(true);
}

void BeginnerGifts::CloseDialog() {
  Dialog_Reward.SetActive(false);
  HideAllRewards();
}

}  // namespace vm
