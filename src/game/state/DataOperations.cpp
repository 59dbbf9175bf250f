/*
 * Makes the operations of the player's record callable by name through the catalogue. Lists of
 * method names are handed to `OnData`, which wraps each method in a function that ignores the
 * component it is given and acts on `Data::instance`. A call therefore runs from the name to the
 * wrapper and on to the one `Data`, looked up afresh each time. The deck list and the quest
 * functions go to component types of their own. A `Data` must exist before a wrapped operation or
 * the stamina timer runs, because neither tests the pointer.
 */
#include "game/state/DataOperations.h"

#include "engine/scene/Catalogue.h"
#include "game/state/Data.h"
#include "game/state/TimeQuestManager.h"

namespace vm {
namespace {

/// Runs the stamina timer for `Data`.
class DataStandIn : public Component {
  void Start() override {
    // Real time suits this timer because the refill is measured by the clock and not by game time.
    // With a beat each half second, a due refill is noticed soon after its moment.
    Every(0.5f, [] { Data::instance->StaminaUpdater(); }).RealTime();
  }
};

/// Adds operations that act on the run's one `Data`.
struct OnData {
  // `Part` is deduced instead of being fixed as `Data`, because a pointer to an inherited method
  // has the type of the base that declares it.
  template <class Result, class Part, class... Arguments>
  void Add(std::string_view name, Result (Part::*method)(Arguments...)) {
    Forward<Arguments...>(name, method);
  }
  // A const method has a different pointer type, so it needs an overload of its own. Both end in
  // the same `Forward`.
  template <class Result, class Part, class... Arguments>
  void Add(std::string_view name, Result (Part::*method)(Arguments...) const) {
    Forward<Arguments...>(name, method);
  }
  // Takes static functions such as `GetLanguageData`, which need no object and so go to the type
  // unwrapped.
  void Add(std::string_view name, auto* function) { type.Add(name, function); }

  // The caller names `Arguments` outright, since `method` is only `auto` here and the lambda must
  // repeat the method's exact parameter types.
  template <class... Arguments>
  void Forward(std::string_view name, auto method) {
    // The method pointer is captured by value, as the parameter is gone once this call returns.
    // `instance` is read when the lambda runs, so operations can be registered before a `Data`
    // exists.
    type.Add(name, [method](Component&, Arguments... arguments) {
      return (Data::instance->*method)(arguments...);
    });
  }

