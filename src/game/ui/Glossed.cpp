/*
 * Fills a field and the text named "english" under the same parent node.
 */
#include "game/ui/Glossed.h"

#include "game/define/Language.h"

namespace vm {

void ShowGlossed(Text& field, std::string_view japanese, std::string_view english) {
  field.SetText(japanese);
  field.Parent()->Child<Text>("english").SetText(Localized("", english));
}

}  // namespace vm
