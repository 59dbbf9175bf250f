/*
 * Decides from cleared milestones and Prefs keys which stories, tutorial panels and gifts the home
 * screen brings up. ToggleDialogFlags goes through the start rules, and ToggleCloseStory through
 * the close rules when a story is closed. A chapter's start rule leaves its key absent, and the
 * close rule with the same key writes it, so the chapter returns at each start until it is closed.
 * Event tales are handed to the story manager by name after the rules.
 */
#include <optional>

#include "game/home/TitleManager.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/state/Milestone.h"
#include "game/ui/StageList.h"
#include "game/ui/StatusBar.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

using enum StageType;
// The middle level is called Medium here because `using enum StageType` already brings in a
// Normal.
constexpr StageLevel Easy = StageLevel::Easy, Medium = StageLevel::Normal, Hard = StageLevel::Hard;
constexpr int kNone = -1;

/// Something the home screen does once the player has got far enough, for as long as `key` is absent.
struct Prompt {
  // Its presence in Prefs means done. A start rule and a close rule that share a key work as a
  // pair.
  std::string_view key;
  Milestone after;
  // Once this is cleared the prompt lapses, even if it was never shown.
  std::optional<Milestone> before;
  int page = kNone;
  int panel = kNone;  // Of the tutorial window.
  int card = kNone;
  bool repeats = false;  // Leaves its key to whatever closes it.
  // A plain function pointer, so the tables can be constexpr; a lambda fits only if it captures
  // nothing.
  void (*also)() = nullptr;

  // FirstBattle, for example, is due from the clear of Special 0 Easy until that of Special 0
  // Medium, provided its key is absent.
  bool Due() const { return !Prefs::HasKey(key) && after.Cleared() && !(before && before->Cleared()); }

  // The order is fixed: key, story page, extra action, tutorial panel, card. An extra action can
  // therefore clear the screen before the panel opens.
  void Show(StoryManager& story, Tutorial_Window& tutorial) const {
    // Written before the card is given, so the same rule can't give it twice.
    if (!repeats) Prefs::SetInt(key, 1);
    if (page != kNone) story.DisplayPrefabAtIndex(page);
    if (also) also();
    if (panel != kNone) tutorial.OpenPanel(panel);
    if (card == kNone) return;
    PlayerDeckData::ChangeStorageCardNum(card, 1);
    PlaySE(SEName::CardLevelUp);
  }
};

/// A chapter that shows at every start until it has been closed.
constexpr Prompt Chapter(std::string_view key, int page, Milestone after,
                         std::optional<Milestone> before = {}, void (*also)() = nullptr) {
  // Sets `repeats`, so a start never writes the key. A chapter added here needs a row with the
  // same key in kCloseRules, or closing it won't stop it from coming back.
  return {.key = key, .after = after, .before = before, .page = page, .repeats = true, .also = also};
}

void BeginSecondLesson() { Data::instance->SetTutorialProgress(4); }

void BeginLastLesson() {
  // Runs as the extra action of FirstGacha, so the stage list is closed before tutorial panel 10
  // opens.
  StageList::Of(Special).CloseWindow();
  Data::instance->LogFirstGachaEvent();
  Data::instance->SetTutorialProgress(3);
}

// The rule that calls this repeats, and no close rule has its key, so it runs at each start until
// EventOpen is written elsewhere.
void InviteToEvents() {
  Find<StoryManager>()->Tell("EventOpen");
  Data::instance->SendBiggerStart();
}

void ReportNormalClear() { Data::instance->SendNormalClear(); }
void OfferCardBox() { Find<DialogWindow>()->OpenWindowADBoxInfo(); }

// Rows are tried from top to bottom and every one that is due runs, so their order is the order in
// which prompts appear. The page of 2_4story is shown while Normal 4 Medium is cleared and Normal
// 5 Medium isn't.
constexpr Prompt kStartRules[] = {
    {.key = "FirstBattle",
     .after = {Special, 0, Easy},
     .before = {{Special, 0, Medium}},
     .panel = 4,
     .also = BeginSecondLesson},
    {.key = "FirstGacha",
     .after = {Special, 0, Medium},
     .before = kLessonsDone,
     .panel = 10,
     .also = BeginLastLesson},
    Chapter("MainQest", 12, kLessonsDone),
    Chapter("BonusDungeon", 18, kGoldStageOpen),
    {.key = "EventOpen", .after = kEventsOpen, .repeats = true, .also = InviteToEvents},
    {.key = "hasAdRemoval", .after = {Normal, 7, Easy}, .page = 24},
    {.key = "reviewPrompt", .after = {Normal, 1, Medium}, .page = 30},
    Chapter("2_4story", 36, {Normal, 4, Medium}, {{Normal, 5, Medium}}),
    Chapter("2_7story", 42, {Normal, 7, Medium}, {}, ReportNormalClear),
    Chapter("KatanaSensei", 48, {Normal, 2, Hard}),
    Chapter("3_4story", 53, {Normal, 4, Hard}, {{Normal, 5, Hard}}),
    Chapter("NightMareOpen", 59, kCampaignDone, {}, [] { Data::instance->LogEventOpen(); }),
    {.key = "ChallengeOpen", .after = kNightmareDone, .panel = 19},
    Chapter("N1_1story", 71, {NightMare, 0, Easy}, {{NightMare, 1, Easy}}),
    Chapter("N1_7story", 77, {NightMare, 6, Easy}, {{NightMare, 0, Medium}}),
    Chapter("N2_1story", 83, {NightMare, 0, Medium}, {{NightMare, 1, Medium}}),
    Chapter("N2_7story", 89, {NightMare, 6, Medium}, {{NightMare, 0, Hard}}),
    Chapter("N3_1story", 95, {NightMare, 0, Hard}, {{NightMare, 1, Hard}}),
    Chapter("N3_7story", 101, kNightmareDone, {{Challenge, 0, Hard}}),
};

