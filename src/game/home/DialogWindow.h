/*
 * Holds the state that the panels and the card box share: the panel shown last, the result drawn
 * last and the running chest animation. Panels are chosen by their position in dialogPanels,
 * results by their position in innerPanels.
 */
#pragma once

#include "engine/Component.h"
#include "engine/widgets/Button.h"
#include "game/ui/HomeShell.h"

namespace vm {

/// Short messages shown by index, and the card box that a player may redraw until it pleases.
class DialogWindow : public Component, public HomePart {
 public:
  static constexpr std::string_view OpenPackResultKey = "OpenPackResult";
  // A position in innerPanels, like lastInnerIndex, so it must stay below the number of results.
  static constexpr int FixedGachaResult = 1;

  /// Adds the openers that only name a panel to the type's operations.
  static void AddOpeners(ComponentType& type);

  void Init(HomeShell& owner) override;
  void OpenWindow();
  void CloseWindow();
  void OpenPanel(int index);
  void OpenWindowWithFade(int panelIndex);
  void OpenWindowAtIndex2() { OpenPanel(2); }
  void OpenWindowAtIndex12();
  void OpenWindowADBoxInfo();
  void OpenWindowADBoxOpen();
  void OpenWindowFirstBox() { OpenWindowADBoxOpen(); }
  void OnReroll();
  void OnDecide();
  void FixedGacha();
  void AliceGacha() { FixedGacha(); }
  OPERATIONS(Component, OpenWindow, CloseWindow, OpenPanel, OpenWindowWithFade, OpenWindowAtIndex2,
             OpenWindowAtIndex12, OpenWindowADBoxInfo, OpenWindowADBoxOpen, OpenWindowFirstBox, OnReroll,
             OnDecide, FixedGacha, AliceGacha);

 private:
  void ShowPanel(int index);
  void ShowRandomInnerPanel();
  void StoreResult(std::string_view logLine);

  Button& closeButton = Ref<Button>("closeButton");
  NodeList dialogPanels = Refs("dialogPanels");
  NodeList innerPanels = Refs("innerPanels");
  Button& decideButton = Ref<Button>("decideButton");
  Button& rerollButton = Ref<Button>("rerollButton");
  Node& canvasGroup = Ref("canvasGroup");
  Node& boxStage = Ref("boxStage");
  // Not owned. Null until Init, and StoreResult uses it without a check.
  HomeShell* titleManager = nullptr;
  // CloseWindow leaves this as it is, so a plain OpenWindow shows the last panel again.
  int currentPanelIndex = 0;
  // Stays -1 until the first draw or fixed result, and keeps its value when the window closes.
  int lastInnerIndex = -1;
  // Kept so that closing the window or opening another box can stop it.
  Tween boxOpening;
};

}  // namespace vm
