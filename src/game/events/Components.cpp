/*
 * Registers the event components with the catalogue, each under a string name, then passes the
 * same catalogue on to the exchange and mechanic groups.
 */
#include "game/events/Components.h"

#include "engine/scene/Catalogue.h"
#include "game/events/BeginnerGifts.h"
#include "game/events/BonusStages.h"
#include "game/events/EventSelectWindow.h"
#include "game/events/EventTokens.h"
#include "game/events/GemUnlock.h"
#include "game/events/Mechanics.h"
#include "game/events/SpecialStage.h"
#include "game/events/StarEvent.h"
#include "game/events/Tales.h"
#include "game/events/exchange/Components.h"

namespace vm {

void AddEventComponents(Catalogue& catalogue) {
  catalogue.Add<EventSelectWindow>("EventSelectWindow");
  catalogue.Add<BeginnerGifts>("BeginnerGifts");
  catalogue.Add<CardFlagWriter>("CardFlagWriter");
  catalogue.Add<EventProgress>("EventProgress");
  catalogue.Add<EventTales>("EventTales");
  catalogue.Add<EventTokens>("EventTokens");
  catalogue.Add<GemUnlock>("GemUnlock");
  catalogue.Add<HalloweenBonus>("HalloweenBonus");
  catalogue.Add<SpecialStage>("SpecialStage");
  catalogue.Add<StarDailyBonus>("StarDailyBonus");
  catalogue.Add<StarEXMode>("StarEXMode");
  catalogue.Add<XmasBonus>("XmasBonus");
  // These two functions register their own types, so a new exchange or mechanic component belongs
  // in them and not in the list above.
  AddExchangeComponents(catalogue);
  AddMechanicComponents(catalogue);
}

}  // namespace vm
