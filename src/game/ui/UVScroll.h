#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/widgets/Image.h"

namespace vm {

/// Slides its image's picture at a constant speed, in pictures a second.
class UVScroll : public Component {
  void Start() override { WantFrames(speed != Vec2{}); }
  void Update() override { image.textureOffset = image.textureOffset + speed * Engine::Get().DeltaTime(); }

  Image& image = NodeAs<Image>();
  Vec2 speed{Settings().Number("scrollU", 0), Settings().Number("scrollV", 0)};
};

}  // namespace vm
