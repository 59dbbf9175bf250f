#include "game/battle/BattleTest.h"
#include "game/battle/FieldManager.h"
#include "game/define/Definitions.h"
#include "game/state/PlayerDeckData.h"
#include "pilot/Screen.h"

namespace vm {
namespace {

using Zone = CardZone::ZoneType;

/// What a card shows in writing: its force, its name and its effect lines.
std::vector<Text*> TextsOf(Card& card) {
  std::vector<Text*> texts;
  for (Node* node : Screen::NodesUnder(card.node)) {
    if (auto* text = dynamic_cast<Text*>(node); text && !text->GetText().empty()) texts.push_back(text);
  }
  return texts;
}

/// What a card hides of whatever lies under it: its frame, and its force badge, which stands out over the
/// frame.
Rect CoverOf(Card& card) {
  Rect cover = card.node.CanvasRect();
  for (Node* node : Screen::NodesUnder(card.node)) {
    if (auto* image = dynamic_cast<Image*>(node); image && image->Sprite() == "card-force")
      cover = cover.Union(node->CanvasRect());
  }
  return cover;
}

class HandTour : public TourOf<BattleTest> {
 protected:
  /// Fails for every text of a hand card that another hand card lies over, and for a card outside the hand.
  void ExpectEveryCardReadable(size_t count) {
    Me().AwaitTurn();
    const std::vector<Card*> hand = Find<FieldManager>()->CardsIn(Zone::Hand);
    ASSERT_EQ(hand.size(), count);
    const Rect handZone = HandZone();
    for (Card* above : hand) {
      const Rect cover = CoverOf(*above);
      EXPECT_TRUE(handZone.Contains(cover)) << count << " cards: " << above->baseCardData->Name();
      for (Card* under : hand) {
        if (under == above) continue;
        for (Text* text : TextsOf(*under)) {
          EXPECT_TRUE(text->CanvasRect().Intersection(cover).Empty())
              << count << " cards: " << above->baseCardData->Name() << " lies over \"" << text->GetText()
              << "\" of " << under->baseCardData->Name();
        }
      }
    }
  }

  static Rect HandZone() {
    for (Component* zone : Engine::Get().Instances("CardZone")) {
      if (static_cast<CardZone*>(zone)->zoneType == Zone::Hand) return zone->node.CanvasRect();
    }
    throw std::runtime_error("the battle has no hand");
  }

  /// The player's cards whose faces hold the most lines and the longest names, one of each.
  static CardList Wordiest(size_t count) {
    CardList cards = Definitions::Get().allPlayerCardsList;
    const auto words = [](const CardDataSO* card) {
      size_t lines = 0;
      for (const CardEffectDefine& effect : card->effectList)
        lines += 1 + std::ranges::count(effect.Name(), '\n');
      return std::pair(lines, card->Name().size());
    };
    std::ranges::stable_sort(cards, std::greater(), words);
    cards.resize(count);
    return cards;
  }
};
IN_BOTH_LANGUAGES(HandTour);

TEST_P(HandTour, NoCardCoversTheWritingOfAnotherAtAnySize) {
  Launch({{"Tutorial", 2}, {"Player_Job", static_cast<int>(JobType::Ninjya)}});
  Start("Normal", 1);
  ExpectEveryCardReadable(6);
  Inspect("hand-ninja");

  // Only the pile bounds the hand: effects that draw add to it, and the next turn's draw adds to what is
  // held. A deck of the most cards it may hold goes into the hand one card at a time.
  FieldManager& field = *Find<FieldManager>();
  field.playerDeckData = Wordiest(PlayerDeckData::kMostCopiesInDeck - 6);
  for (size_t count = 7; count <= PlayerDeckData::kMostCopiesInDeck; ++count) {
    Call("FieldManager", "DrawOneCardFromEffect");
    ExpectEveryCardReadable(count);
  }
  Inspect("hand-largest");
}

}  // namespace
}  // namespace vm
