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

}  // namespace
}  // namespace vm
