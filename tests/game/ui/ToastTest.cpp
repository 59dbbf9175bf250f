/*
 * Checks the short line of text that comes up when a press changes something out of sight or meets
 * a lock. The tests bring the game home on a prepared save, press their way to the moment and
 * compare the line with the text expected there. Most also check that the line covers no control
 * that could be pressed. One test runs a table of such moments, and a tour goes through some of
 * them in both languages.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/define/Definitions.h"
#include "game/define/JobDataDefine.h"
#include "game/services/ReviewManager.h"
#include "game/state/Milestone.h"
#include "game/ui/Toast.h"
#include "pilot/Screen.h"
#include "platform/Format.h"
#include "support/GameTest.h"

namespace vm {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ToastTest : public GameTest {
 protected:
  /// Down and up on the node, whether it takes the press or not, as a finger would.
  void Touch(Node& node) {
    // A row of a list may be scrolled out of view, where a touch at its position would miss it.
    // This helps only a node that is a direct child of the view.
    if (auto* view = dynamic_cast<ScrollView*>(node.Parent())) view->Reveal(node);
    Wait(0.1);
    const Vec2 at = node.Position();
    for (const char* action : {"down", "up"})
      Do({{"do", "pointer"}, {"action", action}, {"at", {at.x, at.y}}});
  }

  /// The controls that a player could press where the line lies.
  std::vector<std::string> ControlsUnderTheLine() {
    const Rect line = Field("Toast", "toastPlate").CanvasRect();
    std::vector<std::string> hidden;
    for (Node* node : Screen::Nodes()) {
      const Rect overlap = node->CanvasRect().Intersection(line);
      // Buttons without a point to press, such as those behind a window, don't count, nor does an
      // overlap of two units or less in width or height, which is a mere touch of edges.
      if (dynamic_cast<Button*>(node) && Screen::PressPoint(*node) && overlap.w > 2 && overlap.h > 2)
        hidden.push_back(Screen::PathOf(*node));
    }
    return hidden;
  }
};

using ToastTour = TourOf<ToastTest>;
// Only the TEST_P cases run once per language; those on ToastTest run once.
IN_BOTH_LANGUAGES(ToastTour);

// Needs the game's definitions, which is why the table below wraps its texts in functions.
std::string NameOf(int serial) { return Definitions::Get().Card(serial).Name(); }

TEST_F(ToastTest, APressThatChangesSomethingOutOfSightSaysSoAndTheLineFades) {
  options.manualClock = "2026-04-01T09:00:00";  // While both apologies still wait in the present box.
  const Milestone firstNight{StageType::NightMare, 0, StageLevel::Easy};
  // Filled in by a row's press and read by the same row's text, so it must outlive both functions.
  std::string boughtCard;
  const struct {
    const char* what;
    // Entries laid over the late save for this row.
    Json save;
    std::function<void()> press;
    std::function<std::string()> says;  // Once the game has its definitions.
  } kPresses[] = {
      // On one save, in this order.
      {"a card box kept", Json::object(),
       [this] {
         Press("DialogWindow.OpenWindowADBoxInfo");
         Press("OpenWindowFirstBox");
         Wait(3);
         Press("OnDecide");
       },
       [] { return "Your card box is waiting in Presents"; }},
      {"a card box claimed",
       {{"OpenPackResult", 3}},
       [this] {
         // Card 202 comes twice in this box, and the line names it once with ×2 instead of
         // repeating it.
         Press("RewardBoxIWindow.Open");
         Press("OnReceiveOpenPackButtonClicked");
       },
       [] { return Format("Added to your cards: {0}, {1} ×2, {2}", NameOf(2600), NameOf(202), NameOf(35)); }},
      {"a review with no store page",
       {{"firstReview", 1}},
       [this] {
         // With no page to open, the request fails and the game has to tell the player so.
         ReviewManager::Instance()->storePage.clear();
         Call("ReviewDialog", "CheckPointReview");
         Press("SwitchToNextPanel");
         Press("RequestReview");
         // The failure is also logged. Reading it here takes it off the list, so it doesn't count
         // against a later row.
         EXPECT_THAT(Errors(), ElementsAre("StoreNotFound"));
       },
       [] { return "no store page"; }},
      {"a locked chapter", Json::object(),
       [this] {
         Press("MenuWindow.OpenWindow");
         Press("OpenStoryPanel");
         // A locked button may refuse the press, so this is a plain touch at its place.
         Touch(Field("MenuWindow", "stageButtons", 9));
       },
       [firstNight] { return Format("Clear {0} to read this chapter", firstNight.Name()); }},
      {"the smithy's apology claimed",
       {{"ForgeUnlock", 1}},
       [this] {
         Press("RewardBoxIWindow.Open");
         Press("OnReceiveSpecialCompensation");
       },
       [] { return "Received: Tickets ×5, Iron ×2"; }},
      {"the observatory's apology claimed", Json::object(),
       [this] {
         Press("RewardBoxIWindow.Open");
         Press("OnReceiveStarTokenCompensation");
       },
       [] { return "Received: Star Crystal ×5"; }},
      {"a job learnt in training",
       {{"Player_EXP", 32}, {"Exchange_MaxHp_Count", 10}},
       [this] {
         Press("TrainingWindow.OpenWindow");
         DismissPrompts();
         Press("ObtainButton");  // The first job that the player hasn't got.
       },
       [] { return Format("New job: {0}", JobDataDefine::GetJobData(JobType::Fighter).Name()); }},
      {"a card bought in training",
       {{"Player_EXP", 32}},
       [this, &boughtCard] {
         Press("TrainingWindow.OpenWindow");
         DismissPrompts();
         // Switches the list first, so that the first ObtainButton belongs to a card and not to a
         // job as in the row above.
         Tap(Field("TrainingWindow", "_switchButtons", 0));
         // Read before the purchase, since the row may show something else after it.
         boughtCard = TextOf("TrainingItem", "nameText");  // The first row, whose button is pressed.
         EXPECT_FALSE(boughtCard.empty());
         Press("ObtainButton");
       },
       [&boughtCard] { return "Added to your cards: " + boughtCard; }},
      {"a locked event", Json::object(),
       [this] {
         Press("EventSelectWindow.CheckEvent");
         DismissPrompts();
         Touch(Field("EventSelectWindow", "lockIcons", 8));
       },
       [] {
         return Format("Clear {0} to open this", Milestone{StageType::SeaSummer, 5, StageLevel::Easy}.Name());
       }},
      {"a locked entry of a hub", Json::object(),
       [this] {
         Press("EXStageWindow.Open");
         DismissPrompts();
         Touch(Field("EXStageWindow", "challengeLock"));
       },
       [] { return Format("Clear {0} to open this", kNightmareDone.Name()); }},
      {"a lock",
       {{"CookEventUnlock", 1}},
       [this] {
         Press("EventSelectWindow.CheckEvent");
         Press("ShowPermanentPanel");
         Press("TowerStageSelectWindow.CheckOpen");
         DismissPrompts();
         // The stage ids count from 0, so the floor that the lock calls 4F is id 3 in the text
         // expected below.
         Press("Clear 4F");
       },
       [] {
         return Format("Clear {0} to open this", Milestone{StageType::Tower, 3, StageLevel::Easy}.Name());
       }},
  };
  for (const auto& [what, save, press, line] : kPresses) {
    SCOPED_TRACE(what);
    ReachHome(LateSave(save));
    press();
    // Asked for only after the press, because the row with the bought card learns its name during
    // it.
    const std::string says = line();
    EXPECT_TRUE(Shows(says)) << says;
    // Has to come before the wait, while the line is still up.
    EXPECT_THAT(ControlsUnderTheLine(), testing::IsEmpty());
    // Time for the line to fade in, stand and fade out again.
    Wait(Toast::ShownSeconds + 2 * Toast::FadeSeconds);
    EXPECT_FALSE(Shows(says));
  }
}

// OpenPackResult 0 gives other cards than the 3 used above. The marks between the names must be
// Japanese as well, not only the sentence.
TEST_F(ToastTest, ALineComesUpInTheGamesLanguage) {
  options.language = "ja";
  ReachHome(LateSave({{"OpenPackResult", 0}}));
  Press("RewardBoxIWindow.Open");
  Press("OnReceiveOpenPackButtonClicked");
  EXPECT_TRUE(Shows(Format("カードを手に入れました：{0}、{1}、{2}", NameOf(2600), NameOf(2), NameOf(51))));
}

TEST_F(ToastTest, ATapOnAStageOfTheStripShowsItAndALockedOneSaysWhatOpensIt) {
  ReachHome(LateSave());
  Press("DungeonWindow.CheckOpen");
  Tap(Field("DungeonWindow", "nightModeToggle"));
  Press("NightMareWindow.OpenWindow");
  const StageSO& locked = Data::Stages(StageType::NightMare).at(3);
  // Taken from the stage's own data, so the expected text follows whatever stage is required
  // there.
  const ClearStageData& needs = locked.GetStageLevel(StageLevel::Easy)->RequireClearStage;
  // Empties the list of sounds, so that the "Slide" found below comes from this tap.
  Sounds();
  // The tap goes to the parent of the picture. It must select the stage, locked or not, and also
  // say what opens it.
  Tap(*Field("NightMareWindow", "stageOrderImages", 3).Parent());
  EXPECT_EQ(TextOf("NightMareWindow", "stageNameText"), locked.Name());
  EXPECT_THAT(Sounds(), Contains("Slide"));
  EXPECT_TRUE(Shows(Format("Clear {0}", Milestone{needs.StageType, needs.StageId, needs.StageLevel}.Name())));
}

// Stops at four moments in one run of the game, each with a different line up, and has every one
// inspected in the language of the run. The box must be kept before it can be claimed from the
// presents.
TEST_P(ToastTour, Toasts) {
  const auto look = [this](const char* name) {
    Inspect(name);
    EXPECT_THAT(ControlsUnderTheLine(), testing::IsEmpty()) << name;
  };
  ReachHome(LateSave({{"firstReview", 1}}));
  Press("DialogWindow.OpenWindowADBoxInfo");
  Press("OpenWindowFirstBox");
  Wait(3);
  Press("OnDecide");
  look("toast-a-box-kept");
  Press("RewardBoxIWindow.Open");
  Press("OnReceiveOpenPackButtonClicked");
  look("toast-b-box-claimed");
  Press("RewardBoxIWindow.Close");

  ReviewManager::Instance()->storePage.clear();
  Call("ReviewDialog", "CheckPointReview");
  Press("SwitchToNextPanel");
  Press("RequestReview");
  look("toast-c-review");
  // Takes out the error left by the missing store page, which belongs to the review step alone.
  Errors();

  Press("MenuWindow.OpenWindow");
  Press("OpenStoryPanel");
  Touch(Field("MenuWindow", "stageButtons", 12));
  // Lets the line finish fading in, so that it is inspected at full strength.
  Wait(Toast::FadeSeconds);
  look("toast-d-chapter");
}

}  // namespace
}  // namespace vm
