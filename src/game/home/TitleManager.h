#pragma once

#include "engine/Component.h"
#include "game/ui/HomeRequest.h"
#include "game/ui/HomeShell.h"

namespace vm {

/// The controller of the home scene: its start sequence, the title panel, and what every window shares.
class TitleManager : public Component, public HomeShell, public HomeReturn {
 public:
  void OnStartButtonClicked();
  void StartFade() override;
  void Receive(HomeRequest request) override;
  void OnMark() override {}
  void SetWindowBackPanelActive(bool mode) override { windowBackObject.SetActive(mode); }
  void SetTitlePanelActive(bool mode) { titleBGObject.SetActive(mode); }
  OPERATIONS(Component, OnStartButtonClicked, StartFade, SetWindowBackPanelActive, SetTitlePanelActive);

 private:
  void Start() override { Run(StartSequence()); }
  Routine StartSequence();
  void InitWindows();
  Routine ReopenStageList();

  Node& windowBackObject = Ref("windowBackObject");
  Node& titleBGObject = Ref("titleBGObject");
  Node& blackPanel = Ref("blackPanel");
};

}  // namespace vm
