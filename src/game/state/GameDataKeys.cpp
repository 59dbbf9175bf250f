/*
 * Turns compact word tables into lists of preference key names, and decides for a given key
 * whether it belongs in a backup. Fixed names pass through Expand, which writes out the numbered
 * ranges and keeps table order and repeats. Names with an open-ended part can't be listed, so
 * MatchesAny recognises them by their beginning or end. IsBackedUp combines both ways, while
 * IsLocalToDevice has a pattern list of its own.
 */
#include "game/state/GameDataKeys.h"

#include <algorithm>
#include <set>

#include "platform/Format.h"

namespace vm::GameDataKeys {
namespace {

// A table is a list of words. "Sea[1-4]" stands for Sea1 to Sea4, and "Forge[00-04]" keeps its two digits.

constexpr std::string_view kBasic = R"(
  SelectedDeck Deck1_Unlocked canLevelUp Levelup CardStorageUpgrade CardBreak CardRank2 SellCard_Count
  DrawnCardHistory SkillSkip SpeedUp OverDrive AutoPlay AutoUnlock Auto00 IsInitialized
  IsFirstTimeInitialized hasAdRemoval ATT reviewPrompt firstReview DebugFlag OpenSupport NextWindow
  ObtainedItems SkinPackInfo SpecialSkin ChallengeOpen NightMareOpen Player_Gold Player_EXP Player_Ticket
  Player_Stamina Player_MaxHP Player_HandNum Player_Job StaminaRecoveryTime Shop_BuyCount Shop_AdCount
  Shop_TicketCount Battle_WinCount Battle_CardBreakCount ClearStages Record_AdMovie Record_CardSale
  InstallTimeStamp MissionStageProgress Evolve_Count HomeBG Bgm_Volume Se_Volume Stamina_Recovery_Ad_Time
  Shop_Ad_Card_Pack_Time Reward_Coin_Stage_Time Reward_Coin_Stage_Count Exchange_MaxHp_Count Job_Skins
  player_TowerToken player_SwordToken player_ShamanToken player_NinjyaToken player_BeastToken
  player_HealerToken player_PrincessToken player_SeaSummerToken player_HalloweenToken player_XmasToken
  player_HebiYearToken playerAnniversaryToken playerTohoToken playerRobotToken playerBeginnerToken
  playerForgeToken playerXmas_JToken playerIronToken playerSPGachaToken playerSPTicket)";

// HowTo4 to HowTo7 stand here and HowTo1 to HowTo3 in kProgress, so a change to that series
// concerns both tables.
constexpr std::string_view kTutorial = R"(
  Tutorial BattleTutorialDone HowSummon HowTo[4-7] FirstBattle FirstDeck FirstGacha FirstShop FirstMain
  FirstBeginner FirstDayTicket BlackFirst ForgeFirst RobotFirst HanabiFirst EventFirst EventFirstCard
  EventGuidance EventOpen NinjyaInfo OpenPackResult)";

constexpr std::string_view kGacha = R"(
  Gacha LevelUpGacha BiggnerGacha Anniversarygacha BonusDrawCountToday LastBonusDrawDate TokenBuyCostIndex
  BeastTokenBuyCostIndex ForgeTokenBuyCostIndex HalloweenTokenBuyCostIndex HebiYearTokenBuyCostIndex
  RobotTokenBuyCostIndex SeaTokenBuyCostIndex XmasTokenBuyCostIndex HealerTokenBuyCostIndex)";

// MissionStageProgress and Battle_WinCount also stand in kBasic, so GetAllKeys returns them twice.
// RewardClaimed_6 continues the range 0 to 5 in kProgress.
constexpr std::string_view kMission = R"(
  LastDailyMissionResetDate LastClaimDate MissionStageProgress TodayRewardClaimed RewardClaimed_6
  Battle_WinCount DailyBonusHpAppliedCount DailyBlacksmithAdSkipUsed miss_3106)";

