#pragma once

#include <string>
#include <vector>

namespace vm {

/// A text of the story, in both languages.
struct StoryText {
  std::string jp, en;

  std::string Get() const;
};

/// One page, with what it takes over from its chapter and from its speaker.
struct StoryPage {
  StoryText title, speaker, text;
  std::string backdrop, picture;
  bool notice = false;  // A panel over the screen rather than a scene.
  bool link = false;    // The notice offers the official page.
  int number = 0, chapterLength = 0;

  bool EndsChapter() const { return number == chapterLength; }
};

/// Every page of content/story by its index, read on first use. Throws ContentError for a faulty file.
const std::vector<StoryPage>& StoryPages();

}  // namespace vm
