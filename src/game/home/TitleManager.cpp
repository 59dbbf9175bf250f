/*
 * Brings the home scene up behind a black panel, then serves the start button and the requests
 * that come in through Receive. StartSequence sets up windows, time quests and gates, spreads the
 * remaining steps over later frames, and ends in FinishStart, which takes the black panel away.
 * Preference keys and HomeMemory carry state between loads, so the title panel, the skin pack
 * button and a requested window depend on what earlier visits left behind.
 */
#include "game/home/TitleManager.h"

#include <set>

#include "engine/Engine.h"
#include "game/home/AutoBattleManager.h"
#include "game/home/HomeWindows.h"
#include "game/rewards/DailyLoginBonus.h"
#include "game/rewards/MissionWindow.h"
#include "game/services/SoundManager.h"
#include "game/services/WebPage.h"
#include "game/state/Data.h"
#include "game/state/TimeQuestManager.h"
#include "game/ui/StageList.h"
#include "game/ui/Window.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

/// What the home scene remembers from one load to the next.
struct HomeMemory {
  // False until StartSequence has first reached the title step; later loads then skip the title
  // panel and its music.
  bool IsInitialize = false;
};

}  // namespace

TitleManager::TitleManager() {
  for (const HomeWindow& window : HomeWindows()) {
    // Member initializers have already run here, so a window with a field of its own is found and
    // not linked a second time.
    if (std::ranges::find(Fields(), window.field, &Field::name) == Fields().end())
      Linked<Component>(window.field, std::string(window.type));
  }
}

Routine TitleManager::StartSequence() {
  blackPanel.SetActive(true);
  InitWindows();
  TimeQuestManager::Init();
  TimeQuestManager::CheckAndUpdateTime();
  windowBackObject.SetActive(false);
  CheckJob();
  TogglePotti();
  ToggleMainLock();
  AutoBattleManager::CreateUnder(node);  // Before its switches look for it, on the next frame.
  co_await EndOfFrame();
  RefleshUnlockJobsList();
  PlayerDeckData::ValidateDecks();
  co_await Seconds(0.2f);
  // The exchange sets the flag and returns its old value in one step: the first load gets false
  // and shows the title, the next one gets true.
  if (!std::exchange(Device::Current().Single<HomeMemory>().IsInitialize, true)) {
    PlayBGM(BGMName::Title);
    SetTitlePanelActive(true);
  }
  co_await EndOfFrame();
  FinishStart();
}

void TitleManager::InitWindows() {
  // Both passes below can meet the same part, so this set makes sure that its Init runs once.
  std::set<HomePart*> ready;
  const auto init = [&](Component* component) {
    // A null component or one that is no HomePart casts to null and is skipped.
    auto* part = dynamic_cast<HomePart*>(component);
    if (part && ready.insert(part).second) part->Init(*this);
  };
  for (const HomeWindow& window : HomeWindows()) init(Find<Component>(window.type));
  // Walks a copy, because an Init may create components while the loop runs.
  for (const auto& ofOneType : std::vector(Engine::Get().AllInstances()))
    std::ranges::for_each(ofOneType, init);
}

void TitleManager::FinishStart() {
  adCardPackIcon.SetActive(Data::instance->IsOpenShopAdCardPack());
  if (Prefs::HasKey("SkinPackInfo")) HideButton();
  if (Prefs::HasKey("SpecialSkin")) Data::instance->SpecialSkinUnlock();
  JobChangePanel.SetActive(false);
  ToggleEvent();
  ToggleDialogFlags();
  MissionWindow& missions = *Find<MissionWindow>("MissionWindow");
  missions.CalculateCompletedStages();
  missions.UpdatePottiImage();
  OnMark();
  blackPanel.SetActive(false);
  debugFlagIndicator.SetActive(Prefs::GetInt("DebugFlag") == 1);
}

void TitleManager::OnStartButtonClicked() {
  StartFade();
  SetTitlePanelActive(false);
  PlayBGM(BGMName::Home);
  ResetAllStageIDs();
  // Until this stage is cleared, the player gets the first tutorial panel and neither the login
  // bonus nor the news.
  if (!Data::instance->IsClearStage(0, StageLevel::Normal, StageType::Special))
    return tutorialWindow->OpenWindowForIndex1();
  if (!Prefs::HasKey("SpecialSkin")) Find<DailyLoginBonus>()->Open();
  tutorialWindow->OpenWindowForIndex20();
}

void TitleManager::ResetAllStageIDs() { Data::instance->ResetAllStageIDs(); }

void TitleManager::Receive(HomeRequest request) {
  if (request == HomeRequest::StageSelect) Run(ShowStageSelectDialogAsync());
  if (request == HomeRequest::NextWindow) Run(CheckOpenWindowAsync());
}

Routine TitleManager::ShowStageSelectDialogAsync() {
  SoundManager::instance->SetSEMute(true);
  co_await EndOfFrame();
  // The list to open follows from the stage just played, which is looked up before the ids are
  // reset.
  if (const auto played = Data::instance->SelectedStage(ModeReader::HomeReturn))
    StageList::Of(played->type).OpenWindow();
  ResetAllStageIDs();
  co_await EndOfFrame();
  SoundManager::instance->SetSEMute(false);
}

Routine TitleManager::CheckOpenWindowAsync() {
  static constexpr std::string_view kNextWindows[] = {"DeckEditWindow", "ShoppingWindow",
                                                      "ShopEntranceWindow"};
  SetTitlePanelActive(false);
  if (!Prefs::HasKey("NextWindow")) co_return;
  const int next = Prefs::GetInt("NextWindow");
  // Deleted before the wait, so one stored request opens at most one window.
  Prefs::DeleteKey("NextWindow");
  co_await Seconds(0.5f);
  // Stored numbers start at 1: a 2 opens kNextWindows[1], the ShoppingWindow, while 0 or 4 only
  // reaches the log.
  if (next >= 1 && next <= std::ssize(kNextWindows)) {
    Open(kNextWindows[next - 1]);
  } else {
    Log::Info("No matching window to open.");
  }
}

void TitleManager::Open(std::string_view windowType) {
  if (auto* window = Find<Window>(windowType)) window->OpenWindow();
}

void TitleManager::StartFade() {
  blackPanel.SetActive(true);
  canvasGroup.alpha = 1;
  // The cover stays opaque for 0.2 seconds and fades for another 0.2, so it is switched off after
  // about 0.4.
  Animate().Wait(0.2f).Fade(canvasGroup, 0, 0.2f, Ease::Linear).Call([this] { blackPanel.SetActive(false); });
}

void TitleManager::SkinPack() {
  dialogWindow->OpenWindowAtIndex2();
  // FinishStart looks for this key and keeps the button hidden on later loads.
  Prefs::SetInt("SkinPackInfo", 1);
  HideButton();
}

void TitleManager::XAccount() {
  story_Panel->Tell("XMessage");
  XIcon.SetActive(false);
}

void TitleManager::OpenX_URL() { OpenPage(socialPage, kPageIsAt); }
void TitleManager::OpenURL() { OpenPage(privacyPage, kPolicyIsAt); }
void TitleManager::PushBanner() { Data::instance->PushBanner(); }
void TitleManager::MenuPochi() { Prefs::Flush(); }

}  // namespace vm
