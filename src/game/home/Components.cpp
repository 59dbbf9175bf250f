/*
 * Registers the home scene's components in a catalogue, pairing a string with the class to build.
 * The strings repeat the class names and have to match those that scene data uses, so renaming a
 * class here does not call for a new string.
 */
#include "game/home/Components.h"

#include "engine/scene/Catalogue.h"
#include "game/home/AutoBattleManager.h"
#include "game/home/DataTransferUI.h"
#include "game/home/DialogWindow.h"
#include "game/home/HomeScreenBGManager.h"
#include "game/home/MenuWindow.h"
#include "game/home/ResultPanel.h"
#include "game/home/ReviewDialog.h"
#include "game/home/StaminaDialog.h"
#include "game/home/TitleManager.h"
#include "game/home/help/GuideMission.h"
#include "game/home/help/HowtoWindow.h"

namespace vm {

void AddHomeComponents(Catalogue& catalogue) {
  catalogue.Add<AutoBattleManager>("AutoBattleManager");
  catalogue.Add<AutoBattleToggle>("AutoBattleToggle");
  catalogue.Add<AutoBattleToggleRegister>("AutoBattleToggleRegister");
  catalogue.Add<DataTransferUI>("DataTransferUI");
  catalogue.Add<MenuWindow>("MenuWindow");
  catalogue.Add<ReviewDialog>("ReviewDialog");
  catalogue.Add<GuideMission>("GuideMission");
  catalogue.Add<HomeScreenBGManager>("HomeScreenBGManager");
  catalogue.Add<HowtoWindow>("HowtoWindow");
  catalogue.Add<ResultPanel>("ResultPanel");
  catalogue.Add<StaminaDialog>("StaminaDialog");
  catalogue.Add<TitleManager>("TitleManager");
  // For these last three, the value that Add returns goes on to the class's own AddOpeners, so
  // registration has to come first. A plain Add would leave their openers out.
  DialogWindow::AddOpeners(catalogue.Add<DialogWindow>("DialogWindow"));
  StoryManager::AddOpeners(catalogue.Add<StoryManager>("StoryManager"));
  Tutorial_Window::AddOpeners(catalogue.Add<Tutorial_Window>("Tutorial_Window"));
}

}  // namespace vm
