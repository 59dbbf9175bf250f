/*
 * Registers the battle's component types in a Catalogue, each under a string equal to its class
 * name. BattleManager goes first and gets extra entries: a loop over the token table gives it one
 * getter for each token that has a reward effect. The other types are added by name alone.
 */
#include "game/battle/Components.h"

#include "engine/scene/Catalogue.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleTutorial.h"
#include "game/battle/BossIncoming.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/FieldManager.h"
#include "game/battle/GameOver.h"
#include "game/battle/PlayBoardManager.h"
#include "game/battle/RetirePanel.h"
#include "game/battle/Reward.h"
#include "game/battle/StageClear.h"
#include "game/battle/TipsManager.h"
#include "platform/Format.h"

namespace vm {
namespace {

// Two tokens have getter names that break the pattern, so they are tested before the general
// format is used. A token whose id prints as X gets GetBonusXTokenValue.
std::string BonusGetterName(const TokenInfo& info) {
  if (info.token == Token::Xmas_J) return "GetBonusXmas_J_TokenValue";
  if (info.token == Token::Star2) return "GetBonusStarToken2Value";
  return Format("GetBonus{0}TokenValue", info.id);
}

void AddBattleManager(Catalogue& catalogue) {
  ComponentType& type = catalogue.Add<BattleManager>("BattleManager");
  for (const TokenInfo& info : Tokens()) {
    if (!info.rewardEffect) continue;
    // The getter holds the token entry by reference, so the table behind Tokens() has to live as
    // long as the getter can be called.
    type.Add(BonusGetterName(info),
             [&info](BattleManager& self) { return self.GetBonusTokenValue(info.token); });
  }
}

}  // namespace

void AddBattleComponents(Catalogue& catalogue) {
  AddBattleManager(catalogue);
  catalogue.Add<BattleTutorial>("BattleTutorial");
  catalogue.Add<BossIncoming>("BossIncoming");
  catalogue.Add<CharacterManager>("CharacterManager");
  catalogue.Add<CutIn>("CutIn");
  catalogue.Add<DammyHandUI>("DammyHandUI");
  catalogue.Add<EnemyPicture>("EnemyPicture");
  catalogue.Add<FieldManager>("FieldManager");
  catalogue.Add<GameOver>("GameOver");
  catalogue.Add<PlayBoardManager>("PlayBoardManager");
  catalogue.Add<RetirePanel>("RetirePanel");
  catalogue.Add<Reward>("Reward");
  catalogue.Add<StageClear>("StageClear");
  catalogue.Add<StatusEffectIcon>("StatusEffectIcon");
  catalogue.Add<StatusUI>("StatusUI");
  catalogue.Add<TipsManager>("TipsManager");
}

}  // namespace vm
