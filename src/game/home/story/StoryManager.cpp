/*
 * Shows one story page at a time, in either a notice view or a scene view. DisplayPrefabAtIndex is
 * the common way in: it picks the view, has Fill set the shared parts and lets FillScene add what
 * only scenes have.
 */
#include "game/home/story/StoryManager.h"

#include "engine/scene/Catalogue.h"
#include "engine/widgets/Text.h"
#include "game/home/story/StoryBook.h"
#include "game/services/SoundManager.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace vm {

void StoryManager::DisplayPrefabAtIndex(int index) {
  const std::vector<StoryPage>& pages = StoryPages();
  if (pages.empty()) Log::Error("Prefab list is not initialized or empty.");
  const bool exists = index >= 0 && index < std::ssize(pages);
  // A bad index hides the story and resets the position to -1.
  currentIndex = exists ? index : -1;
  node.SetActive(exists);
  if (!exists) return;

  const StoryPage& page = pages[index];
  noticeView.SetActive(page.notice);
  noticeView.Child("link").SetActive(page.link);
  sceneView.SetActive(!page.notice);
  Fill(page.notice ? noticeView : sceneView, page);
  if (!page.notice) FillScene(page);
}

void StoryManager::Fill(Node& view, const StoryPage& page) {
  view.Child<Text>("title").SetText(page.title.Get());
  view.Child<Text>("words").SetText(page.text.Get());
  view.Child("next").SetActive(!page.EndsChapter());
  view.Child("close").SetActive(page.EndsChapter());

  Image& picture = view.Child<Image>("picture");
  // Compared before SetSprite makes the two equal, so the entrance plays for a new picture alone.
  const bool changes = picture.Sprite() != page.picture;
  picture.SetSprite(page.picture);
  // Finishes the last entrance first, in case the player pages on quickly.
  entrance.Complete();
  if (changes) entrance = Animate().Play(picture, "step-in");
}

void StoryManager::FillScene(const StoryPage& page) {
  sceneView.Child<Image>("backdrop").SetSprite(page.backdrop);
  sceneView.Child<Text>("folio").SetText(Format("{0} / {1}", page.number, page.chapterLength));
  const std::string speaker = page.speaker.Get();
  sceneView.Child("nameplate").SetActive(!speaker.empty());
  sceneView.Child<Text>("speaker").SetText(speaker);
}

void StoryManager::NextButtonClicked() {
  // Goes from the last page, or from -1, to page 0.
  DisplayPrefabAtIndex(currentIndex + 1 < std::ssize(StoryPages()) ? currentIndex + 1 : 0);
  PlaySE(SEName::DecideA);
}

void StoryManager::CloseStory() {
  currentIndex = -1;
  node.SetActive(false);
  PlaySE(SEName::DecideB);
}

void StoryManager::Tell(std::string_view opener) {
  // Opens a page through an operation's name, such as the XMessage that XAccount passes.
  Type().operations.at(std::string(opener)).call(*this, {});
}

}  // namespace vm