// A row with only a key and milestones shows nothing and just marks its chapter as read. Closing
// 2_7story also opens tutorial panel 24 and adds one copy of card 354. ForgeOpen has no start
// rule, so its panel waits for the first story closed after Normal 1 Medium is cleared.
constexpr Prompt kCloseRules[] = {
    {.key = "MainQest", .after = kLessonsDone, .also = OfferCardBox},
    {.key = "BonusDungeon", .after = kGoldStageOpen, .panel = 15},
    {.key = "ForgeOpen", .after = {Normal, 1, Medium}, .panel = 35},
    {"2_4story", {Normal, 4, Medium}, {{Normal, 5, Medium}}},
    {.key = "2_7story", .after = {Normal, 7, Medium}, .panel = 24, .card = 354, .also = ReportNormalClear},
    {.key = "KatanaSensei", .after = {Normal, 2, Hard}, .panel = 16},
    {"3_4story", {Normal, 4, Hard}, {{Normal, 5, Hard}}},
    {.key = "NightMareOpen", .after = kCampaignDone, .panel = 17, .card = 355},
    {"N1_1story", {NightMare, 0, Easy}, {{NightMare, 1, Easy}}},
    {"N1_7story", {NightMare, 6, Easy}, {{NightMare, 1, Medium}}},
    {"N2_1story", {NightMare, 0, Medium}, {{NightMare, 1, Medium}}},
    {"N2_7story", {NightMare, 6, Medium}, {{NightMare, 1, Hard}}},
    {"N3_1story", {NightMare, 0, Hard}, {{NightMare, 1, Hard}}},
    {.key = "N3_7story", .after = kNightmareDone, .before = {{Challenge, 1, Hard}}, .panel = 19},
};

/// An event's tale, and the clear from which a start looks for its next chapter.
struct Tale {
  // The name that is passed to StoryManager::Tell.
  std::string_view chain;
  // When empty, the tale is told at every start without waiting for a clear.
  std::optional<Milestone> after;
  // When false, closing a story doesn't lead on to this tale, and only a start tells it.
  bool followsAClose = true;
};

constexpr Tale kTales[] = {
    {"ShowTowerStory", {{Tower, 1, Easy}}},
    {"ShowSeaStory", {{SeaSummer, 0, Easy}}},
    {"ShowHalloweenStory", {{Halloween, 0, Easy}}},
    {"ShowXmasStory", {{Xmas, 0, Easy}}},
    {"ShowHebiYearStory", {{HebiYear, 0, Easy}}},
    {.chain = "ShowSecondStory", .after = {{Second, 0, Easy}}, .followsAClose = false},
    {"ShowStarStory", {{Star, 0, Easy}}},
    {.chain = "ShowXmasJ_Story", .followsAClose = false},
};

}  // namespace

void TitleManager::ToggleDialogFlags() {
  Log::Info("ToggleDialogFlags Called");
  for (const Prompt& rule : kStartRules) {
    // There is no early exit, and Due is asked just before each rule runs, so a key written by an
    // earlier rule already counts.
    if (rule.Due()) rule.Show(*story_Panel, *tutorialWindow);
  }
  for (const Tale& tale : kTales) {
    if (!tale.after || tale.after->Cleared()) story_Panel->Tell(tale.chain);
  }
}

void TitleManager::ToggleCloseStory() {
  for (const Prompt& rule : kCloseRules) {
    if (!rule.Due()) continue;
    // The page closes before the rule shows its panel or gives its card.
    story_Panel->CloseStory();
    rule.Show(*story_Panel, *tutorialWindow);
  }
  // Closes the page even when no rule was due. It comes before the tales, so it can't close
  // anything that they put up.
  story_Panel->CloseStory();
  for (const Tale& tale : kTales) {
    if (tale.followsAClose) story_Panel->Tell(tale.chain);
  }
  // The page may have been the one that a badge pointed to, or the one that opens the forge.
  TogglePotti();
  CheckJob();
}

// Gives its gifts once, after Second 3 Medium has been cleared. The key Levelup stops any later
// call at the first check.
void TitleManager::FirstLevelup() {
  // Serial first, then copies: {1988, 5} adds five copies of card 1988.
  constexpr std::pair<int, int> kCards[] = {{2610, 1}, {33, 2}, {1988, 5}};
  if (Prefs::HasKey("Levelup") || !Milestone{Second, 3, Medium}.Cleared()) return;
  Open("ShopEntranceWindow");
  for (const auto& [serial, copies] : kCards) PlayerDeckData::ChangeStorageCardNum(serial, copies);
  Data::instance->ChangePlayerEXP(10);
  // Follows the change of experience, so that the bar shows the new amount.
  StatusBar::Instance().UpdateExpText();
  tutorialWindow->OpenWindowForIndex31();
  Prefs::SetInt("Levelup", 1);
}

}  // namespace vm
