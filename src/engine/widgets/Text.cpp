/*
 * Lays out a text lazily and keeps the result until the text, the box or the ink changes. Setters
 * only drop the cached block, and the next drawing or measurement builds it again.
 */
#include "engine/widgets/Text.h"

#include "engine/display/Canvas.h"
#include "engine/text/TextBlock.h"

namespace vm {

void Text::Configure(Attributes& a) {
  Node::Configure(a);
  options = std::make_shared<TextOptions>(TextOptions{
      .style = Theme::Get().ReadTextStyle(a),
      .align = a.Choice("align", {"left", "centre", "right"}, Align::Centre),
      .verticalAlign = a.Choice("valign", {"top", "middle", "bottom"}, Align::Centre),
      .wraps = a.Flag("wrap", true),
  });
  color = options->style.color;
  text = a.String("text");
  // `at` need not advance, since the newline just put there no longer matches.
  for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
}

void Text::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  Changed();
}

void Text::Changed() {
  block.reset();
  ContentChanged();
}

// Alpha is left out of the comparison and applied when drawing, so fading a text does not lay it
// out anew. The reference holds only until the next rebuild.
const TextBlock& Text::Block() {
  const Color ink{color.r, color.g, color.b};
  if (!block || block->Box() != Bounds().Size() || blockColor != ink) {
    TextOptions inked = *options;
    inked.style.color = blockColor = ink;
    block = std::make_shared<TextBlock>(Displayed(), inked, Bounds().Size());
  }
  return *block;
}

bool Text::Overflows() {
  Size();
  return Block().Overflows();
}

std::vector<std::string> Text::Lines() {
  Size();
  return Block().Lines();
}

Rect Text::Inked(float density) {
  Size();
  return Block().Inked(density);
}

// Measures with a block of its own, practically without a height limit, and leaves the cached one
// alone.
Vec2 Text::ContentSize(float width) { return TextBlock(Displayed(), *options, {width, 1e6f}).Extent(); }

void Text::Draw(Canvas& canvas) {
  const TextBlock& set = Block();
  if (set.Extent().x == 0) return;
  // The letters already carry their colours, so the tint is white and adds only the alpha.
  const auto draw = [&] { canvas.Draw(set, set.Ink(), {Color{255, 255, 255, color.a}}); };
  set.Overflows() ? canvas.Within(Bounds(), draw) : draw();
}

}  // namespace vm
