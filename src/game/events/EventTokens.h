#pragma once

#include "engine/widgets/Text.h"
#include "game/events/CardFlags.h"
#include "game/ui/StageList.h"

namespace vm {

/// Shows the family's token balance on its select window, also after a visit to its exchange.
class EventTokens : public StageMechanic {
 public:
  void OnInit(HomeShell& owner) override;
  void OnOpen() override { UpdateTokenText(); }
  virtual void UpdateTokenText();
  void OpenExchange();
  static void OnChangePlayerEXP();
  OPERATIONS(Component, UpdateTokenText, OpenExchange, OnChangePlayerEXP);

 private:
  Text& tokenText = Ref<Text>("tokenText");
  Text* tokenText2 = OptionalRef<Text>("tokenText2");
};

/// The tokens, and a line that follows how far the exchange has taken the family's tale.
class EventProgress : public EventTokens {
 public:
  void UpdateTokenText() override;
  void UpdateRoboTextByFlag();
  OPERATIONS(EventTokens, UpdateRoboTextByFlag);

 private:
  NodeList textObjects = Refs("textObjects");
};

/// Writes the flags that lift the exchange's locks whenever the select window opens.
class CardFlagWriter : public StageMechanic {
 public:
  void OnOpen() override { UnlockCard(); }
  void UnlockCard() { WriteCardFlags(List().Family()); }

  template <class Self>
  static void ListOperations(auto& type) {
    for (const char* name :
         {"UnlockCard", "CookUnlockJob", "ForgeUnlockCard", "SeaUnlockCard", "AnnivUnlockCard"})
      type.Add(name, &Self::UnlockCard);
  }
};

}  // namespace vm
