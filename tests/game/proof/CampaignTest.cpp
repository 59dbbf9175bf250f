/*
 * Plays the whole campaign from an empty save with an automatic player, to prove that what the
 * battles pay is enough to win it. The test lays out a road of battles; the fixture plays one,
 * then spends its pay on training, packs and the deck, in that order, so that a new job and new
 * cards count when the deck is chosen. All steps act on one running game and read its state from
 * Data::instance and PlayerDeckData.
 */
#include "engine/widgets/ScrollView.h"
#include "game/cards/DeckEditWindow.h"
#include "game/cards/ShoppingWindow.h"
#include "game/cards/TrainingWindow.h"
#include "game/define/Definitions.h"
#include "game/define/StageFamily.h"
#include "pilot/Screen.h"
#include "support/Forecast.h"
#include "support/GameTest.h"
#include "support/ReferencePlayer.h"

namespace vm {
namespace {

constexpr int kDeckSize = 32, kMostBattles = 150;

/// A player who starts from nothing, and between battles trains, opens gold packs and improves the deck.
class CampaignTest : public GameTest {
 protected:
  // Counts losses and replays too, so that battles measures the whole effort. The expectation on
  // IsStageOpen holds the road to the game's own order of unlocking.
  bool Wins(const Milestone& battle) {
    ++battles;
    const std::string_view dialog = FamilyOf(battle.type).dialog;
    EXPECT_TRUE(
        Data::Stages(battle.type)[battle.stage].GetStageLevel(battle.level)->IsStageOpen(*Data::instance));
    Call(dialog, "SetStageData", {battle.stage});
    Call(dialog, "SetStageMode", {static_cast<int>(battle.level)});
    Call(dialog, "StageStartButton", {false});
    const bool won = ReferencePlayer(*pilot).PlayBattle() == Player::Outcome::Victory;
    Wait(1);
    Call("TitleManager", "ToggleCloseStory");
    DismissPrompts();
    return won;
  }

  void Train() {
    using Mode = TrainingItem::TrainingMode;
    Call("TrainingWindow", "OpenWindow");
    // The row is looked up anew for each purchase, since the last one used up experience. The loop
    // ends when no active row of the wanted kinds has a price within playerEXP.
    while (TrainingItem* item = Affordable([](const TrainingItem& row) {
             return row.trainingMode == Mode::MaxHP_UP ||
                    (row.trainingMode == Mode::UnlockJob && row.jobType == JobType::Fighter);
           })) {
      item->ObtainButton();
      pilot->Frame();
    }
    Call("TrainingWindow", "CloseWindow");
    // Runs only while no job is worn, so later rounds of training leave the job as it is.
    if (Data::instance->playerJob == JobType::None && Data::instance->jobUnlocks[1])
      Call("TitleManager", "JobChangeButton_Next");
  }

  void OpenPacks() {
    Call("ShoppingWindow", "OpenWindow");
    ShoppingItem& goldPack = *Find<ShoppingWindow>()->shoppingItems.back();
    while (Data::instance->playerGold >= goldPack.price) {
      const int gold = Data::instance->playerGold;
      goldPack.ObtainButton();
      Wait(5);
      // Without a fall in gold the loop would not end. The assertion returns from this method
      // only, so the test wraps the call in ASSERT_NO_FATAL_FAILURE.
      ASSERT_LT(Data::instance->playerGold, gold);
      Call("OpenPackEffect", "ClosePanel");
    }
    Call("ShoppingWindow", "CloseWindow");
  }

