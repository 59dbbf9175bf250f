/*
 * Holds the smithy together: one window class whose work is split over three source files, for the
 * window, the weapons and the timed forge. A forge is started for the selected stage, waits out
 * its time in storage, and when claimed rolls points for `weapon`. A full meter swaps the forge
 * button for the boss button, and a recorded boss win raises the level at the next opening. The
 * selection and `weapon` are the shared state, and UpdateStageButtons brings the second in line
 * with the first.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "game/events/LooseRewards.h"
#include "game/events/blacksmith/SmithAnimator.h"
#include "game/events/blacksmith/TimedForge.h"
#include "game/events/blacksmith/WeaponPanels.h"
#include "game/ui/StageList.h"

namespace vm {

/// The smithy. An hour at the forge fills a weapon's meter; a full meter calls its boss, whose defeat raises
/// it.
class BlackSmith : public StageMechanic {
 public:
  // Paid to start a forge, and also passed to the dialog for a boss.
  static constexpr int ironTokenCost = 1;

  // The window: BlackSmith.cpp.
  void ChangeSelectedStage(int stageID);
  void OnClickStage0() { ChangeSelectedStage(0); }
  void OnClickStage1() { ChangeSelectedStage(1); }
  void OnClickStage2() { ChangeSelectedStage(2); }
  void CheckStoryProgress();
  // An index of -1 opens every target, and one that fits none changes nothing.
  void OpenEnhanceTargetList(int index) { SetTargetsActive(index, true); }
  void CloseEnhanceTargetList(int index) { SetTargetsActive(index, false); }
  void OpenHowTo() { ShowHowTo(0); }
  void NextHowTo() { ShowHowTo(currentHowToIndex + 1); }
  void CloseHowTo() { ShowHowTo(-1); }
  void UpdateIronTokenText();
  static void OnChangePlayerEXP();
  void Reward(const LooseReward& reward);
  void ChangeToken() { UpdateIronTokenText(); }
  static int GetButtonIndexByQuestType(EventQuestType) { return -1; }

  // Rolls and levels: BlackSmithWeapons.cpp.
  static EnhancementResult TryEnhance(const std::string& weaponId, const std::string& stageId);
  // False for an index outside the weapon table.
  static bool IsBossReady(int stageIndex);
  // Rolls points for `weapon`, so that must point at the right one before the call.
  void OnStageCleared();
  // More than a redraw: it also points `weapon` at the selected stage.
  void UpdateStageButtons();
  // Turns the clears in the save into points or levels, then wipes them so that they pay once.
  void GiveRewardForStage();
  static void TryRecoverLuminaDagger();
  // An unknown id keeps the current weapon, whose panel is refreshed all the same.
  void SetWeaponId(const std::string& id);
  void UpdateEnhanceUI();
  void OpenEnhancePanel() { enhancePanel.SetActive(true); }
  void CloseEnhancePanel();
  void PlayLevelUpParticle();
  void StopLevelUpParticle() { levelUpParticle.Stop(); }
  void HideAllCards() { ShowOnly(enhanceCards, -1); }
  void ShowCard(int index);

  // The timed forge: BlackSmithForge.cpp.
  void OnForgeStageClicked(int stageIndex);
  void OpenForgePanel();
  void CloseForgePanel() { forgePanel.SetActive(false); }
  void OnClickForgeStart();
  void OpenCooltimePanel();
  void CloseCooltimePanel() { cooltimePanel.SetActive(false); }
  // Reads the time left afresh on each call, so skipped frames don't matter. Update calls it while
  // the panel is active.
  void UpdateCooltimeTimer();
  void OnClickCooltimeClaim();
  void AddIron();
  void OnClickAdSkip();
  void OpenNotEnoughTokenPanel() { notEnoughTokenPanel.SetActive(true); }
  void CloseNotEnoughTokenPanel();
  void UpdatePottiVisibility() { Potti.SetActive(!Forge().Exists()); }

  OPERATIONS(StageMechanic, ChangeSelectedStage, OnClickStage0, OnClickStage1, OnClickStage2,
             CheckStoryProgress, OpenEnhanceTargetList, CloseEnhanceTargetList, OpenHowTo, NextHowTo,
             CloseHowTo, UpdateIronTokenText, OnChangePlayerEXP, ChangeToken, GetButtonIndexByQuestType,
             TryEnhance, IsBossReady, OnStageCleared, UpdateStageButtons, GiveRewardForStage,
             TryRecoverLuminaDagger, SetWeaponId, UpdateEnhanceUI, OpenEnhancePanel, CloseEnhancePanel,
             PlayLevelUpParticle, StopLevelUpParticle, HideAllCards, ShowCard, OnForgeStageClicked,
             OpenForgePanel, CloseForgePanel, OnClickForgeStart, OpenCooltimePanel, CloseCooltimePanel,
             UpdateCooltimeTimer, OnClickCooltimeClaim, AddIron, OnClickAdSkip, OpenNotEnoughTokenPanel,
             CloseNotEnoughTokenPanel, UpdatePottiVisibility);

 private:
  struct OutcomeView {
    Node& panel;
    Particles& effect;
  };

  void OnInit(HomeShell& owner) override;
  void BeforeOpen() override;
  void OnOpen() override;
  void OnStageShown() override;
  bool TakeLevelPress(StageLevel level) override;
  void Update() override;
  void SetTargetsActive(int index, bool active);
  void ShowHowTo(int page);
  void ShowWeaponCard();
  // Needs an outcome other than Fail, since it uses the outcome less one as an index.
  void ShowEnhanceResult(const EnhancementResult& result);
  void LevelUp(const WeaponConfig& raised);
  // Built anew from the selection on each call, so it refers to another forge as soon as the
  // selection changes.
  TimedForge Forge() const { return {List().Selection()}; }
  /// Opens the not-enough panel instead when there is too little.
  bool SpendIron(int amount);
  // Doesn't check the time itself. Callers first ask CanBeShortened, as this would set a forge
  // with 1 second left back to 3.
  void ShortenForge();

  // Points into the static weapon table and is never null: it starts at a listed weapon, and later
  // changes take only table entries. Weapons can therefore be compared by address.
  const WeaponConfig* weapon = FindWeapon("PoisonSword");
  int currentHowToIndex = 0;
  // Indexed by a weapon's stageIndex, so the references must be listed in stage order. The same
  // holds for the boss and grind buttons.
  std::vector<BlackSmithWeaponPanel*> weaponPanels = Refs<BlackSmithWeaponPanel>("weaponPanels");
  NodeList enhanceTargetList = Refs("enhanceTargetList");
  NodeList enhanceCards = Refs("enhanceCards");
  NodeList cardSlots = Refs("cardSlots");
  NodeList bossButtons = Refs("bossButtons");
  NodeList grindButtons = Refs("grindButtons");
  // Two pairs, one for each story gift; in each, the first button shows when the gift is held and
  // the second when it isn't.
  NodeList storyButtons{&Ref("button1"), &Ref("button2"), &Ref("button3"), &Ref("button4")};
  NodeList howToPrefabs = Refs("howToPrefabs");
  Text& ironTokenText = Ref<Text>("ironTokenText");
  Node& Potti = Ref("Potti");
  Node& notEnoughTokenPanel = Ref("notEnoughTokenPanel");

  Node& enhancePanel = Ref("enhancePanel");
  // In the order of EnhanceOutcome from Success on: entry 0 is Success, 1 GreatSuccess and 2
  // SuperSuccess.
  std::array<OutcomeView, 3> outcomeViews{{{Ref("successPanel"), Ref<Particles>("successParticle")},
                                           {Ref("greatPanel"), Ref<Particles>("greatParticle")},
                                           {Ref("superPanel"), Ref<Particles>("superParticle")}}};
  Particles& levelUpParticle = Ref<Particles>("levelUpParticle");

  Node& forgePanel = Ref("forgePanel");
  Text& forgeLevelText = Ref<Text>("forgeLevelText");
  Node& forgeStartButton = Ref("forgeStartButton");
  Node& forgeCloseButton = Ref("forgeCloseButton");
  Node& cooltimePanel = Ref("cooltimePanel");
  Text& cooltimeTimerText = Ref<Text>("cooltimeTimerText");
  Node& cooltimeClaimButton = Ref("cooltimeClaimButton");
  Node& cooltimeCloseButton = Ref("cooltimeCloseButton");
  Node& addIronButton = Ref("addIronButton");
  Node& adSkipButton = Ref("adSkipButton");
  Node& adSkipLock = Ref("adSkipLock");
  BlackSmithAnimationReceiver& blackSmithAnimator = Ref<BlackSmithAnimationReceiver>("blackSmithAnimator");
};

}  // namespace vm
