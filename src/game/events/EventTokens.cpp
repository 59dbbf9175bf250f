/*
 * Shows a family's token balances and the step its tale has reached. The family comes from the
 * stage list, and its exchange definition says which tokens to read. Closing the exchange triggers
 * a refresh through the virtual UpdateTokenText, so EventProgress updates its tale line along with
 * the tokens.
 */
#include "game/events/EventTokens.h"

#include "game/events/exchange/ExchangeWindow.h"
#include "game/events/exchange/HebiYearCardPanel.h"
#include "game/state/Data.h"
#include "game/ui/StatusBar.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

ExchangeWindow& ExchangeWindowOf(StageType family) {
  return *Find<ExchangeWindow>(ExchangeOf(family).WindowName());
}

}  // namespace

void EventTokens::OnInit(HomeShell&) {
  const auto refresh = [this] { UpdateTokenText(); };
  ExchangeWindowOf(List().Family()).onClosed.Connect(*this, refresh);
  // HebiYear has a second window, whose closing must refresh the balance too.
  if (List().Family() == StageType::HebiYear) Find<HebiYearCardPanel>()->onClosed.Connect(*this, refresh);
  // The qualified name bypasses the virtual call, so an override such as EventProgress's doesn't
  // run during initialisation.
  EventTokens::UpdateTokenText();
}

void EventTokens::UpdateTokenText() {
  const auto& lists = ExchangeOf(List().Family()).lists;
  tokenText.SetText(Grouped(Data::instance->TokenCount(lists.front().token)));
  // With a single list, front and back are the same entry and both texts show the same balance.
  if (tokenText2) tokenText2->SetText(Grouped(Data::instance->TokenCount(lists.back().token)));
}

void EventTokens::OpenExchange() { ExchangeWindowOf(List().Family()).OpenWindow(); }

void EventTokens::OnChangePlayerEXP() { StatusBar::Instance().UpdateExpText(); }

void EventProgress::UpdateTokenText() {
  EventTokens::UpdateTokenText();
  UpdateRoboTextByFlag();
}

void EventProgress::UpdateRoboTextByFlag() {
  // Searches from the last step down, so the furthest flag wins. With four texts and flag 02 as
  // the highest, text 3 is shown.
  for (int step = static_cast<int>(textObjects.size()) - 1; step >= 0; --step) {
    const std::string key = Format("{0}{1:D2}", NameOf(List().Family()), step);
    if (!Prefs::HasKey(key)) continue;
    ShowOnly(textObjects, step + 1);
    // The last step's flag points one past the list, where there is no name to log.
    if (step + 1 < std::ssize(textObjects))
      Log::Info(key + " が有効 → " + textObjects[step + 1]->Name() + " を表示");
    return;
  }
  ShowOnly(textObjects, 0);
  Log::Info("どのフラグもない → " + textObjects.at(0)->Name() + " を表示");
}

}  // namespace vm