constexpr std::string_view kStage = R"(
  MainQest JobDun BonusDungeon ForgeOpen ForgeUnlock CookUnlock CookEventUnlock HalloweenEventUnlock
  HebiEventUnlock SeaEventUnlock XmasEventUnlock EventOpen KatanaSensei NinjyaInfo CardBreak ForgeCard[1-4]
  CookCard[1-8] Cook[1-3] Beginner[0-3] HowSummon Vellumark SupAnubis Healer[1-13] Beast[1-13] Forge[00-04]
  Robot[00-04] RobotCard[1-4] Sea[1-4] SeaCard[1-7] SeaBG002 XmasCard[1-7] XmasBonus XmasStory XmasJ00
  Xmas_JCard[1-3] Xmas2Story Xmas3Story Xmas4Story HalloweenCard[1-7] HalloweenBonus Halloween1Story
  HalloweenStory2 Halloween3Story Halloween4Story HebiYear HebiYearCard[5-7] HebiYearJackpotKey
  HebiYear2Story HebiYear3Story FirstHebiYear AnnivCard[1-4] HanabirdCard HanabiFirst HanabiFirstCard
  Hanabi3rdCard HanabiCardReset TohoGet TohoFirstCard Toho0 TreasureShop TreasureShopCounter LoginDay
  S1_1story S1_2story S1_3story S1_6story S2_1st S2_2st S2_4st S2_5st S2_6st N1_1story N1_7story N2_1story
  N2_7story N3_1story N3_7story 2_4story 2_7story 3_4story BG002 BGSea001 XFirstOpen NewsShop OverDrive
  ResetExchange FirstOtakara FirstXmas OmochiFirst)";

constexpr std::string_view kEventsAndMissions = R"(
  BattleWin_Mission CardBreakMission ForgeUnlockMission_Received LegendPackLevelMission_Received
  ShopTicketMissionReceived TowerExchange0Mission_Received TowerExchange3Mission_Received
  TowerExchange4Mission_Received TowerExchange6Mission_Received TowerStage7Mission_Received LastLoginDate
  FiveDayMissionProgress NowStage OpenPackReceived OpenPackResult RyumiEvent RewardCount
  NewYear2026RewardReceived SevenLogin_ClaimedToday SevenLogin_Day TodayGet TodayInfo TodayTicket
  TokenExchangeCount DeckIconUnlocked Notify_BlackSmith Notify_BonusStage Notify_GachaAd announcementKey)";

// Gives thirty names, UnlockJob_0 to UnlockJob_29. A name with the number 30 would not count as
// backed up until the range grows.
constexpr std::string_view kJobUnlocks = "UnlockJob_[0-29]";

// The upper ends are hard limits: StageReceived_299 is backed up and StageReceived_300 is not.
// Forge_ has no range and stands for itself.
constexpr std::string_view kDynamic = R"(
  AnnivExchangeCount_[0-9] BeastExchangeCount_[0-9] HealerExchangeCount_[0-9] Xmas_JExchangeCount_[0-9]
  ExchangeCount_[0-19] ForgeExchange_[0-9] HalloweenExchange_[0-9] HebiYearExchange_[0-9] RobotExchange_[0-9]
  SeaExchange_[0-9] XmasExchange_[0-9] DeckIcon_[0-4] Forge_ StageReceived_[0-299])";

// A new key that holds lasting progress or marks a one-time reward goes here.
constexpr std::string_view kProgress = R"(
  Init FirstTimeBonusActive NormalStage0ClearCount Deck0_Unlocked Deck2_Unlocked Deck3_Unlocked HowTo[1-3]
  playerStarToken playerStarToken2 StarEventUnlock StarStory[1-6] StarCard[1-12] StarSeqCard[1-5]
  StarExchange_[0-9] StarExchange2_[0-9] StarTokenBuyCostIndex
  Event2ndCard Event3rdCard Event4thCard Event5thCard Hanabi2ndCard Hanabi4thCard Hanabi5thCard BGetToken[1-9]
  RewardClaimed_[0-5] SevenLogin_LastClaimDate Mission_Stage_0_Easy Mission_Stage_0_Hard Mission_Stage_2_Hard
  SpecialCompensation_20260410 StarTokenCompensationReceived_20260824
  Healkakashi DamageKakashi Shinka_Count FossilChallenge_SS HanabiEvent_SS JobDun_Clear_Warrior
  JobDun_Clear_Knight JobDun_Clear_Healer JobDun_Clear_Berserker JobDun_Clear_Wizard JobDun_Clear_Rogue
  JobDun_Clear_Priest JobDun_Clear_Summoner Gachaシェア)";

// In the two lists below, "*" stands for any text.

constexpr std::string_view kContentFamilies[] = {
    "Stage_High_Score_*", "Stage_Clear_Turn_*",    "*_Level",        "*_Meter",     "Exchange_Card_*",
    "FirstFree_*",        "NewYearScore_Reward_*", "StorageCards_*", "DeckCards_*", "SecondDeckCards_*"};

// An entry without a star has to equal the whole key. IsBackedUp doesn't consult this list, so a
// name that also stands in a backup table would still be backed up; keep the two apart.
constexpr std::string_view kLocalToDevice[] = {"BS_Cooltime_*",
                                               "EventDungeon_LastPlayTime_*",
                                               "TQ_LastUsedTime",
                                               "TQ_Count",
                                               "TQ_Slot_*",
                                               "AnnouncementShown_*",
                                               "DailyMissionClaimed_*",
                                               "DailyImmediateQuestRemaining",
                                               "LastQuestResetDate",
                                               "DailyStarClearCount",
                                               "DailyStarReward1Given",
                                               "DailyStarReward2Given",
                                               "DailyStarShowRewardGetPanel",
                                               "DailyStarClearNewCountFlag"};

