/*
 * Edits a single line of UTF-8 text and shows its tail with a cursor bar while focused. Typing and
 * erasing work on a copy, store it through the base class and then emit the signal, even if
 * nothing changed; setting the text directly emits nothing. What is displayed depends on focus as
 * well as on the text, so a change of focus also drops the laid-out block.
 */
#include "engine/widgets/TextInput.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/display/Canvas.h"
#include "engine/text/TextBlock.h"

namespace vm {
namespace {

constexpr size_t kLettersShown = 36;  // Of a longer text, the end is what shows.

// In UTF-8, every byte of a character after its first has the form 10xxxxxx.
bool ContinuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

// Parents come before their children, and an inactive node hides its whole subtree.
void CollectInputs(Node& node, std::vector<TextInput*>& inputs) {
  if (!node.Active()) return;
  if (auto* input = dynamic_cast<TextInput*>(&node)) inputs.push_back(input);
  for (const auto& child : node.GetChildren()) CollectInputs(*child, inputs);
}

}  // namespace

void TextInput::Configure(Attributes& attributes) {
  takesPresses = true;
  Text::Configure(attributes);
  // The base class has just made these options, so other inputs configured earlier keep theirs.
  options->wraps = options->hasTags = false;
  placeholder = attributes.String("placeholder");
  limit = static_cast<size_t>(attributes.Integer("limit", 254));
  masked = attributes.Flag("masked", false);
}

void TextInput::SetFocused(bool value) {
  focused = value;
  Changed();
}

void TextInput::Type(std::string_view typed) {
  std::string value = GetText();
  const size_t before = value.size();
  // Drops control bytes such as tabs and newlines. The byte must be unsigned, or the bytes of
  // non-ASCII letters would count as negative and be dropped too.
  std::ranges::copy_if(typed, std::back_inserter(value), [](unsigned char byte) { return byte >= ' '; });
  // Of a text that would pass the limit, the whole characters that fit stay.
  if (value.size() > limit) {
    // The limit counts bytes, and text already there is never cut. With a limit of 5, adding a
    // two-byte letter to "abcd" moves the end from 5 back to 4, so the letter is left out whole.
    size_t end = std::max(before, limit);
    while (end > before && ContinuesCharacter(value[end])) --end;
    value.resize(end);
  }
  SetText(value);
  onValueChanged.Emit(value);
}

void TextInput::Erase() {
  std::string value = GetText();
  while (!value.empty() && ContinuesCharacter(value.back())) value.pop_back();
  if (!value.empty()) value.pop_back();
  SetText(value);
  onValueChanged.Emit(value);
}

TextInput* TextInput::Next() {
  std::vector<TextInput*> inputs;
  CollectInputs(Engine::Get().Root(), inputs);
  const auto self = std::ranges::find(inputs, this);
  // The distance is 1 for the last input and 0 for one that was not found, being inactive; both
  // give null.
  return inputs.end() - self > 1 ? self[1] : nullptr;
}

std::string TextInput::Displayed() const {
  const std::string& value = GetText();
  if (value.empty() && !focused) return placeholder;
  // Walks back from the end and counts only first bytes, so the cut never splits a character: 40
  // ASCII letters start showing at the fifth.
  size_t first = value.size(), letters = 0;
  while (first > 0 && letters < kLettersShown) letters += ContinuesCharacter(value[--first]) ? 0 : 1;
  return (masked ? std::string(letters, '*') : value.substr(first)) + (focused ? "|" : "");
}

void TextInput::Draw(Canvas& canvas) {
  if (GetText().empty() && !focused) canvas.GreyOut();
  Text::Draw(canvas);
}

}  // namespace vm
