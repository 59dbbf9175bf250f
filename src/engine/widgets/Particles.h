#pragma once

#include <optional>

#include "engine/widgets/Image.h"

namespace vm {

/// Copies of a sprite flying out of the node's box. Where each one is follows from the time since `Play`,
/// so particles cost nothing unless they are drawn.
class Particles : public Image {
 public:
  void Play();
  void Stop() { startedAt.reset(); }
  bool IsPlaying() const;

  std::unique_ptr<Node> Clone() const override { return std::make_unique<Particles>(*this); }
  void Configure(Attributes& attributes) override;
  void Draw(Canvas& canvas) override;

 private:
  struct Recipe;
  void DrawOne(Canvas& canvas, uint32_t index, float age) const;

  std::shared_ptr<const Recipe> recipe;
  std::optional<double> startedAt;
  uint32_t seed = 0;
};

}  // namespace vm
