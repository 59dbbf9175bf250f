/*
 * Runs the player's side of each turn. OnBattleStarting fills the pile, OnTurnStarting draws and
 * lays the enemy's cards, CardPlayButton hands the slots to PlayBoardManager, and OnTurnEnd
 * settles a player who has run out of cards. Cards of all zones share the list cardInstances:
 * MakeCard adds them, DestroyCardObject takes them out, and CardsIn filters them by nowZone. The
 * order of that list decides which card of a slot is played.
 */
#include "game/battle/FieldManager.h"

#include "game/battle/BattleManager.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/PlayBoardManager.h"
#include "game/define/Definitions.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

constexpr int kDeckOutHealth = -10;

/// Whether the enemy is kept from laying cards at the next turn start.
bool NoteOverDrive() {
  if (Prefs::GetInt(FieldManager::kOverDriveKey) < 3) return false;
  Log::Info("OverDrive発動中 → 敵カード設置スキップ");
  return true;
}

}  // namespace

FieldManager::FieldManager() : battleManager(Linked<BattleManager>("battleManager")) {}

void FieldManager::Init(BattleManager&) {
  for (Particles* particles : {&CardCompoundParticle, &CardBreakParticle, &DeckBreakParticle,
                               &DeckAlertParticle, &DeckStarParticle, &DeckParticle})
    particles->Stop();
  // The number stays invisible until PrintPlayerDeckNum gives it a colour.
  deckNumText.color = kClear;
  ShowJob();
  effectExplainDisplay->Init();
}

void FieldManager::ShowJob() {
  const Data& data = *Data::instance;
  const int job = data.PlayerJobIndex();
  playerJobIconImage.SetSprite(
      data.jobSkinData.GetJobSkin(job).SelectedPicture(data.jobSkinImages[job].SkinIcon));
  playerJobNameText.SetText(data.PlayerJobData().Name());
  playerJobExplainText.SetText(data.PlayerJobData().Explain());
}

void FieldManager::OnBattleStarting() {
  Log::Info(Format("Selected Deck Number: {0}", Prefs::GetInt("SelectedDeck")));
  CardList saved;
  for (const int serial : PlayerDeckData::SelectedDeck()) {
    // Serials without a definition are skipped, so the pile can be smaller than the saved deck.
    if (const CardDataSO* definition = Definitions::Get().FindCard(serial)) saved.push_back(definition);
  }
  // Both lists start equal. The pile then changes with each draw, while the other copy lets
  // PutBack work out which cards are away. A substitute deck replaces the saved one entirely.
  playerDeckData = playerDeckData_BackUp = substituteDeck.value_or(saved);
  PrintPlayerDeckNum();
}

void FieldManager::OnTurnStarting() {
  // Even without a card Play has to work: the turn's end is the way out.
  isPlayersTurn = cardPlayButton.interactable = true;
  // With no card left the enemy lays nothing and auto play doesn't start; OnTurnEnd then ends the
  // battle for the player.
  if (HandCount() == 0 && playerDeckData.empty()) return;
  const int ninjaCard = Data::instance->playerJob == JobType::Ninjya ? 1 : 0;
  // The sum is formed in 64 bits and limited afterwards, so it can't overflow. A hand size of 5
  // with a boost of 2 and the job's extra card asks for 8. The exchange spends the boost, so it
  // counts for one turn.
  DrawCardsUntilNum(
      Saturate(int64_t{Data::instance->playerHandNum} + std::exchange(temporaryHandBoost, 0) + ninjaCard));
  // A skipped placement uses up the counter, so the enemy lays cards again until it reaches 3 once
  // more.
  NoteOverDrive() ? Prefs::SetInt(kOverDriveKey, 0) : PlacingEnemyCards();
  CheckAutoTestButtonVisibility();
}

void FieldManager::PlacingEnemyCards() {
  CharacterManager& characters = *battleManager->characterManager;
  if (!characters.enemyData || characters.enemyData->useCardDatas.empty()) return;
  const auto& rows = characters.enemyData->useCardDatas;
  // The rows repeat: with 3 rows, turn 4 uses row 1. The check for an empty list above also keeps
  // the remainder from dividing by zero.
  const auto& row = rows[battleManager->nowTurns % rows.size()].placeCardData;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (row[slot])
      PlaceInSlot(MakeCard(*row[slot], Card::CharaID_Enemy, characters.GetEnemyPosition()), slot);
  }
}

