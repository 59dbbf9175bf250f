#include "game/home/TitleManager.h"

#include "engine/Engine.h"
#include "game/home/AutoBattleManager.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/ui/StageList.h"
#include "platform/Device.h"

namespace vm {
namespace {

/// What the home scene remembers from one load to the next.
struct HomeMemory {
  bool IsInitialize = false;
};

}  // namespace

Routine TitleManager::StartSequence() {
  blackPanel.SetActive(true);
  InitWindows();
  windowBackObject.SetActive(false);
  AutoBattleManager::CreateUnder(node);
  co_await EndOfFrame();
  co_await Seconds(0.2f);
  if (!std::exchange(Device::Current().Single<HomeMemory>().IsInitialize, true)) {
    PlayBGM(BGMName::Title);
    SetTitlePanelActive(true);
  }
  co_await EndOfFrame();
  blackPanel.SetActive(false);
}

void TitleManager::InitWindows() {
  for (const auto& ofOneType : std::vector(Engine::Get().AllInstances())) {
    for (Component* component : ofOneType) {
      if (auto* part = dynamic_cast<HomePart*>(component)) part->Init(*this);
    }
  }
}

void TitleManager::Receive(HomeRequest request) {
  if (request == HomeRequest::StageSelect) Run(ReopenStageList());
}

Routine TitleManager::ReopenStageList() {
  SoundManager::instance->SetSEMute(true);
  co_await EndOfFrame();
  if (const auto played = Data::instance->SelectedStage(ModeReader::HomeReturn))
    StageList::Of(played->type).OpenWindow();
  Data::instance->ResetAllStageIDs();
  SoundManager::instance->SetSEMute(false);
}

void TitleManager::OnStartButtonClicked() {
  StartFade();
  SetTitlePanelActive(false);
  PlayBGM(BGMName::Home);
  Data::instance->ResetAllStageIDs();
}

void TitleManager::StartFade() {
  blackPanel.SetActive(true);
  blackPanel.alpha = 1;
  Animate().Wait(0.2f).Fade(blackPanel, 0, 0.2f, Ease::Linear).Call([this] { blackPanel.SetActive(false); });
}

}  // namespace vm
