/*
 * Animates an enemy picture's entrance, its hits and its defeat. A hit replaces the movement still
 * running, even the entrance drop. A defeat sets a flag that makes later hits and defeats return
 * at once, shrinks the picture and ends in Vanish, which removes it.
 */
#include "game/battle/EnemyPicture.h"

#include "game/battle/CharacterManager.h"
#include "platform/Log.h"

namespace vm {
namespace {

constexpr float kDropHeight = 50, kRecoil = 20;
constexpr Color kHurtTint{255, 96, 96};

}  // namespace

void EnemyPicture::Init(CharacterManager& owner, std::string_view enemySprite) {
  characterManager = &owner;
  if (!enemySprite.empty()) image.SetSprite(enemySprite);
  rectTransform.offset = {0, -kDropHeight};
  randomMoveSequence = Animate().Offset(rectTransform, {}, 0.2f, Ease::InQuad);
  node.alpha = 0;
  Animate().Fade(node, 1, 0.2f).Play(image, "enemy-landing");
}

void EnemyPicture::DamageAnimation() {
  if (defeated) return;
  ++hits;
  // The hit count feeds the noise, so the recoil changes from hit to hit, and 0 or 1 separates the
  // two axes.
  const Vec2 recoil{Mix(-kRecoil, kRecoil, Noise(hits, 0)), Mix(-kRecoil, kRecoil, Noise(hits, 1))};
  image.color = kHurtTint;
  randomMoveSequence.Kill();
  randomMoveSequence = Animate().Offset(rectTransform, recoil, 0.1f).Offset(rectTransform, {}, 0.2f);
  randomMoveSequence.Join().Tint(image, kWhite, 0.2f);
}

void EnemyPicture::DefeatAnimation() {
  if (std::exchange(defeated, true)) return;
  randomMoveSequence.Kill();
  image.color = kHurtTint;
  Animate().Scale(rectTransform, 0, 0.2f, Ease::InBack).Call([this] { Vanish(); });
}

void EnemyPicture::Vanish() {
  Log::Info("Enemy defeated! Starting defeat animation.");
  if (!characterManager) {
    Log::Warning("characterManager is null. Cannot delete enemy.");
  } else if (characterManager->enemyPicture.Get() == this) {  // The next enemy may be here already.
    return characterManager->DeleteEnemy();
  }
  // Reached without a manager, or when the manager already holds another picture and must not
  // delete that one.
  node.Destroy();
}

}  // namespace vm
