/*
 * Runs the game through a Pilot and turns what the screen shows into test results. Launch sets up
 * the pilot on a folder that outlives it, the tapping helpers act through that pilot, and the
 * Expect checks walk the nodes of the screen. Events move from the pilot into `unasked`, which
 * also outlives it and hands them out by kind. That is why Quit collects them before it lets the
 * pilot go, and why TearDown can ask for errors once nothing runs.
 */
#include "support/GameTest.h"

#include <regex>

#include "engine/text/RichText.h"
#include "engine/widgets/ScrollView.h"
#include "game/define/Language.h"
#include "game/state/GameDataKeys.h"
#include "pilot/Screen.h"
#include "platform/Clock.h"
#include "platform/Format.h"

namespace vm {
namespace {

constexpr double kFade = 0.45;

/// Kana and ideographs: what every Japanese sentence has. The full-width punctuation of a few English texts
/// ("CLEAR：0/4") is theirs.
bool IsJapaneseLetter(char32_t code) {
  // The full-width colon is U+FF1A, below the half-width kana that start at U+FF66, so it doesn't
  // count.
  return (code >= 0x3040 && code <= 0x30ff) || (code >= 0x3400 && code <= 0x9fff) ||
         (code >= 0xff66 && code <= 0xff9f);
}

}  // namespace

IN_BOTH_LANGUAGES(Tour);

void GameTest::TearDown() {
  Quit();
  EXPECT_THAT(Errors(), testing::IsEmpty());
}

void GameTest::Quit() {
  if (!pilot) return;
  // Keys that a test laid over the save itself are exempt, even if the registry doesn't know them.
  for (const auto& [key, value] : Prefs::All()) {
    EXPECT_TRUE(givenKeys.contains(key) || GameDataKeys::IsKnown(key))
        << key << " is neither backed up nor local";
  }
  // Called for its side effect: it moves the pilot's last events to `unasked` before the pilot
  // goes.
  Events("");
  // The next launch goes on from the time that this run reached. The first 19 characters end at
  // the seconds, as in "2026-09-01T09:00:00".
  options.manualClock = Clock::LocalNow().Iso().substr(0, 19);
  pilot.reset();
}

void GameTest::Launch(const Json& prefs) {
  Quit();
  // Lives for this statement only: it leaves a new player's save behind and is gone before the
  // real pilot starts on the same folder.
  if (!prefs.empty() && !std::filesystem::exists(folder / "save.db")) Pilot firstRun(options);
  // Never cleared, because the keys stay in the save over later launches.
  for (const auto& entry : prefs.items()) givenKeys.insert(entry.key());
  pilot.emplace(options, prefs);
  Wait(0.3);
}

void GameTest::ReachHome(const Json& prefs) {
  Launch(prefs);
  Press("OnStartButtonClicked");
  DismissPrompts();
  // Drops the sounds made on the way, so that a test hears only its own.
  Sounds();
}

void GameTest::DismissPrompts() {
  constexpr std::pair<const char*, const char*> kPrompts[] = {
      {"AnnouncementRewardWindow", "Close"},
      {"StoryManager", "CloseStory"},
      {"Tutorial_Window", "CloseWindow"},
      {"DailyLoginBonus", "Close"},
  };
  for (const auto& [component, close] : kPrompts) {
    // Asked when its turn comes, so a window that opens as an earlier one closes is still caught.
    if (IsOpen(component)) Call(component, close);
  }
}

Json GameTest::Cleared(const std::vector<Milestone>& milestones) {
  std::string keys;
  for (const auto& [type, stage, level] : milestones)
    keys += (keys.empty() ? "" : ",") + Data::StageKey(stage, level, type);
  return {{"ClearStages", keys}};
}

Json GameTest::LateSave(const Json& more) {
  std::vector<Milestone> clears;
  for (const StageLevel level : {StageLevel::Easy, StageLevel::Normal, StageLevel::Hard}) {
    clears.push_back({StageType::Special, 0, level});
    // With the special stage that makes nine clears a level, 27 in all.
    for (int stage = 0; stage <= 7; ++stage) clears.push_back({StageType::Normal, stage, level});
  }
  Json save = Cleared(clears);
  save.update({{"Tutorial", 2}, {"Player_Gold", 124800}, {"Player_EXP", 860}, {"Player_Ticket", 70}});
  for (const char* seen : {"MainQest", "BonusDungeon", "EventOpen", "EventGuidance", "hasAdRemoval",
                           "reviewPrompt", "ForgeOpen", "2_7story", "KatanaSensei", "NightMareOpen",
                           "FirstMain", "FirstDeck", "FirstShop", "OpenSupport", "FirstOtakara", "JobDun"})
    save[seen] = 1;
  const std::string extraClears = more.value("ClearStages", "");
  const std::string allClears =
      save["ClearStages"].get<std::string>() + (extraClears.empty() ? "" : "," + extraClears);
  // This replaces the whole "ClearStages" string if `more` has one, so the joined list is built
  // before it and put back after it.
  save.update(more);
  save["ClearStages"] = allClears;
  return save;
}

void GameTest::Tap(Node& node) {
  for (Node* above = node.Parent(); above; above = above->Parent()) {
    auto* view = dynamic_cast<ScrollView*>(above);
    // Asked again at each ancestor: in nested lists an outer one scrolls only if the node still
    // can't be pressed.
    if (view && !Screen::PressPoint(node)) view->Reveal(node);
  }
  pilot->Tap(node);
  Wait(kFade);
  ExpectTextsToFit();
  ExpectOneLanguage();
}

void GameTest::Press(std::string_view callOrText) {
  // More than a check: it leaves a list scrolled to where the button was found, and the search
  // below relies on that.
  if (!CanPress(callOrText))
    throw std::runtime_error(Format("nothing pressable calls or shows {0}", callOrText));
  Tap(*pilot->FindButton(callOrText));
}

void GameTest::Slide(Vec2 from, Vec2 to, double rest) {
  const auto pointer = [this](const char* action, Vec2 at) {
    Do({{"do", "pointer"}, {"action", action}, {"at", {at.x, at.y}}});
  };
  pointer("down", from);
  for (const float t : {0.25f, 0.5f, 0.75f, 1.0f}) pointer("move", Mix(from, to, t));
  if (rest > 0) Wait(rest);
  pointer("up", to);
}

bool GameTest::CanPress(std::string_view callOrText) {
  if (pilot->FindButton(callOrText)) return true;
  for (Node* node : Screen::Nodes()) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (!view) continue;
    const float before = view->Distance(), step = view->Along(view->Size()) / 2;
    // Half a view at a time, and one step beyond the range so that the end is reached too: a range
    // of 250 in steps of 100 tries 0, 100, 200 and 300.
    for (float distance = 0; distance < view->Range() + step; distance += step) {
      view->ScrollTo(distance);
      if (pilot->FindButton(callOrText)) return true;
    }
    // Only a list without the button goes back to where it was.
    view->ScrollTo(before);
  }
  return false;
}

