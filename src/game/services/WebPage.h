#pragma once

#include <string>

#include "game/define/Language.h"

namespace vm {

/// What says a line to the player. The toast, on a floor above, is the one the game has.
class Announcer {
 public:
  virtual void Say(std::string line) = 0;

 protected:
  ~Announcer() = default;
};

/// Opens the address in the browser and says in a line where it is: `where` holds "{0}" for the full address.
/// Whether a browser opened is more than the device can tell, and where none does, the line is all that the
/// player gets.
void OpenPage(const std::string& address, const Bilingual& where);

// The lines of the pages that the game opens. Each fits on one line of the toast before the address, at any
// length of the address.
inline constexpr Bilingual kPageIsAt{"ブラウザが開かないときは、ページはこちら：\n{0}",
                                     "If no browser opens, the page is at\n{0}"};
inline constexpr Bilingual kPolicyIsAt{"ブラウザが開かないときは、ポリシーはこちら：\n{0}",
                                       "If no browser opens, the policy is at\n{0}"};
inline constexpr Bilingual kStorePageIsAt{"ブラウザが開かないときは、ストアはこちら：\n{0}",
                                          "If no browser opens, the store page is at\n{0}"};
inline constexpr Bilingual kPictureIsAt{"画像が開かないときは、保存先はこちら：\n{0}",
                                        "If nothing opens, the picture is saved at\n{0}"};

}  // namespace vm
