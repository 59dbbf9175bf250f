#pragma once

#include "engine/Component.h"
#include "game/ui/HomeShell.h"

namespace vm {

/// Once a day, tells the player of the card that waits at the end of the campaign's next chapter.
class AnnouncementRewardWindow : public Component, public HomePart {
 public:
  static constexpr std::string_view Key_2_7Story = "2_7story", Key_NightMareOpen = "NightMareOpen";
  static constexpr std::string_view Key_AnnouncementShown_Prefix = "AnnouncementShown_";

  void Init(HomeShell& owner) override;
  void Open();
  void CloseAllPrefabs() { ShowOnly(announcementPrefabs, -1); }
  void ShowPrefab(int index);
  void Close();
  OPERATIONS(Component, Open, CloseAllPrefabs, ShowPrefab, Close);

 private:
  NodeList announcementPrefabs = Refs("announcementPrefabs");
};

}  // namespace vm
