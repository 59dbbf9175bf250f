#include "game/define/Definitions.h"
#include "game/ui/EffectExplainDisplay.h"
#include "pilot/Screen.h"
#include "support/GameTest.h"

namespace vm {
namespace {

using enum CardEffect;
using Effects = std::vector<CardEffectDefine>;
using CardTest = GameTest;

TEST_F(CardTest, MergesEachEffectByItsMode) {
  Launch();
  const Effects six{{Damage, 1}, {Heal, 1}, {Poison, 1}, {Flame, 1}, {Burn, 1}, {Augment, 1}};
  const struct {
    int side;
    Effects held;
    CardEffectDefine added;
    Effects expected;
  } cases[] = {
      {0, {{Poison, 2}}, {Poison, 3}, {{Poison, 5}}},
      {0, {{Poison, INT_MAX}}, {Poison, 3}, {{Poison, INT_MAX}}},
      {0, {}, {Bonus_Gold, 3}, {}},
      {0, {}, {ForceEqual, 3}, {{ForceEqual, 3}}},
      {0, {{ForceEqual, 2}}, {ForceEqual, 3}, {{ForceEqual, 2}}},
      {1, {}, {ForceEqual, 3}, {}},
      {1, {}, {Reverse, 0}, {{Reverse, 0}}},
      {0, six, {Reverse, 0}, six},
  };
  for (const auto& [side, held, added, expected] : cases) {
    const CardDataSO definition{.effectList = held};
    Card& card = Card::Create(Engine::Get().Root(), definition, nullptr, side);
    card.CompoCardEffect(added);
    EXPECT_EQ(card.effects, expected) << added.Name();
  }
}

TEST_P(Tour, EveryCardFaceFits) {
  Launch();
  Node& root = Engine::Get().Root();
  Card& card = Prefab("card").Instantiate<Card>(root);
  auto& explain = Prefab("effect-explain").Instantiate<EffectExplainDisplay>(root);
  explain.Init();
  std::set<std::string> seen;
  for (const CardDataSO& definition : Definitions::Get().cards) {
    if (!seen.insert(definition.Name()).second) continue;
    card.Init(nullptr);
    card.SetInitialCardData(definition, Card::CharaID_Player);
    explain.ShowExplains(definition, Card::CharaID_Player);
    Wait(0.05);
    for (Node* node : Screen::Nodes()) {
      auto* text = dynamic_cast<Text*>(node);
      EXPECT_FALSE(text && text->Overflows()) << text->GetText();
    }
  }
}

TEST_P(Tour, EveryLineOfEveryCardLiesInsideItsBoxAtEverySize) {
  Launch();
  // What a card is painted at: in a hand of five, six and ten cards, on the board, held, in the trash, in
  // the deck editor and storage, in the pack lists, opened alone, in a row and among more, and evolved.
  constexpr float kZooms[] = {0.8375f, 0.69f, 0.445f, 1,     1.05f, 0.4f, 0.79f,
                              0.88f,   1.9f,  1.24f,  1.06f, 1.25f, 2};
  constexpr float kRounding = 1.5f;
  Card& card = Prefab("card").Instantiate<Card>(Engine::Get().Root());
  std::set<std::string> seen;
  for (const CardDataSO& definition : Definitions::Get().cards) {
    if (!seen.insert(definition.Name()).second) continue;
    card.Init(nullptr);
    card.SetInitialCardData(definition, Card::CharaID_Player);
    // The count of copies that the deck editor and storage show hangs from a corner.
    card.cardUI.SetAmountText(99);
    const NodeList face = Screen::NodesUnder(card.node);
    const auto badge = std::ranges::find_if(face, [](Node* node) {
      auto* image = dynamic_cast<Image*>(node);
      return image && image->Sprite() == "pill-gold";
    });
    ASSERT_NE(badge, face.end());
    for (Node* node : face) {
      auto* text = dynamic_cast<Text*>(node);
      if (!text || text->GetText().empty()) continue;
      for (const float zoom : kZooms) {
        // Letters stand on whole pixels, and their outlines are fitted to them: either moves them by up to a
        // pixel at the drawn size, which takes nothing from them.
        const Rect ink = text->Inked(zoom), box = node->Bounds().Grown(kRounding / zoom);
        EXPECT_TRUE(box.Contains(ink)) << text->GetText() << " painted at " << zoom;
      }
      const Rect ink = node->CanvasTransform().Apply(text->Inked(1));
      if (node->Parent() == *badge) continue;
      EXPECT_TRUE(ink.Intersection((*badge)->CanvasRect()).Empty())
          << text->GetText() << " lies under the count";
    }
  }
}

}  // namespace
}  // namespace vm
