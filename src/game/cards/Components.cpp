/*
 * Registers the components of the card screens with the catalogue, each under a string equal to
 * its class name. The strings are written out by hand, so renaming a class doesn't change the name
 * it is registered under. The function keeps no state of its own: all it does goes into the
 * catalogue it is given.
 */
#include "game/cards/Components.h"

#include "engine/scene/Catalogue.h"
#include "game/cards/CardSellWindow.h"
#include "game/cards/DeckEditWindow.h"
#include "game/cards/DeckIconManager.h"
#include "game/cards/EachJobUI.h"
#include "game/cards/GachaExchange.h"
#include "game/cards/LevelUpManager.h"
#include "game/cards/ShopEntranceWindow.h"
#include "game/cards/ShoppingWindow.h"
#include "game/cards/TrainingWindow.h"
#include "game/cards/TreasureShopWindow.h"

namespace vm {

void AddCardComponents(Catalogue& catalogue) {
  catalogue.Add<CardOwnershipDisplay>("CardOwnershipDisplay");
  catalogue.Add<EachJobUI>("EachJobUI");
  catalogue.Add<CardSellWindow>("CardSellWindow");
  catalogue.Add<CardShelf>("CardShelf");
  // Add returns the type's entry, which AddTagOperations extends with one operation for each tag
  // name. Those are built in a loop from a table, so they don't appear in the window's OPERATIONS
  // list.
  DeckEditWindow::AddTagOperations(catalogue.Add<DeckEditWindow>("DeckEditWindow"));
  catalogue.Add<DeckIconManager>("DeckIconManager");
  catalogue.Add<DeckMiniIconSlot>("DeckMiniIconSlot");
  catalogue.Add<GachaExchangeButton>("GachaExchangeButton");
  catalogue.Add<GachaExchangeManager>("GachaExchangeManager");
  catalogue.Add<GachaListWindow>("GachaListWindow");
  catalogue.Add<LevelUpButton>("LevelUpButton");
  catalogue.Add<LevelUpManager>("LevelUpManager");
  catalogue.Add<OpenPackEffect>("OpenPackEffect");
  catalogue.Add<RetryGachaButton>("RetryGachaButton");
  catalogue.Add<ShopEntranceWindow>("ShopEntranceWindow");
  catalogue.Add<ShoppingItem>("ShoppingItem");
  catalogue.Add<ShoppingWindow>("ShoppingWindow");
  catalogue.Add<TrainingItem>("TrainingItem");
  catalogue.Add<TrainingWindow>("TrainingWindow");
  catalogue.Add<TreasureShopWindow>("TreasureShopWindow");
}

}  // namespace vm
