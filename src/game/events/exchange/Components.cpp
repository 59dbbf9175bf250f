/*
 * Registers the token exchanges in the component catalogue. It walks the family table, so a row
 * added there gets its window and button without a change here. The HebiYear panel is added apart
 * from the loop.
 */
#include "game/events/exchange/Components.h"

#include "engine/scene/Catalogue.h"
#include "game/events/exchange/HebiYearCardPanel.h"
#include "game/events/exchange/StarCardWindow.h"
#include "platform/Format.h"

namespace vm {
namespace {

// Each window receives the address of its row, so the table has to outlive the windows.
ComponentType& AddWindow(Catalogue& catalogue, const ExchangeFamily& family) {
  const std::string name = family.WindowName();
  if (family.type == StageType::Star) return catalogue.Add<StarCardWindow>(name, &family);
  if (family.type == StageType::Anniversary) return catalogue.Add<AnniversaryCardWindow>(name, &family);
  return catalogue.Add<ExchangeWindow>(name, &family);
}

}  // namespace

void AddExchangeComponents(Catalogue& catalogue) {
  for (const ExchangeFamily& family : ExchangeFamilies()) {
    AddWindow(catalogue, family).Add(Format("Check{0}Price", family.stem), &ExchangeWindow::CheckTokenPrice);
    catalogue.Add<ExchangeButton>(family.ButtonName());
  }
  catalogue.Add<HebiYearCardPanel>("HebiYearCardPanel");
}

}  // namespace vm