Json GameTest::Call(std::string_view component, std::string_view operation, const Json& arguments) {
  return pilot->Call(component, operation, arguments);
}

Json GameTest::Do(const Json& command) {
  Json answer = pilot->Do(command);
  // An answer without "ok" reads as null here and counts as a failure too.
  if (answer["ok"] != true)
    throw std::runtime_error(command.dump() + ": " + answer["error"].get<std::string>());
  return answer;
}

Node& GameTest::Field(std::string_view component, std::string_view name, size_t index) {
  return *pilot->Field(component, name).at(index);
}

std::string GameTest::TextOf(std::string_view component, std::string_view name, size_t index) {
  // Throws std::bad_cast if the field's node isn't a Text.
  return dynamic_cast<Text&>(Field(component, name, index)).GetText();
}

bool GameTest::IsOpen(std::string_view component) {
  const auto* found = Find<Component>(component);
  return found && found->node.Shown();
}

bool GameTest::Shows(std::string_view partOfText) {
  return std::ranges::any_of(Screen::Nodes(), [&](Node* node) {
    const auto* text = dynamic_cast<Text*>(node);
    return text && text->GetText().find(partOfText) != std::string::npos;
  });
}

void GameTest::ExpectTextsToFit() {
  for (Node* node : Screen::Nodes()) {
    auto* text = dynamic_cast<Text*>(node);
    if (text && text->Overflows())
      ADD_FAILURE() << Screen::PathOf(*text) << " overflows: " << text->GetText();
  }
}

