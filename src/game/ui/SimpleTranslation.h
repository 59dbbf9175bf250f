#pragma once

#include "engine/Component.h"
#include "engine/widgets/Text.h"
#include "game/define/Language.h"

// These keep both variants and choose as they start. Scenes mostly use `jp` and `en`, which choose at load.
namespace vm {

/// Sets its text to the variant of the game's language.
class SimpleTranslationText : public Component {
 public:
  void Translation() { NodeAs<Text>().SetText(Localized(text_JP, text_EN)); }
  OPERATIONS(Component, Translation);

 private:
  void Start() override { Translation(); }

  std::string text_JP = Settings().String("text_JP");
  std::string text_EN = Settings().String("text_EN");
};

/// Sets its image to the sprite of the game's language.
class SimpleTranslationImage : public Component {
 public:
  void Translation() { NodeAs<Image>().SetSprite(Localized(sprite_JP, sprite_EN)); }
  OPERATIONS(Component, Translation);

 private:
  void Start() override { Translation(); }

  std::string sprite_JP = Settings().String("sprite_JP");
  std::string sprite_EN = Settings().String("sprite_EN");
};

}  // namespace vm
