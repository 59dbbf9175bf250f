#pragma once

#include "engine/widgets/Image.h"

namespace vm {

class TextBlock;
struct TextOptions;

/// Shows a text, with <color> and <size> tags. It wraps, then shrinks to fit its box.
class Text : public Graphic {
 public:
  void SetText(std::string_view value);
  const std::string& GetText() const { return text; }
  /// It does not fit even at the smallest size allowed.
  bool Overflows();
  /// The letters of each line as laid out in its box, without tags.
  std::vector<std::string> Lines();
  /// Where its letters lay ink when painted at `density`, in its own units.
  Rect Inked(float density);

  std::unique_ptr<Node> Clone() const override { return std::make_unique<Text>(*this); }
  void Configure(Attributes& attributes) override;
  void Draw(Canvas& canvas) override;

 protected:
  Vec2 ContentSize(float width) override;
  virtual std::string Displayed() const { return text; }
  void Changed();

  std::shared_ptr<TextOptions> options;  // Shared with every clone.

 private:
  const TextBlock& Block();

  std::string text;
  std::shared_ptr<TextBlock> block;
  Color blockColor;
};

}  // namespace vm
