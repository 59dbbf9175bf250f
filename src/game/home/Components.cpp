#include "game/home/Components.h"

#include "engine/scene/Catalogue.h"
#include "game/home/AutoBattleManager.h"
#include "game/home/DataTransferUI.h"
#include "game/home/MenuWindow.h"
#include "game/home/ReviewDialog.h"
#include "game/home/TitleManager.h"

namespace vm {

void AddHomeComponents(Catalogue& catalogue) {
  catalogue.Add<AutoBattleManager>("AutoBattleManager");
  catalogue.Add<AutoBattleToggle>("AutoBattleToggle");
  catalogue.Add<AutoBattleToggleRegister>("AutoBattleToggleRegister");
  catalogue.Add<DataTransferUI>("DataTransferUI");
  catalogue.Add<MenuWindow>("MenuWindow");
  catalogue.Add<ReviewDialog>("ReviewDialog");
  catalogue.Add<TitleManager>("TitleManager");
}

}  // namespace vm
