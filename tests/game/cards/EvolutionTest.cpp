/*
 * Checks what evolving a card takes and gives, and which skins the job panel offers. Saves list
 * the copies of cards in the deck and in storage by serial number; the panel is then worked by its
 * buttons, and the counts left over show what was charged. The job test shares the file but not
 * the evolution save.
 */
#include "support/GameTest.h"

namespace vm {
namespace {

using EvolutionTest = GameTest;

// Entries in cards replace those of the base save that have the same key.
Json EvolutionSave(const Json& cards) {
  Json save = {{"ClearStages", Data::StageKey(3, StageLevel::Normal, StageType::Second)}, {"Levelup", 1}};
  save.update(cards);
  return save;
}

// One copy of 2600 lies in the deck and one in storage. The deck's copy turns into 2601 in place
// and the stored one stays. The price takes 5 of the 6 copies of 1988, which the label announces
// as 6/5, and all 3 points.
TEST_F(EvolutionTest, ACardEvolvesWhereItLiesForExactlyItsPrice) {
  ReachHome(LateSave(EvolutionSave({{"DeckCards_2600", 1},
                                    {"StorageCards_2600", 1},
                                    {"StorageCards_251", 3},
                                    {"StorageCards_1988", 6},
                                    {"Player_EXP", 3}})));
  EXPECT_EQ(Prefs::GetInt("canLevelUp"), 2);
  Call("LevelUpManager", "OpenPanel");
  Tap(Field("LevelUpManager", "levelUpButton1"));
  EXPECT_EQ(TextOf("LevelUpManager", "secondMaterialTexts", 0), "6/5");
  Press("OnChangeLevelUpButtonPressed");
  Press("CloseResultPanel");
  EXPECT_THAT(PlayerDeckData::deckCardList(),
              testing::AllOf(testing::Contains(2601), testing::Not(testing::Contains(2600))));
  EXPECT_EQ(PlayerDeckData::GetStorageCardNum(2600), 1);
  EXPECT_EQ(PlayerDeckData::GetStorageCardNum(1988), 1);
  EXPECT_EQ(TextOf("StatusBar", "expText"), "0");
  EXPECT_EQ(Prefs::GetInt("Evolve_Count"), 1);
  EXPECT_TRUE(Field("LevelUpManager", "levelUpButton7").Shown() &&
              !Field("LevelUpManager", "levelUpButton1").Shown());
}

// 2610 is owned, but three of the four copies of 33 are in the deck and do not count as material.
// 2600 is not owned at all. Both attempts end in the dialog for missing items, and the 5 copies of
// 1988 are untouched.
TEST_F(EvolutionTest, NothingIsTakenWithoutTheCardOrWithMaterialsThatAreInADeck) {
  ReachHome(LateSave(EvolutionSave({{"StorageCards_2610", 1},
                                    {"StorageCards_33", 1},
                                    {"DeckCards_33", 3},
                                    {"StorageCards_1988", 5},
                                    {"StorageCards_251", 3}})));
  for (const int card : {2610, 2600}) {
    Call("LevelUpManager", "OpenDialogForCard", {card});
    Press("OnChangeLevelUpButtonPressed");
    Press("notEnoughDialogClose");
  }
  EXPECT_EQ(PlayerDeckData::GetStorageCardNum(1988), 5);
}

TEST_F(GameTest, AChosenSkinIsWornAndKeptAndALockedJobOffersNone) {
  ReachHome(LateSave());
  Press("OpenJobChangePanel");
  // The panel is a place on the screen rather than a fixed job: it shows job 0 when the skin is
  // tapped, and the next, locked job after JobChangeButton_Next.
  Node& panel = Field("TitleManager", "eachJobUIs", 1);
  Tap(panel.Child("SkinToggles[2]"));
  Inspect("jobs");
  EXPECT_FALSE(panel.Child("SkinToggles[4]").interactable);
  Press("JobChangeButton_Next");
  Inspect("jobs-locked");
  EXPECT_FALSE(panel.Child("SkinToggles[1]").interactable);
  EXPECT_EQ(dynamic_cast<Text&>(panel.Child("playerJobNameText")).GetText(), "Swordsman");
  EXPECT_EQ(dynamic_cast<Text&>(panel.Child("playerJobExplainText")).GetText(),
            "Additional +3 when dealing weapon damage");
  // Starting the game again makes the picture come from what was stored. Looking at the next job
  // has not changed the one that is worn.
  Launch();
  EXPECT_EQ(dynamic_cast<Image&>(Field("TitleManager", "heroImage")).Sprite(),
            Data::instance->jobSkinImages[0].SkinImages[2]);
}

TEST_P(Tour, Evolution) {
  ReachHome(LateSave(EvolutionSave({{"StorageCards_3300", 1},
                                    {"StorageCards_2601", 1},
                                    {"StorageCards_401", 5},
                                    {"StorageCards_1988", 6},
                                    {"FirstShop", 1}})));
  Press("ShopEntranceWindow.OpenWindow");
  // Each name is both the button to press and the end of the picture's name; std::string is needed
  // for the concatenation below.
  for (const std::string press :
       {"ChangeLevelUpButton", "OpenStoryPanel", "CloseStoryPanel", "ShowScrollView2"}) {
    Press(press);
    Inspect("evolution-" + press);
  }
  Tap(Field("LevelUpManager", "levelUpButton15"));
  Inspect("evolution-dialog");
  Press("OnChangeLevelUpButtonPressed");
  Inspect("evolution-result");
}

}  // namespace
}  // namespace vm
