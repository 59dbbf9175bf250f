/*
 * Holds the named story pages as data and binds every row to StoryManager as an operation. There
 * are three kinds of row: single pages, tales that follow cleared stages, and tales that follow a
 * count of exchanges. Each kind has its own Open, which decides what is due and passes page
 * numbers to DisplayPrefabAtIndex. What has been seen is remembered in Prefs under flag keys, so a
 * renamed flag shows its page again to players who have already seen it. Extra effects, such as
 * gifts and unlocks, hang on the same flags and so happen once.
 */
#include <optional>

#include "engine/scene/Catalogue.h"
#include "game/home/story/StoryManager.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/state/Milestone.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

using enum StageType;
constexpr StageLevel Easy = StageLevel::Easy;

/// Shows a page only while `flag` is absent, and sets the flag.
bool ShowOnce(StoryManager& story, std::string_view flag, int page) {
  // The presence of the key counts, not its value: a flag stored as 0 still hides the page.
  if (Prefs::HasKey(flag)) return false;
  story.DisplayPrefabAtIndex(page);
  Prefs::SetInt(flag, 1);
  // True means the page was displayed by this call. Callers use that to run a gift or an unlock a
  // single time.
  return true;
}

/// A page with a name. Without a flag it shows on every call.
struct Opener {
  std::string_view name;
  int page;
  std::string_view flag;
  // Plain function pointers keep the rows constexpr, so the lambdas in the table can't capture
  // anything.
  bool (*when)() = nullptr;
  void (*also)() = nullptr;

  void Open(StoryManager& story) const {
    // The condition comes before the flag, so a call made too early leaves the flag unset and the
    // page can still show later. FirstEvent, for instance, does nothing until kEventsOpen is
    // cleared, and the next call then shows 383 and sets its flag.
    if (when && !when()) return;
    if (flag.empty()) {
      story.DisplayPrefabAtIndex(page);
    } else if (!ShowOnce(story, flag, page)) {
      // A page already seen also skips the extra effect below. Without this return, CheckBlack
      // would give its weapon and tokens on each call.
      return;
    }
    if (also) also();
  }
};

bool CampaignDone() { return kCampaignDone.Cleared(); }

// Belongs to CheckBlack. Its flag is set before this runs, so a second call can't pay again.
void GiveFirstWeapon() {
  PlayerDeckData::ChangeStorageCardNum(450, 1);
  Data::instance->ChangePlayerIronToken(5);
}

