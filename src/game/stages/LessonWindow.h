#pragma once

#include "game/stages/StageSelectWindow.h"
#include "game/state/Milestone.h"

namespace vm {

/// The lessons' select window. Its arrows appear once the later lessons can be taken.
class LessonWindow : public StageSelectWindow {
 public:
  LessonWindow() : StageSelectWindow(StageType::Special) {}

  void ToggleButton() {
    constexpr Milestone kLaterLessons{StageType::Normal, 2, StageLevel::Hard};
    for (Node* arrow : {&LeftButton, &RightButton}) arrow->SetActive(kLaterLessons.Cleared());
  }
  OPERATIONS(StageSelectWindow, ToggleButton);

 private:
  void OnOpen() override {
    StageSelectWindow::OnOpen();
    ToggleButton();
  }
};

}  // namespace vm
