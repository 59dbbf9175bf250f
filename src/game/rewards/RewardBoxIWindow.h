#pragma once

#include "engine/Component.h"
#include "engine/widgets/Text.h"
#include "game/ui/HomeShell.h"

namespace vm {

/// The tickets that a daily draw of 1 to 100 pays.
int DailyTicketAmount(int draw);
/// The serials in one of the card box's sets, 0 to 3.
const std::vector<int>& CardBoxContents(int box);

/// The present box: a row for each gift that waits to be collected.
class RewardBoxIWindow : public Component, public HomePart {
 public:
  /// Whether the home screen marks the box. The daily ticket alone doesn't earn that.
  static bool DeservesBadge();

  void Init(HomeShell& owner) override;
  void Open();
  void Close();
  void UpdateRewardPanel();
  void UpdateOpenPackUI();
  void UpdatePromotionButtons() { gachaPromotionButton.SetActive(true); }
  void OnReceiveDailyRandomTicketButtonClick();
  void OnReceiveOpenPackButtonClicked();
  void OnReceiveSpecialCompensation();
  void OnReceiveStarTokenCompensation();
  void OpenTicketDialog(int ticketCount);
  void CloseTicketDialog() { ticketDialogPanel.SetActive(false); }
  OPERATIONS(Component, Open, Close, UpdateRewardPanel, UpdateOpenPackUI, UpdatePromotionButtons,
             OnReceiveDailyRandomTicketButtonClick, OnReceiveOpenPackButtonClicked,
             OnReceiveSpecialCompensation, OnReceiveStarTokenCompensation, OpenTicketDialog,
             CloseTicketDialog);

 private:
  /// A gift's row, with the button inside it.
  struct Row {
    Node& icon;
    Node& button;

    void Show(bool pending) const;
  };

  /// Marks a one-time gift received. False when it already was.
  static bool Accept(std::string_view receivedKey);
  void AfterReceipt();

  HomeShell* titleManager = nullptr;
  Node& rewardPanel = Ref("rewardPanel");
  Row dailyTicket{Ref("dailyTicketIconImage"), Ref("dailyTicketButton")};
  Row openPack{Ref("openPackIconImage"), Ref("openPackReceiveButton")};
  Row specialCompensation{Ref("specialCompensationIconImage"), Ref("specialCompensationReceiveButton")};
  Row starTokenCompensation{Ref("starTokenCompensationIconImage"), Ref("starTokenCompensationReceiveButton")};
  std::vector<Image*> openPackResultIcons = Refs<Image>("openPackResultIcons");
  Text& openPackContentsText = Ref<Text>("openPackContentsText");
  Text& specialCompensationRewardText = Ref<Text>("specialCompensationRewardText");
  Text& starTokenCompensationRewardText = Ref<Text>("starTokenCompensationRewardText");
  Node& emptyNote = Ref("emptyNote");
  Node& ticketDialogPanel = Ref("ticketDialogPanel");
  Text& ticketDialogText = Ref<Text>("ticketDialogText");
  Node& ticketDialogCloseButton = Ref("ticketDialogCloseButton");
  Node& gachaPromotionButton = Ref("gachaPromotionButton");
};

}  // namespace vm
