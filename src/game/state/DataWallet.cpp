/*
 * Holds the player's currencies, job, exchanges, hit point bonuses and weapon progress, and writes
 * changes to the preference store. Gold, experience, tickets and the like live in fields of Data
 * and are saved at each change. Weapon levels, card exchanges and hit point bonuses have no field
 * here and are read from their keys on each call.
 */
#include <algorithm>

#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

constexpr int kBaseMaxHp = 40;
constexpr int kSpecialSkin = 4;

// Saves the new total, not the amount. There is no floor at zero: spending 50 from 30 leaves -20,
// so the caller checks the balance first.
void Change(int& field, std::string_view key, int amount) {
  field = SaturatingAdd(field, amount);
  Prefs::SaveInt(key, field);
}

int CountUp(std::string_view key) {
  Prefs::Flush();
  return Prefs::AddInt(key, 1);
}

bool IsInRing(int job) { return job >= 0 && job < kJobCount; }

// List 2, exchange 5 gives number 205. An exchange index has to stay below 100, or list 1,
// exchange 100 would share 200 with list 2, exchange 0.
std::string ExchangeKey(int listIndex, int exchangeIndex) {
  return NumberedKey(Data::Key_Exchange_Card_Base, Saturate(int64_t{listIndex} * 100 + exchangeIndex));
}

}  // namespace

void Data::ChangePlayerGold(int value) { Change(playerGold, Key_Player_Gold, value); }
void Data::ChangePlayerEXP(int value) { Change(playerEXP, Key_Player_EXP, value); }
void Data::ChangePlayerTicket(int value) { Change(playerTicket, Key_Player_Ticket, value); }
void Data::ChangePlayerHandNum(int value) { Change(playerHandNum, Key_Player_HandNum, value); }
void Data::ChangeEvolveCount(int value) { Change(evolveCount, Key_Evolve_Count, value); }

void Data::SetPlayerJob(int jobID) {
  playerJob = JobDataDefine::GetJobTypeByInt(jobID);
  Prefs::SaveInt(Key_Player_Job, jobID);
}

// Falls back to job 0, so the result can index a table of kJobCount entries.
int Data::PlayerJobIndex() const {
  const int job = static_cast<int>(playerJob);
  return IsInRing(job) ? job : 0;
}

const JobData& Data::PlayerJobData() const {
  return JobDataDefine::GetJobData(JobDataDefine::GetJobTypeByInt(PlayerJobIndex()));
}

void Data::UnlockJob(int jobTypeID) {
  // Has to come first, since the number indexes jobUnlocks below.
  if (!IsInRing(jobTypeID)) return Log::Error(Format("UnlockJob: there is no job {0} to unlock.", jobTypeID));
  jobUnlocks[jobTypeID] = true;
  Prefs::SaveInt(NumberedKey(Key_UnlockJob_, jobTypeID), 1);
}

void Data::CookUnlock() {
  const int cook = static_cast<int>(JobType::Cook);
  UnlockJob(cook);
  // UnlockJob leaves skins alone, so the job's first skin is unlocked separately.
  jobSkinData.UnlockSkin(cook, 0);
  Prefs::SetInt("CookUnlock", 1);
}

void Data::SpecialSkinUnlock() {
  // The key's presence counts, whatever its value.
  if (Prefs::HasKey("SpecialSkin")) jobSkinData.UnlockSkin(static_cast<int>(JobType::None), kSpecialSkin);
}

int Data::GetMaxHp() const {
  // Added in 64 bits before saturating: 40 with bonuses of 3 and 2 gives 45.
  return Saturate(int64_t{kBaseMaxHp} + GetBonusHpFromDailyBonus() + ExchangeMaxHpUpCount());
}
int Data::GetBonusHpFromDailyBonus() const { return Prefs::GetInt("DailyBonusHpAppliedCount"); }
int Data::ExchangeMaxHpUpCount() const { return Prefs::GetInt(Key_Exchange_MaxHpUp_Count); }
void Data::CountUpMaxHpUp() { CountUp(Key_Exchange_MaxHpUp_Count); }

bool Data::IsExchangedCard(int listIndex, int exchangeIndex) const {
  return Prefs::GetInt(ExchangeKey(listIndex, exchangeIndex)) == 1;
}

bool Data::ExchangeCard(int listIndex, int exchangeIndex) {
  // The mark written below makes a second call for the same pair return false.
  if (IsExchangedCard(listIndex, exchangeIndex)) return false;
  Prefs::SaveInt(ExchangeKey(listIndex, exchangeIndex), 1);
  return true;
}

void Data::CountUpCardBreak() { Log::Info(Format("カードブレイク回数: {0}", CountUp(Key_CardBreakCount))); }
void Data::CountUpCardSale() { CountUp(Key_RecordCardSale); }

void Data::UpdateMissionStageProgress(int newProgress) {
  missionStageProgress = newProgress;
  Prefs::SaveInt("MissionStageProgress", newProgress);
}

int Data::GetWeaponLevel(const std::string& weaponId) const {
  const int level = Prefs::GetInt(weaponId + "_Level", 1);
  // A stored level out of range reads as 1, whereas SetWeaponLevel clamps to the nearest bound.
  return level >= 1 && level <= MaxWeaponLevel ? level : 1;
}

void Data::SetWeaponLevel(const std::string& weaponId, int level) {
  Prefs::SaveInt(weaponId + "_Level", std::clamp(level, 1, MaxWeaponLevel));
}

int Data::GetWeaponMeter(const std::string& weaponId) const {
  return std::max(Prefs::GetInt(weaponId + "_Meter"), 0);
}
void Data::SetWeaponMeter(const std::string& weaponId, int meter) {
  Prefs::SaveInt(weaponId + "_Meter", std::max(meter, 0));
}

}  // namespace vm
