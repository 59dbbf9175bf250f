#include "app/Game.h"

#include "engine/scene/SceneLibrary.h"
#include "game/battle/Components.h"
#include "game/cards/Components.h"
#include "game/define/Language.h"
#include "game/events/Components.h"
#include "game/home/Components.h"
#include "game/rewards/Components.h"
#include "game/services/Components.h"
#include "game/stages/Components.h"
#include "game/state/Components.h"
#include "game/ui/Components.h"

namespace vm {
namespace {

Catalogue MakeCatalogue() {
  Catalogue catalogue;
  for (const auto add :
       {AddStateComponents, AddServiceComponents, AddUiComponents, AddEventComponents, AddRewardComponents,
        AddCardComponents, AddStageComponents, AddHomeComponents, AddBattleComponents}) {
    add(catalogue);
  }
  return catalogue;
}

/// The scene files are read once a process for each language, however often the game restarts.
SceneLibrary& Scenes() {
  static const Catalogue catalogue = MakeCatalogue();
  static std::map<std::string, SceneLibrary> libraries;
  const std::string language = IsJapanese() ? "jp" : "en";
  return libraries.try_emplace(language, catalogue, Device::ContentFolder() / "scenes", language)
      .first->second;
}

}  // namespace

Game::Game(DeviceOptions options)
    : device(std::move(options)), audio(!device.Options().headless), engine(Scenes(), audio) {}

void Game::Start() {
  // Neither needs the definitions, which are often still being read.
  for (const char* scene : {"Process", "Title"}) Scenes().Scene(scene);
  data.emplace().InitialProcess();
  data->InitFirebase();
  engine.AddLastingScene("Process");
  engine.LoadScene("Title");
}

}  // namespace vm
