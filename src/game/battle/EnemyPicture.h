#pragma once

#include "engine/Component.h"
#include "engine/widgets/Image.h"

namespace vm {

class CharacterManager;

/// One enemy on the screen, from its entrance to the end of its defeat.
class EnemyPicture : public Component {
 public:
  /// Drops the enemy in. Without a sprite it keeps the look that its template gives it.
  void Init(CharacterManager& owner, std::string_view enemySprite);
  void DamageAnimation();
  /// Runs once and to its end, whatever is asked for meanwhile; then the picture is gone.
  void DefeatAnimation();
  OPERATIONS(Component, DamageAnimation, DefeatAnimation);

 private:
  void Vanish();

  CharacterManager* characterManager = nullptr;
  Node& rectTransform = Ref("rectTransform");
  Image& image = Ref<Image>("image");
  Tween randomMoveSequence;
  unsigned hits = 0;
  bool defeated = false;
};

}  // namespace vm
