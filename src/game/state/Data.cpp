/*
 * Brings the player's record to life, either by writing starting values on a first run or by
 * reading stored ones back. `InitialProcess` seeds the random numbers, sets the language and
 * readies the decks, and then `AllGameDataInitialize` picks one of the two paths by the stored
 * mark. On both paths the fields become the working copy and `Prefs` the lasting one. The tutorial
 * step, the first-time bonus and the volumes have no field, so each call for them goes to `Prefs`.
 */
#include "game/state/Data.h"

#include "game/define/Definitions.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "platform/Random.h"

namespace vm {
namespace {

constexpr int kStartingGold = 600;
constexpr int kStartingTutorialStep = 5;
constexpr int kWelcomeStamina = 35;

// A device set to "fr" gets 35 here, and one set to "ja" gets the default of 15.
int FirstTimeStamina() {
  const std::set<std::string> welcomed = {"en", "fr", "de", "pt", "es"};
  return welcomed.contains(Device::Current().Language()) ? kWelcomeStamina : Data::DefaultStamina;
}

}  // namespace

Data::Data() : jobSkinImages(Definitions::Get().jobSkinImages) {
  // The first object keeps the role. A second one leaves `instance` as it is, and its destructor
  // then clears nothing.
  if (!instance) instance = this;
}

Data::~Data() {
  if (instance == this) instance = nullptr;
}

void Data::InitialProcess() {
  Random::Seed(Clock::LocalNow().Millisecond());
  nowLanguage() = GetLanguageData();
  // The decks are readied before either path below fills them, by `DataInitialize` on a first run
  // or `DataLoading` on a later one.
  playerDeckData.Init();
  AllGameDataInitialize();
}

int Data::GetLanguageData() { return Device::Current().Language() == "ja" ? kJapanese : kEnglish; }

void Data::AllGameDataInitialize() {
  // Only a save that was never begun, or whose mark is the number 0, starts anew: a mark of any other kind
  // (a restored record may hold one) still stands for progress, which a first run would overwrite.
  if (!Prefs::HasKey(Key_Init) || Prefs::GetInt(Key_Init, 1) == 0) {
    WriteStartingValues();
  } else {
    LoadSavedValues();
  }
}

void Data::WriteStartingValues() {
  UnlockStartingJobs();
  jobSkinData.Init();
  playerGold = kStartingGold;
  playerHandNum = DefaultHandNum;
  Prefs::SetInt(Key_Player_Gold, playerGold);
  Prefs::SetInt("DebugFlag", 0);
  SetTutorialProgress(kStartingTutorialStep);
  // The bonus pays once: an absent flag reads as 1, and 0 is stored here. Should the starting
  // values be written again, the stamina already stored is read back instead.
  if (IsFirstTimeBonusActive()) {
    Prefs::SetInt(Key_Player_Stamina, FirstTimeStamina());
    SetFirstTimeBonusActive(false);
  }
  playerStamina = Prefs::GetInt(Key_Player_Stamina, DefaultStamina);
  playerDeckData.DataInitialize();
  Prefs::SetInt(Key_PlayerHomeBG, DefaultBGNumber);
  SetSafeDateTimePref(Key_InstallTimeStamp, Clock::UtcNow());
  // All of this is one frame's transaction, so a save is never marked as begun without its gold and decks.
  Prefs::SaveInt(Key_Init, 1);
}

void Data::LoadSavedValues() {
  LoadJobs();
  playerGold = Prefs::GetInt(Key_Player_Gold);
  playerEXP = Prefs::GetInt(Key_Player_EXP);
  playerTicket = Prefs::GetInt(Key_Player_Ticket);
  missionStageProgress = Prefs::GetInt("MissionStageProgress");
  evolveCount = Prefs::GetInt(Key_Evolve_Count);
  playerHandNum = Prefs::GetInt(Key_Player_HandNum, DefaultHandNum);
  playerStamina = Prefs::GetInt(Key_Player_Stamina, DefaultStamina);
  shopBuyCount = Prefs::GetInt(Key_Shop_BuyCount);
  shopAdCount = Prefs::GetInt(Key_Shop_AdCount);
  shopTicketCount = Prefs::GetInt(Key_Shop_TicketCount);
  LoadDrawnCardHistory();
  // Text that can't be parsed gives the minimum, just as `UpdateStamina` leaves it, so a damaged
  // time starts no refill.
  _lastRecoveryDateTime =
      DateTime::ParseCulture(Prefs::GetString(Key_StaminaRecoveryTime)).value_or(DateTime{});
  clearStages = Prefs::HasKey(Key_ClearStages) ? ClearList(Prefs::GetString(Key_ClearStages)) : ClearList();
  playerDeckData.DataLoading();
  LoadTokens();
  HomeBG = Prefs::GetInt(Key_PlayerHomeBG, DefaultBGNumber);
  // Besides reading the quest count, this refills it when the stored reset day isn't today.
  Load();
}

void Data::LoadJobs() {
  playerJob = JobDataDefine::GetJobTypeByInt(Prefs::GetInt(Key_Player_Job));
  // Each slot is overwritten from storage, which may lock a starting job, so `UnlockStartingJobs`
  // has to follow the loop.
  for (int job = 0; job < kJobCount; ++job)
    jobUnlocks[job] = Prefs::GetInt(NumberedKey(Key_UnlockJob_, job)) != 0;
  UnlockStartingJobs();
  jobSkinData.Load();
  if (Prefs::GetInt("CookUnlock") == 1) CookUnlock();
  if (Prefs::GetInt("SpecialSkin") == 1) SpecialSkinUnlock();
}

void Data::UnlockStartingJobs() {
  for (const JobType job : {JobType::None, JobType::Ninjya, JobType::Princess})
    UnlockJob(static_cast<int>(job));
}

int Data::tutorialProgress() const { return Prefs::GetInt("Tutorial"); }
void Data::SetTutorialProgress(int step) { Prefs::SaveInt("Tutorial", step); }
bool Data::IsFirstTimeBonusActive() const { return Prefs::GetInt(Key_FirstTimeBonus, 1) == 1; }
void Data::SetFirstTimeBonusActive(bool active) { Prefs::SaveInt(Key_FirstTimeBonus, active ? 1 : 0); }

// A slider writes these at every step of a drag, so they wait for the next flush.
float Data::SoundBgmVolume() const { return Prefs::GetFloat(Key_Sound_Bgm_Volume, 1); }
float Data::SoundSeVolume() const { return Prefs::GetFloat(Key_Sound_Se_Volume, 1); }
void Data::SetSoundBgmVolume(float volume) { Prefs::SetFloat(Key_Sound_Bgm_Volume, volume); }
void Data::SetSoundSeVolume(float volume) { Prefs::SetFloat(Key_Sound_Se_Volume, volume); }

}  // namespace vm
