#pragma once

#include <string>

namespace vm {

/// The pictures that the player chose for the decks, as the stage dialogs ask for them.
class DeckIconSource {
 public:
  /// Empty when the stored choice names no picture.
  virtual std::string GetDeckIconForDeck(int deckIndex) const = 0;
  virtual void LoadData() = 0;

 protected:
  ~DeckIconSource() = default;
};

}  // namespace vm