// The card is listed before it has a zone or a place, so callers pass it straight on to Place. The
// start position is where its flight begins.
Card& FieldManager::MakeCard(const CardDataSO& definition, int controller, Vec2 from) {
  Card& card = cardPrefab.Instantiate<Card>(cardsParent);
  cardInstances.push_back(&card);
  card.Init(this, from);
  card.SetInitialCardData(definition, controller);
  card.node.zoom = 0.3f;  // It grows on its way to its place.
  return card;
}

void FieldManager::PlaceInSlot(Card& card, int slot) {
  Place(card, CardZone::OfSlot(slot), battleManager->playBoardManager->GetPlayZonePos(slot));
}

void FieldManager::CardPlayButton() {
  if (draggingCard || !isPlayersTurn) return;
  // Ending the turn here makes a second press return at once. isCardPlaying then blocks dragging
  // until OnTurnEnd.
  isPlayersTurn = cardPlayButton.interactable = false;
  isCardPlaying = true;
  std::array<Card*, kSlots> slots{};
  for (int slot = 0; slot < kSlots; ++slot) slots[slot] = CardInSlot(slot);
  battleManager->playBoardManager->BoardCardsPlay(slots);
  DeleteCardsOnTrashArea();
}

void FieldManager::DeleteCardsOnTrashArea() {
  std::vector<Card*> trashed = CardsIn(Zone::Trash);
  // The highest sibling index comes first, so the cards on top slide away before those beneath
  // them.
  std::ranges::sort(trashed, std::greater(), [](Card* card) { return card->node.SiblingIndex(); });
  // The wave may end, and take the cards with it, before they have slid away.
  const std::vector<Handle<Card>> cards(trashed.begin(), trashed.end());
  Tween sliding = Animate();
  // The steps are 0.1 seconds apart: three cards leave at 0, 0.1 and 0.2, and the final step
  // destroys them at 0.3.
  for (const Handle<Card>& card : cards) {
    sliding.Call([card] {
      if (card) card->HideMoveTween();
    });
    sliding.Wait(0.1f);
  }
  sliding.Call([this, cards] {
    for (const Handle<Card>& card : cards) {
      if (card) DestroyCardObject(*card);
      PlaySE(SEName::CardSet);
    }
  });
}

void FieldManager::OnTurnEnd() {
  isCardPlaying = false;
  if (HandCount() == 0 && playerDeckData.empty()) {
    CharacterManager& characters = *battleManager->characterManager;
    // The amount is the distance from the present health to -10: at 30 health it is -40.
    characters.ChangeStatus_NowHP(Card::CharaID_Player,
                                  SaturatingSubtract(kDeckOutHealth, characters.nowHP[Card::CharaID_Player]));
    battleManager->specialDefeatFlag = true;
  }
  // Called for its log entry alone; the counter is reset at the next turn start.
  NoteOverDrive();
}

void FieldManager::DestroyCardObject(Card& card) {
  // Without this, draggingCard would go on pointing at a destroyed card.
  if (&card == draggingCard) LetGo();
  std::erase(cardInstances, &card);
  card.node.Destroy();
}

void FieldManager::DestroyAllCards() {
  // No pending step may deal a card after the field is cleared. The step that would reset
  // isDrawing is killed as well, so the flag is reset by hand.
  drawing.Kill();
  isDrawing = false;
  while (!cardInstances.empty()) DestroyCardObject(*cardInstances.back());
  dammyHandUI.SetHandNum(0);
}

std::vector<Card*> FieldManager::CardsIn(Zone zone) const {
  std::vector<Card*> cards = cardInstances;
  std::erase_if(cards, [zone](const Card* card) { return card->nowZone != zone; });
  return cards;
}

Card* FieldManager::CardInSlot(int slot) const {
  const std::vector<Card*> cards = CardsIn(CardZone::OfSlot(slot));
  return cards.empty() ? nullptr : cards.back();
}

bool FieldManager::IsReady() const {
  // A card still on its way, the enemy's included, keeps the field from being ready.
  return isPlayersTurn && !isDrawing && !draggingCard && !battleManager->IsLeaving() &&
         std::ranges::none_of(cardInstances, [](const Card* card) { return card->moveTween.IsPlaying(); });
}

}  // namespace vm
