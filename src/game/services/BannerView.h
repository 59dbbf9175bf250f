#pragma once

#include "engine/Component.h"

namespace vm {

struct BannerLine;

/// Draws the advertising service's banner: the game's own notices, one after the other, each only while what
/// it says holds.
class BannerView : public Component {
 private:
  void Awake() override;
  void ShowNextNotice();
  void Refresh();

  NodeList notices = Refs("notices");
  int current = 0;
};

/// One notice, and the line of the banner's table that says when it holds.
class BannerNotice : public Component {
 public:
  BannerNotice();
  std::string_view About() const;
  bool Holds() const;

 private:
  const BannerLine* line = nullptr;
};

}  // namespace vm
