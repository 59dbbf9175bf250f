#pragma once

#include <string_view>

#include "engine/widgets/Text.h"

namespace vm {

/// Shows a text that the game has only in Japanese. `field` takes `japanese`, and only a Japanese screen
/// shows it; the "english" text beside the field takes `english`, which an English screen shows in its place.
/// The scenes lay the pair out with the `glossed-text` and `glossed-label` templates.
void ShowGlossed(Text& field, std::string_view japanese, std::string_view english);

}  // namespace vm
