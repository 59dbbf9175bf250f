/*
 * Registers the stage components with the catalogue under the names that scenes refer to. Each
 * stage family supplies the names of its button, dialog and window, and its type decides the
 * window's class; the components that belong to no family follow once each.
 */
#include "game/stages/Components.h"

#include "engine/scene/Catalogue.h"
#include "game/stages/AnnouncementRewardWindow.h"
#include "game/stages/CampaignWindow.h"
#include "game/stages/DungeonWindow.h"
#include "game/stages/EXStageWindow.h"
#include "game/stages/EventDungeon.h"
#include "game/stages/LessonWindow.h"
#include "game/stages/MilestoneLock.h"

namespace vm {
namespace {

void AddFamily(Catalogue& catalogue, const StageFamily& family) {
  catalogue.Add<StageButton>(family.button, family.type);
  catalogue.Add<StageDialogWindow>(family.dialog, family.type);
  if (family.type == StageType::Normal) {
    // CampaignWindow passes its own type to the base, so none is given here. The name OpenWindow
    // is bound to Open, whose argument chooses between gold and the next stage.
    catalogue.Add<CampaignWindow>(family.window).Add("OpenWindow", &CampaignWindow::Open);
  } else if (family.type == StageType::Special) {
    catalogue.Add<LessonWindow>(family.window);
  } else {
    // The shared class serves the remaining families, so it has to be told its type.
    catalogue.Add<StageSelectWindow>(family.window, family.type);
  }
}

}  // namespace

void AddStageComponents(Catalogue& catalogue) {
  for (const StageFamily& family : StageFamilies()) AddFamily(catalogue, family);
  catalogue.Add<AnnouncementRewardWindow>("AnnouncementRewardWindow");
  catalogue.Add<DungeonWindow>("DungeonWindow");
  catalogue.Add<EXStageWindow>("EXStageWindow");
  catalogue.Add<EventDungeonController>("EventDungeonController");
  catalogue.Add<EventDungeonCooldownManager>("EventDungeonCooldownManager");
  catalogue.Add<MilestoneLock>("MilestoneLock");
}

}  // namespace vm
