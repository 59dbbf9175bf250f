/*
 * Plays battles through the game's own scenes and checks the flow around them: lessons, victory,
 * defeat, retreat, rewards and the way home. A test either starts a stage or sets up a duel with a
 * chosen deck and enemy, acts by presses, taps and drags, and then reads the battle's state, the
 * saved data and the screen. LessonWords holds one tutorial page to the cards that lie on the
 * board, and BattleTour walks through the screens and inspects them. Both run once in each
 * language.
 */
#include "game/battle/BattleManager.h"
#include "game/battle/BattleTest.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/FieldManager.h"
#include "game/battle/Reward.h"
#include "game/define/Definitions.h"
#include "platform/Format.h"

namespace vm {
namespace {

using testing::Contains;
using FlowTest = BattleTest;

TEST_F(FlowTest, ANewcomerWinsTheThreeLessons) {
  Launch();
  // Progress counts down: 5 before the first lesson, 4 and 3 before the next two, and 2 when all
  // are won, the value that other tests launch with. The last number is the page that each lesson
  // opens on.
  for (const auto& [step, level, page] : {std::tuple{5, "Easy", 0}, {4, "Normal", 5}, {3, "Hard", 11}}) {
    Data::instance->SetTutorialProgress(step);
    Start("Special", 0, level);
    EXPECT_TRUE(Field("BattleTutorial", "tutorialPrefabs", page).Shown());
    EXPECT_FALSE(CanPress("OpenPanel"));
    EXPECT_EQ(Me().PlayBattle(), Player::Outcome::Victory);
  }
  EXPECT_TRUE(kLessonsDone.Cleared());
  EXPECT_EQ(Data::instance->tutorialProgress(), 2);
}

/// The page on breaking enemy cards names the attack that lies on the board, and the force that breaks it.
class LessonWords : public TourOf<BattleTest> {
 protected:
  // An index into tutorialPrefabs, among the pages 5 to 10 of the second lesson.
  static constexpr int kBreakingPage = 9;

