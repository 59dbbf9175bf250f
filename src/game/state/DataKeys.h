/*
 * Gathers the names of stored values in one struct that `Data` inherits, so its methods use them
 * unqualified and helpers outside the class can write `Data::Key_Shop_BuyCount`. A constant is
 * either a whole key or the front of one, to be completed by a number or a stage key. The text is
 * what finds a value in an existing save, so after a change of string the old value is no longer
 * read.
 */
#pragma once

#include <string>
#include <string_view>

namespace vm {

/// The names of the keys that `Data` owns. The tokens' keys are a column of the token table.
struct DataKeys {
  static constexpr std::string_view Key_Init = "Init";
  static constexpr std::string_view Key_Player_Job = "Player_Job";
  // The job's number follows, as in "UnlockJob_0".
  static constexpr std::string_view Key_UnlockJob_ = "UnlockJob_";
  static constexpr std::string_view Key_Player_Gold = "Player_Gold";
  static constexpr std::string_view Key_Player_Stamina = "Player_Stamina";
  // Holds local time in the `Culture` form, unlike the ad and reward stamps below, which are UTC
  // in the `Iso` form.
  static constexpr std::string_view Key_StaminaRecoveryTime = "StaminaRecoveryTime";
  static constexpr std::string_view Key_Player_EXP = "Player_EXP";
  static constexpr std::string_view Key_Player_Ticket = "Player_Ticket";
  static constexpr std::string_view Key_Player_HandNum = "Player_HandNum";
  static constexpr std::string_view Key_Shop_BuyCount = "Shop_BuyCount";
  static constexpr std::string_view Key_Shop_AdCount = "Shop_AdCount";
  static constexpr std::string_view Key_Shop_TicketCount = "Shop_TicketCount";
  // The stored text isn't always the constant's name without its prefix, so look in a save for the
  // string.
  static constexpr std::string_view Key_CardBreakCount = "Battle_CardBreakCount";
  static constexpr std::string_view Key_BattleWinCount = "Battle_WinCount";
  static constexpr std::string_view Key_StorageCards = "StorageCards_";
  static constexpr std::string_view Key_DeckCards = "DeckCards_";
  static constexpr std::string_view Key_SecondDeckCards = "SecondDeckCards_";
  // The whole list of clears is one joined string, written anew after a clear or a removal.
  static constexpr std::string_view Key_ClearStages = "ClearStages";
  static constexpr std::string_view Key_NormalStage0ClearCount = "NormalStage0ClearCount";
  static constexpr std::string_view Key_RecordCardSale = "Record_CardSale";
  static constexpr std::string_view Key_RecordAdMovie = "Record_AdMovie";
  static constexpr std::string_view Key_InstallTimeStamp = "InstallTimeStamp";
  static constexpr std::string_view Key_Evolve_Count = "Evolve_Count";
  static constexpr std::string_view Key_PlayerHomeBG = "HomeBG";
  static constexpr std::string_view Key_Sound_Bgm_Volume = "Bgm_Volume";
  static constexpr std::string_view Key_Sound_Se_Volume = "Se_Volume";
  static constexpr std::string_view Key_Stamina_Recovery_Ad_Time = "Stamina_Recovery_Ad_Time";
  static constexpr std::string_view Key_Shop_Ad_Card_Pack_Time = "Shop_Ad_Card_Pack_Time";
  static constexpr std::string_view Key_Reward_Coin_Stage_Time = "Reward_Coin_Stage_Time";
  // Restarts at 1 after a wait, so it is no lifetime total. It has meaning only together with the
  // time stamp above.
  static constexpr std::string_view Key_Reward_Coin_Stage_Count = "Reward_Coin_Stage_Count";
  static constexpr std::string_view Key_Exchange_Card_Base = "Exchange_Card_";
  static constexpr std::string_view Key_Exchange_MaxHpUp_Count = "Exchange_MaxHp_Count";
  static constexpr std::string_view Key_Job_Skins = "Job_Skins";
  // A stage key follows here and in the turn prefix below, not a number.
  static constexpr std::string_view Key_Stage_High_Score = "Stage_High_Score_";
  static constexpr std::string_view Key_Stage_Clear_Turn = "Stage_Clear_Turn_";
  // Absent counts as 1, which means active. A 0 is stored once the bonus has been paid.
  static constexpr std::string_view Key_FirstTimeBonus = "FirstTimeBonusActive";
  static constexpr std::string_view Key_DailyImmediateQuestRemaining = "DailyImmediateQuestRemaining";
  // Holds a day stamp rather than an instant, and `Load` compares it as text with today's.
  static constexpr std::string_view Key_LastQuestResetDate = "LastQuestResetDate";
};

/// One key of a numbered family: "DeckCards_" and 7 give "DeckCards_7".
inline std::string NumberedKey(std::string_view prefix, int number) {
  // No separator is added, so the prefix must end with its own underscore.
  return std::string(prefix) + std::to_string(number);
}

}  // namespace vm