// Names and flags are separate sets, though some words appear in both: the opener Cook3 shows page
// 115, while the flag Cook3 guards page 122 in the tower's chain. Two names may also share a page.
// CookFirst shows 64 once, and StoryTower shows the same page on each call.
constexpr Opener kOpeners[] = {
    {"FirstGacha", 379, "Anniversarygacha"},
    {"FirstBeginner", 389, "FirstBeginner", nullptr, [] { Data::instance->SendBiggerStart(); }},
    {"FirstEvent", 383, "EventOpen", [] { return kEventsOpen.Cleared(); }},
    {"EventOpen", 384, "EventGuidance"},
    {"FirstMain", 380, "FirstMain", [] { return kLessonsDone.Cleared(); }},
    {"FirstDeck", 381, "FirstDeck"},
    {"FirstShop", 421, "FirstShop"},
    {"ShowEventStory", 0, "EventFirst", CampaignDone},
    {"CheckHanabi", 129, "HanabiFirst"},
    {"CheckOmochiFirst", 477, "OmochiFirst"},
    {"CheckBlack", 442, "BlackFirst", nullptr, GiveFirstWeapon},
    {"ShowFirstStar", 489, "StarStory1", nullptr, [] { PlayerDeckData::ChangeStorageCardNum(2615, 1); }},
    {"CheckSeaStory", 144, "Sea1", CampaignDone},
    {"CheckHalloweenStory", 174, "Halloween1Story", CampaignDone},
    {"CheckXmasStory", 204, "FirstXmas", CampaignDone},
    {"CheckOtakaraStory", 412, "FirstOtakara", CampaignDone},
    {"CheckXmasJ_Story", 447, "XmasJ00", CampaignDone},
    {"CheckHebiYearStory", 234, "FirstHebiYear", CampaignDone},
    {"CheckTohoStory", 326, "Toho0", CampaignDone},
    {"CheckJobStory", 318, "JobDun"},
    {"CookFirst", 64, "CookUnlock", CampaignDone, [] { Data::instance->CookUnlock(); }},
    {"SupportMessage", 141, "OpenSupport"},

    {"CheckEvent", 11, "", [] { return !CampaignDone(); }},
    {"CheckNightMare", 325, "", [] { return !kNightmareDone.Cleared(); }},
    {"BGCook", 142, "", [] { return !Prefs::HasKey("BG002"); }},
    {"BGSea", 203, "", [] { return !Prefs::HasKey("BGSea001"); }},
    {"XMessage", 172, "", nullptr, [] { Prefs::SetInt("XFirstOpen", 1); }},
    {"JobHowTo", 324, "", nullptr, [] { PlaySE(SEName::DecideA); }},
    {"BorisShop", 233, "", nullptr, [] { PlaySE(SEName::CardLevelUp); }},

    {"InfoGacha", 379},
    {"ShopInfo", 422},
    {"Begi00", 392},
    {"Begi01", 396},
    {"Begi02", 400},
    {"Begi03", 404},
    {"CommingSoon", 475},
    {"OpenEX", 528},
    {"NoADbox", 423},
    {"ADboxList", 424},
    {"NoGoldDungeon", 420},
    {"NoOpenGold", 487},
    {"HowToOtakara", 419},
    {"CardLevelUp", 9},
    {"HowtoEvent", 10},
    {"HowtoHanabi", 137},
    {"HowtoSeaSummer", 173},
    {"HowtoHalloween", 181},
    {"HowtoXmas", 211},
    {"HowtoHebi", 241},
    {"HowtoAnniv", 317},
    {"Story1_1", 12},
    {"Story1_3", 18},
    {"Story1_7", 24},
    {"Story2_1", 30},
    {"Story2_4", 36},
    {"Story2_7", 42},
    {"Story3_2", 48},
    {"Story3_4", 53},
    {"Story3_7", 59},
    {"StoryTower", 64},
    {"NStory1_1", 71},
    {"NStory1_7", 77},
    {"NStory2_1", 83},
    {"NStory2_7", 89},
    {"NStory3_1", 95},
    {"NStory3_7", 101},
    {"SecondStory1_1", 264},
    {"SecondStory1_2", 270},
    {"SecondStory1_3", 276},
    {"SecondStory1_7", 282},
    {"SecondStory2_1", 288},
    {"SecondStory2_2", 294},
    {"SecondStory2_4", 300},
    {"SecondStory2_5", 306},
    {"SecondStory2_6", 311},
    {"CookHowTo", 107},
    {"Cook3", 115},
    {"Cook4", 122},
    {"LockShop", 139},
    {"LockWepon", 486},
    {"Test", 129},
};

/// A tale that goes on as its stages are cleared. The two winter tales share two of their flags.
struct Chain {
  struct Step {
    std::string_view flag;
    // The stage that must be cleared before the page is due.
    Milestone after;
    int page;
  };
  std::string_view name;
  std::string reportedAs;
  std::vector<Step> steps;

  void Open(StoryManager& story) const {
    // The loop doesn't stop at the first page, so several steps can fall due together. With tower
    // stages 1 and 3 cleared and no flags set, it displays 108 and then 115. The next call
    // displays neither, and 122 waits for stage 5.
    for (const Step& step : steps) {
      if (step.after.Cleared()) ShowOnce(story, step.flag, step.page);
    }
    // Sent on each call with a name to report, also when no page was due.
    if (!reportedAs.empty()) Data::instance->SendStageClear(reportedAs, 0);
  }
};