  bool English() const { return GetParam() == std::string_view("en"); }
  /// The words of the page that name an attack of this force and this name.
  std::string Naming(int force, std::string_view name) const {
    // Two cards break when their forces add up to 10 or more, so an attack of force 4 needs at
    // least 6.
    const int needed = 10 - force;
    return English() ? Format("Drop a force of {0} or more on their {1}, an attack of force {2},", needed,
                              name, force)
                     : Format("強度{0}の「{1}」に強度{2}以上", force, name, needed);
  }
  /// The words of the page that say to compose first, when no single card breaks that attack.
  std::string ComposingFirst(int force, std::string_view name) const {
    const int needed = 10 - force;
    return English() ? Format(
                           "Their {0}, an attack of force {1}, takes a force of {2} or more, and no card in "
                           "your hand has that much. Compose one in a slot first, then drag it from the slot "
                           "onto their {0}.",
                           name, force, needed)
                     : Format(
                           "強度{0}の「{1}」には強度{2}以上が要るけど、手札の1枚では足りないね。"
                           "まず自分の枠で合成して、そのカードを「{1}」に重ねてね。",
                           force, name, needed);
  }
  /// The page's words for this attack, given the strongest card of the hand.
  std::string Advice(int force, std::string_view name, int strongest) const {
    // Against an attack of 4, a strongest card of 6 makes 10 and is enough alone; one of 5 makes
    // 9, and the page has to speak of composing.
    return strongest + force >= 10 ? Naming(force, name) : ComposingFirst(force, name);
  }
  static int StrongestInHand(const Json& state) {
    int strongest = 0;
    // An empty hand leaves 0, which leads to the advice to compose.
    for (const Json& card : state["hand"]) strongest = std::max(strongest, card["force"].get<int>());
    return strongest;
  }
  std::string NoneToName() const {
    return English() ? "so that the forces add up to 10" : "強度の合計を10以上";
  }
  /// The name of the enemy's card of this force on the board; it fails the test when none lies there.
  static std::string EnemyCardOfForce(int force) {
    for (int slot = 0; slot < FieldManager::kSlots; ++slot) {
      const Card* card = Find<FieldManager>()->CardInSlot(slot);
      if (card && card->controllerCharaID == Card::CharaID_Enemy && card->forcePoint == force)
        return card->baseCardData->Name();
    }
    // This marks the test as failed but lets it run on, as the ASSERT macros can't be used in a
    // function that returns a value.
    ADD_FAILURE() << "no enemy card of force " << force << " on the board";
    return "";
  }
  /// Does what the page says when no card breaks the attack alone: composes cards of the hand in an empty
  /// slot, the strongest first, until they make `needed` without breaking each other, then drags that slot's
  /// card onto the attack. The page is checked in between, when the slot's card breaks it on its own.
  void ComposeInASlotAndMoveOnto(int attackSlot, int needed, const std::string& pageInBetween) {
    const Json before = Me().State();
    const auto empty = std::ranges::find_if(before["board"], [](const Json& card) { return card.is_null(); });
    ASSERT_NE(empty, before["board"].end()) << before.dump();
    // The board and the slots of the state run in parallel, so one index serves both.
    const auto slot = empty - before["board"].begin();
    std::vector<Json> hand(before["hand"].begin(), before["hand"].end());
    std::ranges::sort(hand, std::greater(), [](const Json& card) { return card["force"].get<int>(); });
    int sum = 0;
    for (const Json& card : hand) {
      // A card that would take the sum past 9 is passed over, because the slot's cards would break
      // each other at 10. With a hand of threes and 6 needed, two go in, 3 + 3 = 6, and the others
      // stay.
      if (sum >= needed || sum + card["force"].get<int>() > 9) continue;
      sum += card["force"].get<int>();
      Me().Drag(card, before["slots"][slot]);
    }
    ASSERT_GE(sum, needed) << "the hand can't make it: " << before.dump();
    const Json composed = Me().State();
    // Stops here if a drag went astray, since the steps below rely on this slot's force.
    ASSERT_EQ(composed["board"][slot]["force"], sum) << composed.dump();
    EXPECT_TRUE(Shows(pageInBetween)) << "the slot's card breaks it on its own now";
    Me().Drag(composed["board"][slot], composed["slots"][attackSlot]);
    const Json after = Me().State();
    // The whole board has to be empty, so the attack must be the only card on it when this is
    // called.
    EXPECT_TRUE(std::ranges::all_of(after["board"], [](const Json& card) { return card.is_null(); }))
        << "both break: " << after.dump();
  }
  /// The slot of the enemy's card of this force.
  static int SlotOfEnemyForce(const Json& state, int force) {
    for (int slot = 0; slot < FieldManager::kSlots; ++slot) {
      const Json& card = state["board"][slot];
      // An empty slot is null and has no fields, so that is ruled out first. Side 1 is the
      // enemy's.
      if (!card.is_null() && card["side"] == 1 && card["force"] == force) return slot;
    }
    return -1;
  }
  /// Goes from the lesson's first page to the one on breaking, as a player does.
  void TurnToTheBreakingPage() {
    // The lesson opens on page 5, so four presses lead to page 9.
    for (int page = 5; page < kBreakingPage; ++page) Press("BattleTutorial.Next");
    ASSERT_TRUE(Field("BattleTutorial", "tutorialPrefabs", kBreakingPage).Shown());
  }
};
IN_BOTH_LANGUAGES(LessonWords);

TEST_P(LessonWords, ThePageOnBreakingNamesTheAttackOnTheBoardWhicheverLevelFollowsTheFirstWin) {
  // After the first win the home screen points to Normal, but the top button, Easy, starts the lesson too.
  for (const auto& [level, force] : {std::pair{"Easy", 4}, {"Normal", 7}}) {
    for (const int seed : {1, 2, 3, 4}) {
      SCOPED_TRACE(Format("{0}, seed {1}", level, seed));
      options.seed = seed;
      ReachHome(Cleared({{StageType::Special, 0, StageLevel::Easy}}));
      // With Easy won, the second lesson is due, whichever level is chosen next.
      ASSERT_EQ(Data::instance->tutorialProgress(), 4);
      const Json state = Start("Special", 0, level);
      // Which advice is right depends on the hand that was dealt, so it is worked out from the
      // state for each seed. It is read before anything is dragged.
      const int strongest = StrongestInHand(state);
      TurnToTheBreakingPage();
      const std::string name = EnemyCardOfForce(force);
      EXPECT_TRUE(Shows(Advice(force, name, strongest))) << strongest;
      const bool oneCard = strongest + force >= 10;
      Inspect(Format("lesson-breaking-{0}-{1}", level, oneCard ? "one-card" : "compose-first"));
      if (!oneCard)
        ComposeInASlotAndMoveOnto(SlotOfEnemyForce(state, force), 10 - force, Naming(force, name));
    }
  }
}

TEST_P(LessonWords, ThePageOnBreakingFollowsTheBoardAsAttacksBreakAndSpeaksGenerallyWithoutOne) {
  const auto attack = [](int force, int serial) { return CardOf(force, {{"Damage", 3}}, serial); };
  // The enemy's row has an attack of 4 in slot 0, one of 6 in slot 2 and a heal of 8 in slot 3.
  // The hand of 6, 4 and 1 is chosen to break the first two in steps.
  Duel(Json::array({CardOf(6, {{"Heal", 1}}), CardOf(4, {{"Heal", 1}}), CardOf(1, {{"Heal", 1}})}), 100,
       {Row(attack(4, 9501), {}, attack(6, 9502), CardOf(8, {{"Heal", 4}}, 9503))});
  Call("BattleTutorial", "OpenNumber", Json::array({kBreakingPage}));
  // The strongest attack takes the least to break; a card that only heals is no attack.
  EXPECT_TRUE(Shows(Naming(6, "No. 9502")));
  const auto layForce = [&](int force, int slot) {
    // The hand is read again for every lay, because places in it shift once a card has left.
    const Json hand = Me().State()["hand"];
    const auto card = std::ranges::find_if(hand, [&](const Json& card) { return card["force"] == force; });
    ASSERT_NE(card, hand.end()) << hand.dump();
    Lay(static_cast<int>(card - hand.begin()), slot);
    Wait(0.1);
  };
  // 4 + 6 = 10 breaks the attack in slot 2, and the page turns to the one of 4 that is left.
  layForce(4, 2);
  EXPECT_TRUE(Shows(Naming(4, "No. 9501")));
  // A drop that doesn't break makes the attack stronger, and the page says what breaks it now.
  layForce(1, 0);
  EXPECT_TRUE(Shows(Naming(5, "No. 9501")));
  // The attack stands at 4 + 1 = 5 now, so 6 more makes 11 and breaks it. Only the healing card
  // remains, and the page names no card any more.
  layForce(6, 0);
  EXPECT_TRUE(Shows(NoneToName()));
  EXPECT_THAT(TextOf("BattleTutorial", "breakingNote"), testing::Not(testing::HasSubstr("No. ")));
}

TEST_P(LessonWords, WithoutACardThatBreaksTheAttackThePageSaysToComposeOneInASlotAndMoveIt) {
  const Json attack = Row({}, CardOf(4, {{"Damage", 3}}, 9501));
  // 6 + 4 = 10, so any card of this hand breaks the attack alone.
  Duel(Copies(8, CardOf(6, {{"Heal", 1}})), 100, {attack});
  Call("BattleTutorial", "OpenNumber", Json::array({kBreakingPage}));
  EXPECT_TRUE(Shows(Naming(4, "No. 9501")));
  Inspect("lesson-breaking-one-card-duel");

  // 3 + 4 = 7 falls short, but two threes composed make the 6 that is needed.
  Duel(Copies(8, CardOf(3, {{"Heal", 1}})), 100, {attack});
  Call("BattleTutorial", "OpenNumber", Json::array({kBreakingPage}));
  EXPECT_TRUE(Shows(ComposingFirst(4, "No. 9501")));
  Inspect("lesson-breaking-compose-first-duel");
  ComposeInASlotAndMoveOnto(1, 6, Naming(4, "No. 9501"));
  EXPECT_TRUE(Shows(NoneToName()));
}

TEST_F(FlowTest, RunningOutOfCardsLosesEvenAsTheEnemyFalls) {
  Launch({{"Tutorial", 2}, {"SpeedUp", 1}});
  // A deck of one card: laying it wins the duel and empties the deck in the same turn.
  Duel(Copies(1, CardOf(1, {{"Damage", 50}})), 10);
  // SpeedUp doubles the time scale in battle; the last line checks that the title is back at 1.
  EXPECT_EQ(Engine::Get().TimeScale(), 2);
  Lay(0, 0);
  // Index 0 is the player, who falls below zero although the card's 50 damage was dealt in the
  // same turn.
  EXPECT_EQ(PlayTurn()["nowHP"][0], -10);
  EXPECT_TRUE(Shows("OUT OF CARDS"));
  EXPECT_THAT(Events("analytics").dump(), testing::HasSubstr("\"special_defeat\":1"));
  Press("GoTitleScene");
  Wait(3);
  EXPECT_EQ(Engine::Get().SceneName(), "Title");
  EXPECT_EQ(Engine::Get().TimeScale(), 1);
}

TEST_F(FlowTest, NothingIsRecordedOrPaidAfterARetreat) {
  Start("Normal", 1);
  StrikeDown(1);
  Press("Button_All_Decide");
  // All saved data is compared with this copy, so anything that a pending step of the battle still
  // wrote after the retreat would show.
  const auto before = Prefs::All();
  Call("RetirePanel", "GoToTitle");
  Wait(2);
  // A second way out, asked for while the first is under way. It must leave no NextWindow behind
  // for the title scene.
  Call("GameOver", "GoTitleShop");
  // This makes 2.9 seconds since the retreat, and the 0.2 below takes it past 3, when the title
  // has to be up.
  Wait(0.9);
  EXPECT_EQ(Prefs::All(), before);
  Wait(0.2);
  ASSERT_EQ(Engine::Get().SceneName(), "Title");
  EXPECT_FALSE(Prefs::HasKey("NextWindow"));
  Start("Normal", 1);
  Wait(4);
  EXPECT_EQ(Engine::Get().SceneName(), "Battle") << "no second return is under way";
}

TEST_F(FlowTest, AWaveWonAsThePlayerRetreatsDoesNotCount) {
  Duel(Copies(9, CardOf(1, {{"Damage", 50}})), 10);
  Lay(0, 0);
  // PressPlay starts the turn, and the retreat is pressed right behind it, before the win can be
  // recorded.
  Me().PressPlay();
  Press("OpenPanel");
  Press("GoToTitle");
  Wait(3);
  EXPECT_EQ(Prefs::GetInt(Data::Key_BattleWinCount), 0);
}

TEST_F(FlowTest, AWonWaveHealsAPrincessAndOnlyPayingModesOfferRewards) {
  const struct {
    int job;
    const char* type;
    bool offers;
  } cases[] = {{6, "Normal", true}, {0, "Normal", true}, {6, "Event", false}};
  for (const auto& [job, type, offers] : cases) {
    SCOPED_TRACE(std::to_string(job) + " in " + type);
    Launch({{"Tutorial", 2}, {"Player_Job", job}});
    Start(type, 0);
    const CharacterManager& fighters = *Find<CharacterManager>();
    // Takes 5 from the player first, as full health after the wave would otherwise prove nothing.
    Call("CharacterManager", "ChangeStatus_NowHP", Json::array({0, -5}));
    const int wins = Prefs::GetInt(Data::Key_BattleWinCount);
    StrikeDown(1);
    EXPECT_EQ(fighters.nowHP[0] == fighters.maxHP[0], job == 6);
    EXPECT_EQ(Find<Reward>()->IsChoosing(), offers);
    // A won wave counts in every one of these modes, also where no reward is offered.
    EXPECT_EQ(Prefs::GetInt(Data::Key_BattleWinCount), wins + 1);
  }
}

TEST_F(FlowTest, PaysTheChosenRewardsOnly) {
  Start("Normal", 1);
  StrikeDown(1);
  const std::vector<Card*> cards = Find<Reward>()->cardInstances;
  // Only the second offer becomes this purse and the others all become card 8, so gold and storage
  // tell which offers were paid.
  const CardDataSO purse{.effectList = {{CardEffect::Bonus_Gold, 30}, {CardEffect::Xmas_Token, 4}}};
  for (Card* card : cards) {
    card->ClearIconsAndEffects();
    card->SetInitialCardData(card == cards[1] ? purse : Definitions::Get().Card(8), 0);
  }
  const int gold = Data::instance->playerGold;
  EXPECT_FALSE(CanPress("Button_Decide"));
  // The second tap on the first card takes the choice back, and the tap on the third adds nothing
  // while the purse is chosen. So only the purse is paid, and no card 8 reaches the storage.
  for (const int index : {0, 0, 1, 2}) Tap(cards[index]->node);
  Press("Acquisition");
  // Called on top of the press, and still the purse is paid once: gold grows by 30, not 60.
  Call("Reward", "Button_Decide");
  EXPECT_EQ(Me().AwaitTurn()["nowProgress"], 0);
  Wait(1);
  EXPECT_EQ(Me().AwaitTurn()["nowProgress"], 1);
  EXPECT_EQ(Data::instance->playerGold, gold + 30);
  EXPECT_EQ(Data::instance->TokenCount(Token::Xmas), 4);
  EXPECT_EQ(PlayerDeckData::GetStorageCardNum(8), 0);

  StrikeDown(1);
  // Only offers whose controllerCharaID is 0 are counted, as these are the ones that taking
  // everything adds to the storage.
  const auto offered = std::ranges::count(Find<Reward>()->cardInstances, 0, &Card::controllerCharaID);
  const int stored = PlayerDeckData::GetTotalStorageCardCount();
  Press("Button_All_Decide");
  Wait(1);
  EXPECT_EQ(PlayerDeckData::GetTotalStorageCardCount(), stored + offered);
}

TEST_F(FlowTest, ALevelWithoutWavesIsClearedAtOnceAndTheMarkedXmasStagePaysItsBonus) {
  Launch({{"Tutorial", 2}, {"XmasBonus", 2}});
  // Stage 2 is the one marked by XmasBonus. The tokens are a running total, so 10 after its second
  // clear means that the bonus is paid once.
  for (const auto& [stageID, tokens] : {std::pair{1, 0}, {2, 10}, {2, 10}}) {
    Do({{"do", "start"}, {"type", "Xmas"}, {"stage", stageID}, {"level", "Easy"}});
    // The waves are removed from a copy, so the shared definition keeps its own for other tests.
    auto stage = std::make_shared<StageSO>(*Find<BattleManager>()->stageSO);
    stage->stageLevels.front().appearEnemyTables.clear();
    Find<BattleManager>()->Substitute(stage, {});
    Wait(1.2);
    EXPECT_THAT(Sounds(), Contains("Win"));
    EXPECT_EQ(Data::instance->TokenCount(Token::Xmas), tokens);
  }
}

TEST_F(FlowTest, AnEmptyRewardListOffersNoCardAndTheBattleGoesOn) {
  Start("Normal", 1);
  auto stage = std::make_shared<StageSO>(*Find<BattleManager>()->stageSO);
  auto& waves = stage->stageLevels.front().appearEnemyTables;
  EnemyStatusSO pauper = *waves.front().appearEnemys.front();
  // Offers can come from the enemy's own list as well as from the list of the stage type, so both
  // have to be emptied.
  pauper.bonusCardList.clear();
  // One wave of one enemy, held by pointer: pauper has to live until the battle is over.
  waves = {{{&pauper}}};
  Do({{"do", "start"}, {"type", "Normal"}, {"stage", 1}, {"level", "Easy"}});
  Find<BattleManager>()->Substitute(stage, Definitions::Get().playerInitialDeck);
  Me().AwaitTurn();
  auto& offers = const_cast<CardList&>(Definitions::Get().BonusCards(StageType::Normal));
  // This empties the list that the whole process shares, so it is put back as soon as the wave is
  // won.
  const CardList usual = std::exchange(offers, {});
  StrikeDown(1);
  offers = usual;
  EXPECT_TRUE(Find<Reward>()->IsChoosing());
  EXPECT_THAT(Find<Reward>()->cardInstances, testing::IsEmpty());
  EXPECT_EQ(Me().PlayBattle(), Player::Outcome::Victory);
}

TEST_F(FlowTest, WithoutAValidStageItReturnsHome) {
  Launch();
  Do({{"do", "start"}, {"type", "Normal"}, {"stage", 99}, {"level", "Easy"}});
  Wait(0.1);
  EXPECT_EQ(Engine::Get().SceneName(), "Title");
  EXPECT_EQ(Errors().size(), 1);
}

/// Visits the battle's screens once in each language.
using BattleTour = TourOf<BattleTest>;
IN_BOTH_LANGUAGES(BattleTour);

TEST_P(BattleTour, Lessons) {
  Launch();
  // Each lesson's pages over the board of its own battle, the one they speak of.
  for (const auto& [level, first, end] : {std::tuple{"Easy", 0, 5}, {"Normal", 5, 11}, {"Hard", 11, 0}}) {
    Start("Special", 0, level);
    // An end of 0 stands for the last page there is, so pages added to the final lesson are toured
    // too.
    const int last = end ? end : std::ssize(pilot->Field("BattleTutorial", "tutorialPrefabs"));
    for (int page = first; page < last; ++page) {
      Call("BattleTutorial", "OpenNumber", Json::array({page}));
      Inspect("lesson-" + std::to_string(page));
    }
  }
  Press("BattleTutorial.Close");
  Press("OpenPanel");
  Inspect("retreat");
  Press("GoToTitle");
  const NodeList tips = pilot->Field("TipsManager", "tipsPanels");
  // Either of the first two tips may be the one on show; the loop then brings up each in turn.
  EXPECT_TRUE(tips[0]->Shown() || tips[1]->Shown());
  for (int tip = 0; tip < std::ssize(tips); ++tip) {
    ShowOnly(tips, tip);
    Inspect("tip-" + std::to_string(tip));
  }
}

TEST_P(BattleTour, FromTheFirstTurnToVictoryAndDefeat) {
  Start("Normal", 1);
  Me().FillSlots();
  Inspect("battle-turn");
  while (!IsOpen("StageClear")) {
    StrikeDown(1);
    Wait(1);
    Tap(Find<Reward>()->cardInstances.front()->node);
    Inspect("battle-reward");
    Press("Button_All_Decide");
    // Leaves time for the notice of a boss to open before the next wave; after the last one
    // StageClear ends the loop instead.
    Wait(2.4);
    if (IsOpen("BossIncoming") && !IsOpen("StageClear")) Inspect("battle-boss");
    Me().AwaitTurn();
  }
  Inspect("battle-victory");

  Start("Event", 0);
  Inspect("battle-score");
  // Side 0 is the player, so this is the defeat.
  StrikeDown(0);
  Wait(1);
  Inspect("battle-defeat");
}

TEST_P(BattleTour, AFullCardInALargeHand) {
  Launch({{"Tutorial", 2}, {"Player_HandNum", 10}});
  const Json full = CardOf(
      1, {{"WeaponDmg", 4}, {"Poison", 2}, {"Heal", 3}, {"Kiai", 0}, {"Augment", 2}, {"Rush", 0}}, 3001);
  Json deck = Copies(14, full);
  for (int i = 0; i < 6; ++i) deck.push_back(CardOf(1, {{"Heal", 1}}, 2001));
  Duel(deck, 100);
  // Every card in the deck has force 1, so whichever six are drawn add up to 6 in the slot and
  // don't break.
  for (int i = 0; i < 6; ++i) Lay(0, 1);
  Me().Drag(Me().State()["hand"][0], Me().State()["trash"]);
  Call("FieldManager", "DrawCardsUntilNum", Json::array({10}));
  Me().AwaitTurn();
  // The pointer goes down and isn't released, so the card is still held when the screen is
  // inspected.
  Do({{"do", "pointer"}, {"action", "down"}, {"at", {274, 626}}});
  Wait(0.4);
  Inspect("battle-holding");
}

}  // namespace
}  // namespace vm
