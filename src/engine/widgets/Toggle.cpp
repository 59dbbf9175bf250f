/*
 * Adds an on or off state to a button by swapping between two sprites, and keeps grouped siblings
 * exclusive.
 */
#include "engine/widgets/Toggle.h"

#include "engine/Markup.h"

namespace vm {

void Toggle::Configure(Attributes& attributes) {
  Button::Configure(attributes);
  offArtwork = artwork;
  onArtwork = ReadSprite(attributes, "on-sprite", Sprite());
  grouped = attributes.Flag("grouped", false);
  on = attributes.Flag("on", false);
  if (on) artwork = onArtwork;
}

void Toggle::Click() {
  // A grouped toggle can't be clicked off. The state changes first, so click listeners see the new
  // one.
  SetOn(grouped || !on);
  Button::Click();
}

void Toggle::Switch(bool value, bool notify) {
  // Returning early when nothing changes also ends the recursion through the siblings, which
  // report being off before this one reports being on.
  if (std::exchange(on, value) == value) return;
  artwork = on ? onArtwork : offArtwork;
  if (on && grouped) {
    for (const auto& sibling : Parent()->GetChildren()) {
      auto* other = dynamic_cast<Toggle*>(sibling.get());
      if (other && other != this && other->grouped) other->Switch(false, notify);
    }
  }
  if (notify) onValueChanged.Emit(on);
}

}  // namespace vm