// The shared winter flags mean that the tale told first silences the other's step: once
// ShowXmasStory has shown 219 under Xmas2Story, ShowXmasJ_Story passes over 454. Page numbers
// needn't rise along a tale, as 529 between 496 and 503 shows, so the order of the rows is what
// sets the order of telling.
const Chain kChains[] = {
    {"ShowTowerStory",
     "Cook",
     {{"Cook1", {Tower, 1, Easy}, 108}, {"Cook2", {Tower, 3, Easy}, 115}, {"Cook3", {Tower, 5, Easy}, 122}}},
    {"ShowSeaStory",
     "Sea",
     {{"Sea2", {SeaSummer, 1, Easy}, 151},
      {"Sea3", {SeaSummer, 3, Easy}, 158},
      {"Sea4", {SeaSummer, 4, Easy}, 165}}},
    {"ShowHalloweenStory",
     "Halloween",
     {{"HalloweenStory2", {Halloween, 1, Easy}, 182},
      {"Halloween3Story", {Halloween, 2, Easy}, 189},
      {"Halloween4Story", {Halloween, 3, Easy}, 196}}},
    {"ShowXmasStory",
     "Xmas",
     {{"XmasStory", {Xmas, 1, Easy}, 212},
      {"Xmas2Story", {Xmas, 2, Easy}, 219},
      {"Xmas3Story", {Xmas, 3, Easy}, 226}}},
    {"ShowXmasJ_Story",
     "Xmas",
     {{"Xmas2Story", {Xmas_J, 0, Easy}, 454},
      {"Xmas3Story", {Xmas_J, 1, Easy}, 461},
      {"Xmas4Story", {Xmas_J, 2, Easy}, 468}}},
    {"ShowHebiYearStory",
     "Hebi",
     {{"HebiYear", {HebiYear, 1, Easy}, 242},
      {"HebiYear2Story", {HebiYear, 2, Easy}, 249},
      {"HebiYear3Story", {HebiYear, 3, Easy}, 256}}},
    {"ShowStarStory",
     "StarStory",
     {{"StarStory2", {Star, 0, Easy}, 496},
      {"StarStory3", {Star, 1, Easy}, 529},
      {"StarStory4", {Star, 2, Easy}, 503},
      {"StarStory5", {Star, 4, Easy}, 509},
      {"StarStory6", {Star, 5, Easy}, 516}}},
    {"ShowSecondStory",
     "",
     {{"S1_1story", {Second, 0, Easy}, 264},
      {"S1_2story", {Second, 1, Easy}, 270},
      {"S1_3story", {Second, 2, Easy}, 276},
      {"S1_6story", {Second, 5, Easy}, 282},
      {"S2_1st", {Second, 0, StageLevel::Normal}, 288},
      {"S2_2st", {Second, 1, StageLevel::Normal}, 294},
      {"S2_4st", {Second, 3, StageLevel::Normal}, 300},
      {"S2_5st", {Second, 4, StageLevel::Normal}, 306},
      {"S2_6st", {Second, 5, StageLevel::Normal}, 311}}},
};

/// A tale that goes on with each exchange made, and ends by unlocking a feature.
struct WorkshopChain {
  std::string_view name;
  std::string family;
  // The Prefs key that holds the number of exchanges made.
  std::string_view counter;
  int firstPage;
  std::array<int, 5> pages;
  void (*unlock)();

  void Open(StoryManager& story) const {
    // The introduction doesn't depend on the counter, so it also comes first for a player who has
    // already made exchanges.
    ShowOnce(story, family + "First", firstPage);
    const int steps = static_cast<int>(pages.size());
    // The cap keeps the index inside `pages` when the counter runs past five, and a count of zero
    // or less shows nothing. A count of 3 covers steps 0 to 2, which for the robot are pages 362,
    // 364 and 367.
    for (int step = 0; step < std::min(Prefs::GetInt(counter), steps); ++step) {
      // ShowOnce has to stand on the left, because it must run for each step and not just the
      // last. The unlock follows the first showing of the fifth page, where step is 4.
      if (ShowOnce(story, NumberedKey(family + "0", step), pages[step]) && step == steps - 1) unlock();
    }
    Data::instance->SendStageClear(family, 0);
  }
};

void UnlockAutoPlay() { Prefs::SetInt("AutoUnlock", 1); }

// The forgeUnlock achievement looks for this same key, so renaming it here would leave that goal
// out of reach.
void UnlockForge() {
  Prefs::SetInt("ForgeUnlock", 1);
  Data::instance->SendForgeUnlock();
}

const WorkshopChain kWorkshopChains[] = {
    {"ShowRobotStory", "Robot", "Auto00", 353, {362, 364, 367, 371, 374}, UnlockAutoPlay},
    {"ShowForgeStory", "Forge", "Forge_", 425, {431, 434, 436, 438, 440}, UnlockForge},
};

}  // namespace

void StoryManager::AddOpeners(ComponentType& type) {
  const auto add = [&type](const auto& table) {
    // The operation keeps a reference to its row, not a copy. That holds because the tables have
    // static storage, and `add` takes each by reference. A table local to this function would
    // leave the operations dangling.
    for (const auto& row : table) type.Add(row.name, [&row](StoryManager& story) { row.Open(story); });
  };
  add(kOpeners);
  add(kChains);
  add(kWorkshopChains);
}

}  // namespace vm
