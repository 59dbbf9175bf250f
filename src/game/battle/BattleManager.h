#pragma once

#include "engine/Component.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "game/define/StageMode.h"
#include "game/define/StageSO.h"

namespace vm {

class BossIncoming;
class CharacterManager;
class FieldManager;
class GameOver;
class PlayBoardManager;
class Reward;
class StageClear;
class TipsManager;

/// Runs the chosen stage wave by wave and turn by turn, and keeps the header up to date.
class BattleManager : public Component {
 public:
  static constexpr int BonusValueBase = 4;
  static constexpr float BonusRandomMulti_Min = 0.8f, BonusRandomMulti_Max = 1.1f;

  BattleManager();

  /// Fights this stage with this deck in place of the chosen ones. Call it before the first wave.
  void Substitute(std::shared_ptr<const StageSO> stage, CardList deck);

  void ProgressingStage();
  void TurnEnd();
  void BattleEnd();
  bool ShouldSkipReward() const { return ModeOf(stageType).skipsReward; }
  /// Halts the battle for good: from now on it records and pays nothing. False when it is halted already.
  bool Leave();
  bool IsLeaving() const { return leaving; }

  void ApplyEXPText();
  void ApplyGoldText();
  void onValueChanged();
  void OnClickAutoPlayTest();

  int GetBonusGoldValue() const;
  int GetBonusHealValue() const;
  int GetBonusEXPValue() const { return Level().bonus_EXP; }
  int GetBonusTokenValue(Token token) const { return Level().Bonus(token); }
  OPERATIONS(Component, ProgressingStage, TurnEnd, BattleEnd, ShouldSkipReward, ApplyEXPText, ApplyGoldText,
             onValueChanged, OnClickAutoPlayTest, GetBonusGoldValue, GetBonusHealValue, GetBonusEXPValue);

  Link<FieldManager> fieldManager;
  Link<CharacterManager> characterManager;
  Link<PlayBoardManager> playBoardManager;
  StageType stageType = StageType::Normal;
  const StageSO* stageSO = nullptr;
  int nowTurns = 0, totalTurns = 0;
  int nowProgress = -1, battleNum = 0;
  bool specialDefeatFlag = false;  // The player ran out of cards.

 private:
  /// A number of the header that counts towards its value.
  struct Counter {
    Text& text;
    int shown = 0;
    Tween counting{};
  };

  void Start() override;
  bool PickStage();
  const StageLevelData& Level() const;
  void InitParts();
  void ApplyStageUIs();
  void ApplyHudGroups();
  void ApplySpeed();
  void CountTo(Counter& counter, int value);
  void FadeInBlackPanel();
  /// A step of the flow that the speed setting doesn't hurry.
  void AfterRealSeconds(float seconds, std::function<void()> step);

  void BattleStart();
  void ClearStage();
  void TurnStart();
  void WinWave();
  void Lose();
  void SendBattleDefeatEventOnce();

  Link<Reward> rewardPanel;
  Link<BossIncoming> bossIncoming;
  Link<StageClear> stageClear;
  Link<GameOver> gameOver;
  Link<TipsManager> tipsManager;
  Text& stageNameText = Ref<Text>("stageNameText");
  Image& stageIconImage = Ref<Image>("stageIconImage");
  Image& stageBackGroundImage = Ref<Image>("stageBackGroundImage");
  Image& progressGageImage = Ref<Image>("progressGageImage");
  Counter gems{Ref<Text>("playerEXPText")}, gold{Ref<Text>("playerGoldText")};
  Toggle& toggle = Ref<Toggle>("toggle");
  Node &Gold_UI = Ref("Gold_UI"), &Gem_UI = Ref("Gem_UI"), &Turn_UI = Ref("Turn_UI");
  Node &Damage_UI = Ref("Damage_UI"), &MaxDamage_UI = Ref("MaxDamage_UI");
  Node& blackPanel = Ref("blackPanel");
  Text& playerTurnText = Ref<Text>("playerTurnText");
  Node& SpeedUp_Info = Ref("SpeedUp_Info");
  std::shared_ptr<const StageSO> substitute;
  bool defeatEventSent = false, leaving = false;
};

}  // namespace vm