  void ImproveDeck() {
    Call("DeckEditWindow", "OpenWindow");
    // Worth is read for the job now worn, so the same card can rank differently after Train has
    // changed the job.
    const auto worth = [](int serial) {
      const CardDataSO& card = Definitions::Get().Card(serial);
      return Face::Read(card.effectList, card.force, Card::CharaID_Player, Data::instance->playerJob).Worth();
    };
    std::vector<int> wanted = PlayerDeckData::deckCardList();
    for (const auto& [serial, copies] : PlayerDeckData::storageCardList())
      wanted.insert(wanted.end(), copies, serial);
    // Best first. The sort is stable and the deck's own cards were listed first, so among equals a
    // card already in the deck stays and needs no move.
    std::ranges::stable_sort(wanted, std::greater(), worth);
    // The minimum keeps a small collection from being padded with serial 0.
    wanted.resize(std::min<size_t>(wanted.size(), kDeckSize));
    std::multiset<int> spare(PlayerDeckData::deckCardList().begin(), PlayerDeckData::deckCardList().end());
    // Each extract takes one copy out of spare. With a deck of 4, 4, 9 and 4, 9, 16 wanted, the 4
    // and the 9 are found, 16 is moved in, and the 4 left in spare goes back to storage below.
    for (const int serial : wanted) {
      if (spare.extract(serial).empty()) Move(serial, false);
    }
    for (const int serial : spare) Move(serial, true);
    Call("DeckEditWindow", "CloseWindow");
  }

  int battles = 0;

 private:
  static TrainingItem* Affordable(bool (*wanted)(const TrainingItem&)) {
    for (Component* component : Engine::Get().Instances("TrainingItem")) {
      auto* row = static_cast<TrainingItem*>(component);
      if (row->node.Active() && wanted(*row) && row->price <= Data::instance->playerEXP) return row;
    }
    return nullptr;
  }

  // Null while no shown card has this serial on the wanted side, which Move takes as the sign to
  // scroll on.
  static Card* CardInView(int serial, bool inDeck) {
    for (Component* component : Engine::Get().Instances("Card")) {
      auto* card = static_cast<Card*>(component);
      if (card->node.Shown() && card->baseCardData && card->baseCardData->serialNum == serial &&
          card->isInDeckCard == inDeck)
        return card;
    }
    return nullptr;
  }

  /// Scrolls the editor's lists until the card shows, selects it and moves it across.
  void Move(int serial, bool fromDeck) {
    std::vector<ScrollView*> lists;
    Wait(0.1);
    for (Node* node : Screen::Nodes()) {
      if (auto* list = dynamic_cast<ScrollView*>(node)) lists.push_back(list);
    }
    // All lists scroll together in steps of 200, starting from 0, and the assertion gives up at
    // 20000 with the serial in its message.
    for (float distance = 0; !CardInView(serial, fromDeck); distance += 200) {
      ASSERT_LT(distance, 20000) << serial;
      for (ScrollView* list : lists) list->ScrollTo(distance);
    }
    Find<DeckEditWindow>()->SelectCard(*CardInView(serial, fromDeck));
    Call("DeckEditWindow", fromDeck ? "Button_BackToStorage" : "Button_IntoDeck");
  }
};

TEST_F(CampaignTest, IsWonFromAnEmptySaveWithWhatItPays) {
  ReachHome();
  std::vector<Milestone> road;
  for (const StageLevel level : {StageLevel::Easy, StageLevel::Normal, StageLevel::Hard}) {
    // Puts the three special battles in front, Easy, Normal, Hard, followed by stages 1 to 7 on
    // each level in turn: 3 + 21 = 24 battles.
    road.insert(road.begin() + static_cast<int>(level), {StageType::Special, 0, level});
    for (int stage = 1; stage <= 7; ++stage) road.push_back({StageType::Normal, stage, level});
  }
  // A win alone moves the road forward. After a loss the stage before is played again, the
  // earnings are spent, and the same battle is tried once more; a lost first battle is simply
  // repeated.
  for (size_t next = 0; next < road.size();) {
    const Milestone& battle = road[next];
    ASSERT_LT(battles, kMostBattles) << "stuck at " << battle.stage << " " << NameOf(battle.level);
    if (Wins(battle)) {
      ++next;
    } else if (next > 0) {
      Wins(road[next - 1]);  // Back one stage, for its gold.
    }
    if (!kLessonsDone.Cleared()) continue;
    Train();
    ASSERT_NO_FATAL_FAILURE(OpenPacks());
    ASSERT_NO_FATAL_FAILURE(ImproveDeck());
  }
  EXPECT_TRUE(kCampaignDone.Cleared());
}

}  // namespace
}  // namespace vm
