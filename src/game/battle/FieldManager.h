#pragma once

#include <optional>

#include "engine/widgets/Button.h"
#include "engine/widgets/Particles.h"
#include "game/battle/DammyHandUI.h"
#include "game/ui/EffectExplainDisplay.h"

namespace vm {

class BattleManager;

/// Everything the player touches in a battle: the pile, the hand, the cards on the board and the trash.
class FieldManager : public Component, public CardHost {
 public:
  using Zone = CardZone::ZoneType;
  static constexpr int kSlots = 4;
  static constexpr std::string_view kOverDriveKey = "OverDrive";

  FieldManager();

  // The turn: FieldManager.cpp.
  void Init(BattleManager& owner);
  void OnBattleStarting();
  void OnTurnStarting();
  void CardPlayButton();
  void OnTurnEnd();
  void DestroyCardObject(Card& card);
  void DestroyAllCards();
  /// The cards of one zone, in the order of `cardInstances`.
  std::vector<Card*> CardsIn(Zone zone) const;
  /// The card that Play would take from a slot, if any.
  Card* CardInSlot(int slot) const;
  /// It is the player's turn, the draw is over and no card is moving.
  bool IsReady() const;

  // The pile: FieldPile.cpp.
  void DrawCardsUntilNum(int num);
  void DrawOneCardFromEffect();
  void DrawOneCardByIdRange(int idMin, int idMax);
  bool HasCardInIdRange(int idMin, int idMax) const { return !PileCardsInRange(idMin, idMax).empty(); }
  void AddDeckCardsNum(int amount) { PutBack(amount, {}); }
  void ReturnToDeck(int amount);
  void RemoveDeckCardsNum(int amount);

  // Dragging and composing: FieldDragging.cpp.
  void StartDragging(Card& card);
  void EndDragging();
  void CompositeCard(Card& baseCard, Card& consumeCard);
  /// A drop of the consumed card onto the base is sent back, whatever their forces.
  static bool RefusesComposition(const Card& base, const Card& consumed);
  void CheckHandCardsNum();

  // Auto play: FieldAutoPlay.cpp.
  void CheckAutoTestButtonVisibility();
  Routine WaitAndStartAutoPlay();
  Routine AutoPlayRoutine();

  OPERATIONS(Component, OnBattleStarting, OnTurnStarting, CardPlayButton, OnTurnEnd, DestroyAllCards,
             DrawCardsUntilNum, DrawOneCardFromEffect, DrawOneCardByIdRange, HasCardInIdRange,
             AddDeckCardsNum, ReturnToDeck, RemoveDeckCardsNum, EndDragging, CheckHandCardsNum,
             CheckAutoTestButtonVisibility, WaitAndStartAutoPlay, AutoPlayRoutine);

  Link<EffectExplainDisplay> effectExplainDisplay = Linked<EffectExplainDisplay>("effectExplainDisplay");
  CardList playerDeckData;         // The pile.
  CardList playerDeckData_BackUp;  // The whole deck, as it was when the wave began.
  std::optional<CardList> substituteDeck;
  std::vector<Card*> cardInstances;
  int temporaryHandBoost = 0;

 private:
  void OnCardDown(Card& card) override { StartDragging(card); }
  void OnCardMove(Card& card, Vec2 pointer) override;
  void OnCardUp(Card&) override { EndDragging(); }
  void OnCardCancel(Card&) override;

  void ShowJob();
  Card& MakeCard(const CardDataSO& definition, int controller, Vec2 from);
  /// Gives the card a new place, and sends it there unless a finger holds it.
  void Place(Card& card, Zone zone, Vec2 position);
  void PlaceInSlot(Card& card, int slot);
  void SendHome(Card& card);
  /// The size a card has where it lies.
  float ZoomIn(Card& card);
  void AlignHand();
  int HandCount() const { return static_cast<int>(CardsIn(Zone::Hand).size()); }
  void PlacingEnemyCards();
  void DeleteCardsOnTrashArea();

  void DrawCard(int handID);
  void DrawFrom(const CardList& candidates, int handID);
  void DrawExtraFrom(const CardList& candidates);
  CardList PileCardsInRange(int idMin, int idMax) const;
  void PutBack(int amount, const CardList& withheld);
  void PrintPlayerDeckNum();

  Card* LetGo();
  void Drop(Card& card, const CardZone& zone);
  void BreakBoth(Card& baseCard, Card& consumeCard);

  Link<BattleManager> battleManager;
  Node& canvasRectTransform = Ref("canvasRectTransform");
  DammyHandUI& dammyHandUI = Ref<DammyHandUI>("dammyHandUI");
  Node& deckIconObject = Ref("deckIconObject");
  Text& deckNumText = Ref<Text>("deckNumText");
  Button& cardPlayButton = Ref<Button>("cardPlayButton");
  Image& playerJobIconImage = Ref<Image>("playerJobIconImage");
  Text& playerJobNameText = Ref<Text>("playerJobNameText");
  Text& playerJobExplainText = Ref<Text>("playerJobExplainText");
  Prefab cardPrefab{"card"};
  Node& cardsParent = Ref("cardsParent");
  Node& deckIconTrs = Ref("deckIconTrs");
  Node& dropHint = Ref("dropHint");
  Particles& CardCompoundParticle = Ref<Particles>("CardCompoundParticle");
  Particles& CardBreakParticle = Ref<Particles>("CardBreakParticle");
  Particles& DeckBreakParticle = Ref<Particles>("DeckBreakParticle");
  Particles& DeckAlertParticle = Ref<Particles>("DeckAlertParticle");
  Particles& DeckStarParticle = Ref<Particles>("DeckStarParticle");
  Particles& DeckParticle = Ref<Particles>("DeckParticle");
  Card* draggingCard = nullptr;
  Tween drawing;
  bool isPlayersTurn = false, isDrawing = false, isCardPlaying = false;
};

}  // namespace vm
