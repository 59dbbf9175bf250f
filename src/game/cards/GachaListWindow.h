/*
 * Declares the display that marks a card as owned, and the window with the odds lists, the
 * collection and the exchange pages. The display takes its card from its settings and refreshes
 * whenever it is enabled; the window refreshes its own displays again when the collection opens.
 * Subclasses can change what a refresh does, as the exchange button does.
 */
#pragma once

#include "engine/Component.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "game/define/CardPackSO.h"

namespace vm {

/// Shows a card, and whether the player owns it or its evolved form.
class CardOwnershipDisplay : public Component {
 public:
  virtual void UpdateDisplay() { Bannar.SetActive(OwnsEither()); }
  static bool IsOwned(int cardId);
  OPERATIONS(Component, UpdateDisplay, IsOwned);

  // The name picks the node that serves as the mark, so a subclass can show another one under the
  // same logic.
  explicit CardOwnershipDisplay(std::string_view markField = "Bannar") : Bannar(Ref(markField)) {}

 protected:
  void Awake() override;
  // Ownership can change while the display is hidden, so it is read again each time it appears.
  void OnEnable() override { UpdateDisplay(); }
  bool OwnsEither() const { return IsOwned(cardId1) || IsOwned(cardId2); }

  int cardId1 = Settings().Integer("cardId1", 0);
  // Relies on cardId1 being declared first, as members are initialised in that order. With cardId1
  // at 2000 this is 2001 if the card evolves, and otherwise 0, which IsOwned rejects.
  int cardId2 = Settings().Flag("evolves", false) ? cardId1 + 1 : 0;

 private:
  Node& Bannar;
};

/// What each pack holds and at what odds, the collection of summons, and the pages of the medal exchange.
class GachaListWindow : public Component {
 public:
  // The type is also the index into the lists, so a new pack type needs a scroll view at the
  // matching place. The numbered methods below give each type an operation without an argument.
  void OpenGachaList(CardPackType type);
  void OpenGachaList1() { OpenGachaList(CardPackType::Normal); }
  void OpenGachaList2() { OpenGachaList(CardPackType::AD); }
  void OpenGachaList3() { OpenGachaList(CardPackType::Ticket); }
  void OpenGachaList4() { OpenGachaList(CardPackType::Ticket2); }
  void OpenGachaList5() { OpenGachaList(CardPackType::Ticket3); }
  void CloseGachaList();
  void OpenImageList();
  void CloseImageList() { ImageListpanel.SetActive(false); }
  void OpenExchange();
  void CloseExchange() { exchangePanel.SetActive(false); }
  void SetPanel(bool isFirst);
  // Has to be called after each change of the medals while the page is open, since the text does
  // not follow the balance by itself.
  void UpdateTokenText();
  OPERATIONS(Component, OpenGachaList1, OpenGachaList2, OpenGachaList3, OpenGachaList4, OpenGachaList5,
             CloseGachaList, OpenImageList, CloseImageList, OpenExchange, CloseExchange, SetPanel,
             UpdateTokenText);

 private:
  void Start() override;
  void Fill(ScrollView& list, const CardPackSO& pack);

  // One cell of an odds list: a card with its chance.
  Prefab cellPrefab{"odds-cell"};
  // By `CardPackType`.
  std::vector<ScrollView*> lists{&Ref<ScrollView>("scrollRect1"), &Ref<ScrollView>("scrollRect2"),
                                 &Ref<ScrollView>("scrollRect3"), &Ref<ScrollView>("scrollRect4"),
                                 &Ref<ScrollView>("scrollRect5")};
  Button& openButton1 = Ref<Button>("openButton1");
  Button& openButton2 = Ref<Button>("openButton2");
  Button& openButton3 = Ref<Button>("openButton3");
  Button& closeButton = Ref<Button>("closeButton");
  Node& panel = Ref("panel");
  Node& ImageListpanel = Ref("ImageListpanel");
  // The cards of the collection page, refreshed together when it opens.
  std::vector<CardOwnershipDisplay*> ownershipDisplay = Refs<CardOwnershipDisplay>("ownershipDisplay");
  Node& exchangePanel = Ref("exchangePanel");
  Node& Exchang1 = Ref("Exchang1");
  Node& Exchang2 = Ref("Exchang2");
  Toggle& toggle1 = Ref<Toggle>("toggle1");
  Toggle& toggle2 = Ref<Toggle>("toggle2");
  Text& tokenText = Ref<Text>("tokenText");
};

}  // namespace vm
