/*
 * Swaps a stage window between its usual carousel and a lone view of the last stage. Opening the
 * window brings the arrows and dots back, and SpecialOpen hides them again once it has selected
 * the last entry.
 */
#pragma once

#include "game/ui/StageList.h"
#include "platform/Log.h"

namespace vm {

/// Shows a family's last stage, which its arrows don't reach, alone.
class SpecialStage : public StageMechanic {
 public:
  void OnOpen() override { ShowCarousel(true); }
  void SpecialOpen() {
    List().OpenWindow();
    List().Select(List().Count() - 1);
    ShowCarousel(false);
    if (List().Family() == StageType::SeaSummer) Log::Info("SpecialOpen(): 各UIを表示しました。");
  }
  OPERATIONS(Component, SpecialOpen);

 private:
  void ShowCarousel(bool shown) {
    Bg2.SetActive(!shown);
    for (Node* part : carousel) part->SetActive(shown);
  }

  Node& Bg2 = Ref("Bg2");
  NodeList carousel{&Ref("OrderDot"), &Ref("LeftButton"), &Ref("RightButton"), &Ref("specialButton")};
};

}  // namespace vm
