#pragma once

#include "engine/Component.h"

namespace vm {

/// Draws the advertising service's banner: the game's own notices, one after the other.
class BannerView : public Component {
 private:
  void Awake() override;
  void ShowNextNotice();
  void Refresh();

  NodeList notices = Refs("notices");
  int current = 0;
};

/// One notice. With `needs`, it is for players who hold that key and have agreed to personal notices.
class BannerNotice : public Component {
 public:
  bool SuitsPlayer() const;

 private:
  std::string needs = Settings().String("needs");
};

}  // namespace vm
