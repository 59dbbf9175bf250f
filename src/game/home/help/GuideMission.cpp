/*
 * Pages through a guide in which a title page, at index -1, and one instantiated prefab take
 * turns.
 */
#include "game/home/help/GuideMission.h"

#include "platform/Log.h"

namespace vm {

void GuideMission::OpenWindow() {
  windowRoot.SetActive(true);
  ShowTitlePage();
}

void GuideMission::CloseWindow() {
  ClearCurrentPage();
  windowRoot.SetActive(false);
}

void GuideMission::ShowTitlePage() {
  ClearCurrentPage();
  titlePageObject.SetActive(true);
  currentIndex = -1;
}

void GuideMission::OpenGuideId(int id) {
  if (!Has(id)) return Log::Warning(Format("GuideMission: Guide ID {0} is out of range.", id));
  windowRoot.SetActive(true);
  ShowPage(id);
}

void GuideMission::ShowPage(int index) {
  ClearCurrentPage();
  // The previous page is gone by now, so an index out of range shows nothing and keeps
  // currentIndex; OpenGuideId tests its id beforehand.
  if (!Has(index)) return;
  Prefab(guidePrefabs[index]).Instantiate(contentParent);
  currentIndex = index;
}

void GuideMission::ClearCurrentPage() {
  titlePageObject.SetActive(false);
  contentParent.DestroyChildren();
}

}  // namespace vm
