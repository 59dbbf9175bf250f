#pragma once

#include "engine/Component.h"
#include "platform/Format.h"

namespace vm {

/// The guide to the road ahead: a title page, then one page at a time.
class GuideMission : public Component {
 public:
  void OpenWindow();
  void CloseWindow();
  void ShowTitlePage();
  void OpenGuideId(int id);
  void ShowPage(int index);
  void Next() { Has(currentIndex + 1) ? ShowPage(currentIndex + 1) : CloseWindow(); }
  void Back() { currentIndex < 1 ? ShowTitlePage() : ShowPage(currentIndex - 1); }
  OPERATIONS(Component, OpenWindow, CloseWindow, ShowTitlePage, OpenGuideId, ShowPage, Next, Back);

 private:
  bool Has(int index) const { return index >= 0 && index < std::ssize(guidePrefabs); }
  void ClearCurrentPage();

  Node& windowRoot = Ref("windowRoot");
  Node& titlePageObject = Ref("titlePageObject");
  Node& contentParent = Ref("contentParent");
  std::vector<std::string> guidePrefabs = Words(Settings().Required("guidePrefabs"));
  int currentIndex = -1;  // The title page.
};

}  // namespace vm