  // A reference, so that operations land in the type that the catalogue returned and not in a
  // copy.
  ComponentType& type;
};

// Lists methods that `Data` declares itself. A new one isn't offered by name until it is added
// here.
struct OfData {
  OPERATIONS(Component, GetLanguageData, AllGameDataInitialize, tutorialProgress, SetTutorialProgress,
             IsFirstTimeBonusActive, SetFirstTimeBonusActive, SoundBgmVolume, SoundSeVolume,
             SetSoundBgmVolume, SetSoundSeVolume, ChangePlayerGold, ChangePlayerEXP, ChangePlayerTicket,
             ChangePlayerHandNum, ChangeEvolveCount, SetPlayerJob, PlayerJobIndex, UnlockJob, CookUnlock,
             SpecialSkinUnlock, GetMaxHp, GetBonusHpFromDailyBonus, ExchangeMaxHpUpCount,
             IsExchangeMaxHpLimit, CountUpMaxHpUp, IsExchangedCard, ExchangeCard, CountUpCardBreak,
             CountUpCardSale, UpdateMissionStageProgress, GetWeaponLevel, SetWeaponLevel, GetWeaponMeter,
             SetWeaponMeter, GetShopLevel, GetNextShopLevel, ShopCountUp, GetShopBuyLevel, GetShopAdLevel,
             GetShopTicketLevel, GetNextShopBuyLevel, GetNextShopAdLevel, GetNextShopTicketLevel,
             ShopBuyCountUp, ShopAdCountUp, ShopTicketCountUp, HasCardBeenDrawn, RecordCardAsDrawn,
             SaveDrawnCardHistory, LoadDrawnCardHistory, IsClearStage, StageClear, NormalStage0ClearCount,
             StageHighScore, StageClearTurn, SetStageHighScore, SetStageClearTurn, ResetTohoClears_AllLevels,
             ResetBlackSmithClears_AllLevels, ResetSecondNormalStageClears, CountPlayRewardCoinStage,
             RemainingRewardStage, IsOpenRewardStage, PlayRewardStage, IsOpenShopAdCardPack,
             ShowShopAdCardPack, GetMaxStamina, RequireStamina, UseStamina, IsMaxStamina,
             GetStaminaRecoveryTime, UpdateStamina, StaminaUpdater, CanStaminaRecoveryAd,
             ShowStaminaRecoveryAd, IncrementBattleWinCount, IncrementDailyBlacksmithClearCount,
             CountUpDailyStarClear, SaveBlacksmithAdSkipStatus, LoadBlacksmithAdSkipStatus, ResetDailyCounts,
             ResetDailyQuestCount, Save, Load);
};

// Builds on `OfData`, so a single `ListOperations` call on this type covers both lists. The names
// added here belong to the classes that `Data` derives from.
struct OfDataAndItsParts {
  OPERATIONS(OfData, ChangePlayerTowerToken, ChangePlayerSwordToken, ChangePlayerShamanToken,
             ChangePlayerNinjyaToken, ChangePlayerBeastToken, ChangePlayerHealerToken,
             ChangePlayerPrincessToken, ChangePlayerSeaSummerToken, ChangePlayerHalloweenToken,
             ChangePlayerXmasToken, ChangePlayerHebiYearToken, ChangePlayerAnniversaryToken,
             ChangePlayerTohoToken, ChangePlayerRobotToken, ChangePlayerBeginnerToken, ChangePlayerForgeToken,
             ChangePlayerXmas_JToken, ChangePlayerIronToken, ChangePlayerSPGachaToken, ChangePlayerSPTicket,
             ChangePlayerStarToken, ChangePlayerStarToken2, StageKey, ResetAllStageIDs, SelectStage,
             CurrentStageKey, InitFirebase, LogForgeAd, LogEventOpen, LogFirstGachaEvent, LogSSREvent,
             SendCoinGacha, SendAdBox, SendOneMoreGacha, PushBanner, SendLegendGacha, SendBiggerStart,
             SendNormalClear, SendForgeUnlock, SendOpenShop, SendDailyTicketClaim, SendCoinGachaRetry,
             SendListCheck, SendGachaExchange, SendStageClear, SendBattleDefeat);
};

// `PlayerDeckData` is a member of `Data` and not a base, so its methods can't join the list above.
struct OfDecks {
  OPERATIONS(Component, SelectedDeckNumber, IsSecondDeckUnlocked, AddCard, RemoveCard, AddCardToDeck,
             AddCardToSecondDeck, RemoveCardFromDeck, RemoveCardFromSecondDeck, ChangeStorageCardNum,
             ReplaceCard, ValidateDecks, GetSelectedDeckCardCount, GetStorageCardNum, GetCardCount, HasCard,
             IsCardInAnyDeck, GetTotalStorageCardCount, GetStorageCardLimit);
};

}  // namespace

void AddDataOperations(Catalogue& catalogue) {
  // The component registered as "Data" does double duty: it carries the operations and runs the
  // stamina timer.
  OnData onData{catalogue.Add<DataStandIn>("Data")};
  OfDataAndItsParts::ListOperations<Data>(onData);
  // The deck list bypasses `OnData`, which would apply the methods to `Data::instance`, an object
  // of another class.
  OfDecks::ListOperations<PlayerDeckData>(catalogue.Add<Component>("PlayerDeckData"));
  // These functions are named without an object, so they are added as they are and no instance is
  // looked up.
  catalogue.Add<Component>("TimeQuestManager")
      .Add("Init", TimeQuestManager::Init)
      .Add("CheckAndUpdateTime", TimeQuestManager::CheckAndUpdateTime)
      .Add("SaveLastUsedTime", TimeQuestManager::SaveLastUsedTime)
      .Add("GetRemainingSeconds", TimeQuestManager::GetRemainingSeconds)
      .Add("GetAvailableCount", TimeQuestManager::GetAvailableCount)
      .Add("AddAvailableCount", TimeQuestManager::AddAvailableCount)
      .Add("GetFilledSlotCount", TimeQuestManager::GetFilledSlotCount)
      .Add("HasAnyQuest", TimeQuestManager::HasAnyQuest)
      .Add("ClearQuest", TimeQuestManager::ClearQuest)
      .Add("ClearQuestByQuestType", TimeQuestManager::ClearQuestByQuestType)
      .Add("ResetAll", TimeQuestManager::ResetAll);
}

}  // namespace vm
