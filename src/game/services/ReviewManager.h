#pragma once

#include "engine/Component.h"

namespace vm {

/// Sends the player to the store to write a review.
class ReviewManager : public Component {
 public:
  OPERATIONS(Component, ReviewRequest);

  static ReviewManager* Instance() { return Find<ReviewManager>("ReviewManager"); }
  void ReviewRequest();
  bool HasStorePage() const { return !storePage.empty(); }

  /// Empty in a build that no store sells.
  std::string storePage = Settings().String("store-page");
};

}  // namespace vm
