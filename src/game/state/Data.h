#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/define/CardPackSO.h"
#include "game/state/AnalyticsEvents.h"
#include "game/state/ClearList.h"
#include "game/state/DataKeys.h"
#include "game/state/JobSkinData.h"
#include "game/state/PlayerDeckData.h"
#include "game/state/StageSelection.h"
#include "game/state/TokenPurse.h"
#include "platform/DateTime.h"

namespace vm {

/// The notices that `Data` asks for when it starts a wait.
class Reminders {
 public:
  virtual void SetGachaAdNotification(int seconds) = 0;
  virtual void SetRewardStageNotification(int seconds) = 0;

 protected:
  ~Reminders() = default;
};

/// The player's progress, for the whole run. Read the fields freely; the operations change and save them.
/// No operation checks a balance, and every counter stops at the 32-bit limits.
class Data final : public DataKeys,
                   public TokenPurse,
                   public StageSelection,
                   public StageProgress,
                   public AnalyticsEvents {
 public:
  static constexpr int DefaultStamina = 15;
  static constexpr int ExchangeMaxHpUpLimit = 10;
  static constexpr int DailyBonusMaxHpUpLimit = 2;
  static constexpr int IntervalStaminaRecovery = 600;
  static constexpr int IntervalSecAdStaminaRecovery = 10800;
  static constexpr int IntervalSecShopAdCardPack = 7200;
  static constexpr int IntervalSecGoldRewardStage = 21600;
  static constexpr int LimitPlayGoldRewardStage = 2;
  static constexpr int DailyImmediateQuestLimit = 3;
  static constexpr int DefaultBGNumber = 0;
  static constexpr int DefaultHandNum = 5;
  static constexpr int MaxWeaponLevel = 20;

  static inline Data* instance = nullptr;

  Data();
  ~Data();

  // Start-up and settings: Data.cpp.
  void InitialProcess();
  static int GetLanguageData();
  void AllGameDataInitialize();
  DateTime InstallTimeStamp() const { return GetSafeDateTimePref(Key_InstallTimeStamp); }
  int tutorialProgress() const;
  void SetTutorialProgress(int step);
  bool IsFirstTimeBonusActive() const;
  void SetFirstTimeBonusActive(bool active);
  float SoundBgmVolume() const;
  float SoundSeVolume() const;
  void SetSoundBgmVolume(float volume);
  void SetSoundSeVolume(float volume);

  // Wallet, jobs and records: DataWallet.cpp.
  void ChangePlayerGold(int value);
  void ChangePlayerEXP(int value);
  void ChangePlayerTicket(int value);
  void ChangePlayerHandNum(int value);
  void ChangeEvolveCount(int value);

  void SetPlayerJob(int jobID);
  /// `playerJob` as an index of `jobUnlocks` and `jobSkinImages`: 0 when it is outside the ring of jobs.
  int PlayerJobIndex() const;
  /// The row of the job that the home screen and the battle show: the starting job's, outside the ring.
  const JobData& PlayerJobData() const;
  void UnlockJob(int jobTypeID);
  void CookUnlock();
  void SpecialSkinUnlock();

  int GetMaxHp() const;
  int GetBonusHpFromDailyBonus() const;
  int ExchangeMaxHpUpCount() const;
  bool IsExchangeMaxHpLimit() const { return ExchangeMaxHpUpCount() >= ExchangeMaxHpUpLimit; }
  void CountUpMaxHpUp();
  bool IsExchangedCard(int listIndex, int exchangeIndex) const;
  /// False when that card was already taken.
  bool ExchangeCard(int listIndex, int exchangeIndex);

  void CountUpCardBreak();
  void CountUpCardSale();
  void UpdateMissionStageProgress(int newProgress);

  /// From 1 to `MaxWeaponLevel`, whatever is stored.
  int GetWeaponLevel(const std::string& weaponId) const;
  void SetWeaponLevel(const std::string& weaponId, int level);
  int GetWeaponMeter(const std::string& weaponId) const;
  void SetWeaponMeter(const std::string& weaponId, int meter);

  // Card packs: DataShop.cpp. A level is 1 to 10; "next" is the draws left to the next one, or -1 at the top.
  int GetShopLevel(CardPackType type) const;
  int GetNextShopLevel(CardPackType type) const;
  void ShopCountUp(CardPackType type);
  int GetShopBuyLevel() const { return GetShopLevel(CardPackType::Normal); }
  int GetShopAdLevel() const { return GetShopLevel(CardPackType::AD); }
  int GetShopTicketLevel() const { return GetShopLevel(CardPackType::Ticket); }
  int GetNextShopBuyLevel() const { return GetNextShopLevel(CardPackType::Normal); }
  int GetNextShopAdLevel() const { return GetNextShopLevel(CardPackType::AD); }
  int GetNextShopTicketLevel() const { return GetNextShopLevel(CardPackType::Ticket); }
  void ShopBuyCountUp() { ShopCountUp(CardPackType::Normal); }
  void ShopAdCountUp() { ShopCountUp(CardPackType::AD); }
  void ShopTicketCountUp() { ShopCountUp(CardPackType::Ticket); }

  bool HasCardBeenDrawn(int serialNum) const { return drawnCardHistory.contains(serialNum); }
  void RecordCardAsDrawn(int serialNum);
  void SaveDrawnCardHistory();
  void LoadDrawnCardHistory();

  // Clears and scores: DataStages.cpp.
  bool IsClearStage(int stageID, StageLevel stageLevel, StageType stageType) const override;
  StageLevel NowStageLevel() const override { return nowStageLevel; }
  /// Records a clear of the stage being played.
  void StageClear();
  int NormalStage0ClearCount() const;
  int StageHighScore(const std::string& stageKey) const;
  int StageClearTurn(const std::string& stageKey) const;
  // Each stores a value that isn't below the stored one for the stage being played, and says whether it did.
  bool SetStageHighScore(int score);
  bool SetStageClearTurn(int turn);
  void ResetTohoClears_AllLevels();
  void ResetBlackSmithClears_AllLevels();
  void ResetSecondNormalStageClears();

  // Waits and stamina: DataClocks.cpp. Instants are UTC, and the minimum when absent or unreadable.
  static DateTime GetSafeDateTimePref(std::string_view key);
  static void SetSafeDateTimePref(std::string_view key, DateTime value);

  int CountPlayRewardCoinStage() const;
  DateTime LastTimeRewardCoinStage() const { return GetSafeDateTimePref(Key_Reward_Coin_Stage_Time); }
  int RemainingRewardStage() const;
  bool IsOpenRewardStage() const { return RemainingRewardStage() > 0; }
  void PlayRewardStage();

  DateTime LastTimeShopAdCardPack() const { return GetSafeDateTimePref(Key_Shop_Ad_Card_Pack_Time); }
  bool IsOpenShopAdCardPack() const;
  void ShowShopAdCardPack();

  // Stamina is unlimited: nothing lacks it and nothing spends it.
  int GetMaxStamina() const { return DefaultStamina; }
  bool RequireStamina(int) const { return true; }
  bool UseStamina(int) const { return true; }
  bool IsMaxStamina() const { return true; }
  int GetStaminaRecoveryTime() const;
  void UpdateStamina();
  /// One beat of the refill timer.
  void StaminaUpdater();
  DateTime LastTimeStaminaRecoveryAd() const { return GetSafeDateTimePref(Key_Stamina_Recovery_Ad_Time); }
  bool CanStaminaRecoveryAd() const;
  void ShowStaminaRecoveryAd();

  // What starts again each day: DataDaily.cpp.
  void IncrementBattleWinCount();
  void IncrementDailyBlacksmithClearCount();
  void CountUpDailyStarClear();
  static void ForgetStarClears();
  void SaveBlacksmithAdSkipStatus();
  void LoadBlacksmithAdSkipStatus();
  void ResetDailyCounts();
  void ResetDailyQuestCount();
  // These two keep `dailyImmediateQuestRemaining` alone.
  void Save();
  void Load();

  PlayerDeckData playerDeckData;
  Reminders* reminders = nullptr;  // Set by the notification service while it lives.

  int playerGold = 0;
  int playerEXP = 0;  // Gems.
  int playerTicket = 0;
  int playerHandNum = 0;
  int playerStamina = 0;
  int shopBuyCount = 0;
  int shopAdCount = 0;
  int shopTicketCount = 0;
  int missionStageProgress = 0;
  int evolveCount = 0;
  int HomeBG = DefaultBGNumber;  // As stored, so it may name no background.
  std::set<int> drawnCardHistory;
  ClearList clearStages;
  bool isNewScore = false;

  JobType playerJob = JobType::None;  // As stored: index with `PlayerJobIndex`.
  std::array<bool, kJobCount> jobUnlocks{};
  JobSkinData jobSkinData;
  const std::vector<JobSkinImage>& jobSkinImages;

  int DailyClearCount = 0;            // Never saved.
  int DailyBlacksmithClearCount = 0;  // Never saved.
  std::array<bool, 4> DailyMissionClaimed{};
  bool DailyBlacksmithAdSkipUsed = false;
  int dailyImmediateQuestRemaining = 0;

 private:
  void WriteStartingValues();
  void LoadSavedValues();
  void LoadJobs();
  void UnlockStartingJobs();
  void RefillStamina(DateTime clock);
  void RemoveClears(StageType type, StageLevel firstLevel, StageLevel lastLevel);

  DateTime _lastRecoveryDateTime;  // Local. The minimum means that no refill is due.
};

}  // namespace vm
