#pragma once

#include <span>

namespace vm {

/// What it takes to turn a card into the one whose serial is one higher. Materials count in storage only.
struct Requirement {
  int CardId;
  int materialCardId, materialAmount;
  int secondMaterialCardId, secondMaterialAmount;
  int requiredEXP;
  int baseButton, evolvedButton;  // The numbers in the names of its two buttons.

  int evolutionCardId() const { return CardId + 1; }
  bool Affordable() const;
  /// Takes the materials and the gems, and replaces one copy of the card.
  void Evolve() const;
};

std::span<const Requirement> levelUpRequirements();

}  // namespace vm
