/*
 * Sets the home screen's locks, badges and quest texts from cleared milestones and from the
 * presence of keys in Prefs. Nothing is remembered between calls, so after progress or a key has
 * changed, the matching method must run again before the screen shows it.
 */
#include "game/home/TitleManager.h"
#include "game/rewards/RewardBoxIWindow.h"
#include "game/state/Data.h"
#include "game/state/Milestone.h"
#include "platform/Prefs.h"

namespace vm {

void TitleManager::ToggleEvent() {
  // Each flag also needs the one before it, so exactly one of the three quest texts shows. With
  // lessons and gold cleared but not events, that is MainQuestText, along with beginnerIcon and
  // eventLock.
  const bool lessons = kLessonsDone.Cleared();
  const bool gold = lessons && kGoldStageOpen.Cleared();
  const bool events = gold && kEventsOpen.Cleared();
  const bool campaign = events && kCampaignDone.Cleared();
  LessonText.SetActive(!lessons);
  MainQuestText.SetActive(lessons && !campaign);
  afterQuestText.SetActive(campaign);
  beginnerIcon.SetActive(!events);
  GoldLockButton.SetActive(lessons && !gold);
  ShopLockButton.SetActive(!lessons);
  ShopButton.interactable = lessons;
  eventButton.SetActive(events);
  eventLock.SetActive(!events);
  eventObject.SetActive(false);
  eventIcon.SetActive(false);
  challengeButton.SetActive(campaign);
}

void TitleManager::TogglePotti() {
  ShopIcon.SetActive(kLessonsDone.Cleared() && !Prefs::HasKey("FirstShop"));
  challengLock.SetActive(!kNightmareDone.Cleared());
  PottiDeck.SetActive(!Prefs::HasKey("FirstDeck"));
  ForgeButton.SetActive(Prefs::HasKey("ForgeUnlock"));
  DayMisson.SetActive(Prefs::HasKey("ForgeUnlock"));
  XIcon.SetActive(!Prefs::HasKey("XFirstOpen"));
  UpdateCoinGachaNotice();
}

void TitleManager::UpdateCoinGachaNotice() {
  constexpr int kTopLevel = 10, kPrice = 500;
  const Data& data = *Data::instance;
  // At level 9 the notice shows with 500 gold but not with 499; from level 10 it stays off
  // whatever the gold.
  coinGachaNoticeIcon.SetActive(data.GetShopBuyLevel() < kTopLevel && data.playerGold >= kPrice);
}

void TitleManager::ToggleMainLock() {
  MainLock.SetActive(MainQuestLocked());
  // ToggleEvent sets this icon too, so whichever of the two runs last decides.
  beginnerIcon.SetActive(false);
}

void TitleManager::CheckJob() { JobPochi.SetActive(kCampaignDone.Cleared() && !Prefs::HasKey("JobDun")); }

void TitleManager::OnMark() {
  pochMark.SetActive(RewardBoxIWindow::DeservesBadge());
  cardBoxEntry.SetActive(kLessonsDone.Cleared() && !Prefs::HasKey(DialogWindow::OpenPackResultKey));
}

}  // namespace vm
