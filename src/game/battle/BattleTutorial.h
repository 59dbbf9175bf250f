#pragma once

#include "engine/Component.h"
#include "engine/widgets/Text.h"

namespace vm {

class Card;
class FieldManager;

/// The pages of the first three battles. The turn goes on beneath them.
class BattleTutorial : public Component {
 public:
  /// Opens the lesson that belongs to this step of the tutorial, if any does.
  void PlayTutorial(int id);
  void OpenNumber(int id);
  void CloseCurrentObject() { ShowOnly(tutorialPrefabs, -1); }
  void Next();
  void Back();
  void Close();
  OPERATIONS(Component, PlayTutorial, OpenNumber, CloseCurrentObject, Next, Back, Close);

 private:
  void Start() override;
  /// Keeps the page on breaking enemy cards in step with the board while it shows.
  void Update() override;
  void ShowBreakingAdvice();
  /// The enemy's attack on the board that the fewest points of force would break, if any lies there.
  const Card* EasiestAttackToBreak() const;
  /// A card of the player's, in the hand or on a slot, breaks the attack on its own when dropped on it.
  bool OneCardBreaks(const Card& attack) const;

  NodeList tutorialPrefabs = Refs("tutorialPrefabs");
  Text& breakingNote = Ref<Text>("breakingNote");
  Far<> retireButtonObject = FarRef("retireButtonObject");
  Link<FieldManager> fieldManager = Linked<FieldManager>("fieldManager");
  int currentId = -1;
};

}  // namespace vm