// The width of the first number sets the least number of digits: 00 to 04 gives 00, 01, 02, 03,
// 04, while 0 to 19 gives 0, 1 and so on up to 19.
void AppendRange(Keys& keys, const std::string& stem, const std::string& first, const std::string& last) {
  // The last number arrives with its closing bracket, as in "04]"; std::stoi stops at the bracket
  // and reads 4. Text that doesn't start with a number would throw.
  for (int number = std::stoi(first); number <= std::stoi(last); ++number) {
    std::string digits = std::to_string(number);
    if (digits.size() < first.size()) digits.insert(0, first.size() - digits.size(), '0');
    keys.push_back(stem + digits);
  }
}

// Handles tables in the order given and words in the order written, without removing repeats. A
// range has to end its word, since text after the closing bracket would be dropped.
Keys Expand(std::initializer_list<std::string_view> tables) {
  Keys keys;
  for (const std::string_view table : tables) {
    for (const std::string& word : Words(table)) {
      // "Sea[1-4]" splits into "Sea" and "1-4]", and the second part then into "1" and "4]". A
      // word without a bracket stays in one piece and is taken as it is.
      const Keys stemAndRange = Split(word, '[');
      if (stemAndRange.size() == 1) {
        keys.push_back(word);
        continue;
      }
      const Keys ends = Split(stemAndRange[1], '-');
      AppendRange(keys, stemAndRange[0], ends[0], ends[1]);
    }
  }
  return keys;
}

// A star works at one end of a pattern: "*_Level" tests the end of the key and "FirstFree_*" its
// beginning. A star in the middle would be compared as an ordinary character. The star may also
// stand for nothing, so "FirstFree_" itself matches.
bool MatchesAny(std::span<const std::string_view> patterns, std::string_view key) {
  return std::ranges::any_of(patterns, [key](std::string_view pattern) {
    if (pattern.starts_with('*')) return key.ends_with(pattern.substr(1));
    if (pattern.ends_with('*')) return key.starts_with(pattern.substr(0, pattern.size() - 1));
    return key == pattern;
  });
}

}  // namespace

Keys Basic() { return Expand({kBasic}); }
Keys Tutorial() { return Expand({kTutorial}); }
Keys Gacha() { return Expand({kGacha}); }
Keys Mission() { return Expand({kMission}); }
Keys Stage() { return Expand({kStage}); }
Keys EventsAndMissions() { return Expand({kEventsAndMissions}); }
Keys GetJobUnlockKeys() { return Expand({kJobUnlocks}); }
Keys GetDynamicKeys() { return Expand({kDynamic}); }

// A new table has to be added to this call, or IsBackedUp won't know its names. The names in
// kProgress are returned by this list and by none of the single-table functions above.
Keys GetAllKeys() {
  return Expand(
      {kBasic, kTutorial, kGacha, kMission, kStage, kEventsAndMissions, kJobUnlocks, kDynamic, kProgress});
}

// Serial 12 gives StorageCards_12, DeckCards_12 and SecondDeckCards_12, in that order. No check is
// made that such a card exists or that a serial appears once.
Keys GetCardDataKeys(std::span<const int> serials) {
  Keys keys;
  for (const int serial : serials) {
    for (const char* stem : {"StorageCards_", "DeckCards_", "SecondDeckCards_"}) {
      keys.push_back(stem + std::to_string(serial));
    }
  }
  return keys;
}

Keys GetAllKeysWithCards(std::span<const int> serials) {
  Keys keys = GetAllKeys();
  // The card families can recognise a key but not list the existing ones, so the caller supplies
  // the serials and their keys follow the fixed names.
  std::ranges::move(GetCardDataKeys(serials), std::back_inserter(keys));
  return keys;
}

bool IsInContentFamily(std::string_view key) { return MatchesAny(kContentFamilies, key); }
bool IsLocalToDevice(std::string_view key) { return MatchesAny(kLocalToDevice, key); }

bool IsBackedUp(std::string_view key) {
  // Built on the first call and kept from then on, as the tables are constant. The set drops
  // repeated names, and std::less<> lets it look up a string_view without making a string.
  static const auto named = [] {
    const Keys keys = GetAllKeys();
    return std::set<std::string, std::less<>>(keys.begin(), keys.end());
  }();
  return named.contains(key) || IsInContentFamily(key);
}

bool IsKnown(std::string_view key) { return IsBackedUp(key) || IsLocalToDevice(key); }

}  // namespace vm::GameDataKeys
