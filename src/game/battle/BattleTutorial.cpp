#include "game/battle/BattleTutorial.h"

#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace vm {

void BattleTutorial::Start() {
  CloseCurrentObject();
  const int progress = Data::instance->tutorialProgress();
  Log::Info(Format("BattleTutorial: Start with progress {0}", progress));
  PlayTutorial(progress);
}

void BattleTutorial::PlayTutorial(int id) {
  Log::Info(Format("PlayTutorial Called with ID: {0}", id));
  switch (id) {
    case 5:
      return OpenNumber(0);
    case 4:
      return OpenNumber(5);
    case 3:
      OpenNumber(11);
      return Data::instance->SetTutorialProgress(2);
    default:
      Log::Info(Format("No specific tutorial for ID: {0}", id));
  }
}

void BattleTutorial::OpenNumber(int id) {
  if (id < 0 || id >= std::ssize(tutorialPrefabs)) return;
  currentId = id;
  ShowOnly(tutorialPrefabs, id);
  retireButtonObject->SetActive(false);
}

void BattleTutorial::Next() {
  currentId + 1 < std::ssize(tutorialPrefabs) ? OpenNumber(currentId + 1) : Close();
}

void BattleTutorial::Back() { OpenNumber(currentId - 1); }

void BattleTutorial::Close() {
  CloseCurrentObject();
  currentId = -1;
  retireButtonObject->SetActive(true);
}

}  // namespace vm
