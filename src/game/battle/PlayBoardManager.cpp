#include "game/battle/PlayBoardManager.h"

#include "game/battle/BattleManager.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/FieldManager.h"

namespace vm {

Routine PlayBoardManager::Resolve(BoardCards boardCards) {
  const CharacterManager& characters = *battleManager->characterManager;
  for (Card* card : boardCards) {
    co_await Seconds(0.55f);
    if (!card) continue;
    PlayCard(*card);
    co_await Animate().Fade(card->node, 0.5f, 0.3f);
    if (characters.IsPlayerDefeated() || characters.IsEnemyDefeated()) break;
  }
  for (Card* card : boardCards) {
    if (card) battleManager->fieldManager->DestroyCardObject(*card);
  }
  battleManager->TurnEnd();
}

void PlayBoardManager::PlayCard(const Card& card) {
  CharacterManager& characters = *battleManager->characterManager;
  for (const auto& [effect, value] : card.effects) {
    if (effect == CardEffect::Heal) characters.ChangeStatus_NowHP(card.controllerCharaID, value);
    if (effect == CardEffect::Damage || effect == CardEffect::WeaponDmg)
      characters.ChangeStatus_NowHP(card.controllerCharaID ^ 1, -value);
  }
}

}  // namespace vm