void GameTest::ExpectOneLanguage() {
  // Names stand in both languages ("Noto Sans CJK, SQLite"); a sentence ends in a stop.
  static const std::regex kEnglishSentence("[A-Za-z']+[ ,-]+[A-Za-z']+[ ,-]+[A-Za-z']+[.!?]");
  for (Node* node : Screen::Nodes()) {
    const auto* text = dynamic_cast<Text*>(node);
    if (!text) continue;
    const std::string& shown = text->GetText();
    // The pattern needs three words and a stop: "Tap to start." matches, "Thank you!" doesn't. The
    // other way round, a single Japanese letter is enough.
    const bool wrong = IsJapanese() ? std::regex_search(shown, kEnglishSentence)
                                    : std::ranges::any_of(ReadRichText(shown), [](const Letter& letter) {
                                        return IsJapaneseLetter(letter.code);
                                      });
    if (wrong) ADD_FAILURE() << Screen::PathOf(*text) << " is in the other language: " << shown;
  }
}

void GameTest::ExpectScrollBarsBesideTheirItems(size_t lists) {
  size_t scrolling = 0;
  for (Node* node : Screen::Nodes()) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (!view || !view->Bar()) continue;
    ++scrolling;
    for (const float distance : {0.0f, view->Range()}) {
      view->ScrollTo(distance);
      // Read again after each scroll, and brought to the canvas, where the items' rectangles are
      // compared with it.
      const Rect bar = view->CanvasTransform().Apply(*view->Bar());
      for (const auto& item : view->GetChildren()) {
        const Rect overlap = item->CanvasRect().Intersection(bar);
        // Hidden items don't count, and an item that just touches the bar passes, as the overlap
        // then has no width or height.
        EXPECT_FALSE(item->Shown() && overlap.w > 0 && overlap.h > 0) << Screen::PathOf(*item);
      }
    }
  }
  // Without this count, a screen where no bar shows would pass unchecked.
  EXPECT_EQ(scrolling, lists);
}

void GameTest::Inspect(std::string_view name) {
  ExpectTextsToFit();
  ExpectOneLanguage();
  const char* shots = std::getenv("VELLUMARK_SHOTS");
  if (!shots) return;
  std::filesystem::create_directories(shots);
  pilot->Shot(std::filesystem::path(shots) / Format("{0}-{1}.png", name, options.language));
}

Json GameTest::Events(const char* kind) {
  const Json fresh = pilot ? pilot->TakeEvents() : Json::object();
  for (const auto& [each, list] : fresh.items()) {
    for (const Json& event : list) unasked[each].push_back(event);
  }
  // Leaves null behind, which push_back turns into an array again when the next event of that kind
  // comes. A kind that never came is null as well, and gives an empty array.
  Json asked = std::exchange(unasked[kind], nullptr);
  return asked.is_null() ? Json::array() : asked;
}

std::vector<std::string> GameTest::Sounds() { return Events("sounds"); }

std::vector<std::string> GameTest::Errors() {
  std::vector<std::string> errors;
  // Takes the whole log, so errors that a test has asked for no longer fail it in TearDown.
  for (const Json& line : Events("log")) {
    if (line["level"] == "error") errors.push_back(line["text"]);
  }
  return errors;
}

}  // namespace vm
