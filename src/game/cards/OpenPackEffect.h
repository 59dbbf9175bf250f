#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Particles.h"
#include "game/define/CardPackSO.h"
#include "game/ui/Card.h"

namespace vm {

class ShoppingWindow;

/// The result of one draw: its cards turn up one by one, each in the light of its rarity.
class OpenPackEffect : public Component {
 public:
  void Init(ShoppingWindow& window);
  /// The cards stay out of sight for `revealDelay` seconds, while the pack or the door opens.
  void StartEffect(const CardList& cardDatas, const std::vector<int>& newCardIdList, float revealDelay = 0);
  /// Shows the pack itself bursting, for the packs that have no door.
  void Unwrap(const CardPackSO& pack);
  Routine ShowButtonAfterDelay(float delay, bool isTicketGacha, bool isTicket3, bool isTicket2);
  void ShowButtons(bool showNormalClose, bool showTicketClose, bool showRetry, bool showRetryAd);
  void HideAllButtons() { ShowButtons(false, false, false, false); }
  void ClosePanel();
  void TicketClosePanel() { ClosePanel(); }
  void CloseNewSSRWindow();
  void HideShareObject();
  void CheckShareReward();
  void OnClickShareButton();
  OPERATIONS(Component, ShowButtonAfterDelay, ShowButtons, HideAllButtons, ClosePanel, TicketClosePanel,
             CloseNewSSRWindow, HideShareObject, CheckShareReward, OnClickShareButton);

 private:
  void SetVisible(bool visible);
  void ShowNewSSRs(const std::vector<int>& serials);
  void Deal(const CardDataSO& definition, Vec2 offset, float zoom, float delay, bool isNew);

  ShoppingWindow* shoppingWindow = nullptr;
  Node& canvasGroup = Ref("canvasGroup");
  Prefab cardGlowPrefab{"drawn-card-glow"}, rarityTagPrefab{"drawn-card-rarity"},
      newTagPrefab{"drawn-card-new"}, ssrCharacterPrefab{"summon-art"};
  Node& cardsParent = Ref("cardsParent");
  Tween effectSequence;
  Button& closeButton = Ref<Button>("closeButton");
  Far<Particles> LevelUpParticle = FarRef<Particles>("LevelUpParticle");
  Button& ticketCloseButton = Ref<Button>("ticketCloseButton");
  Button& retryButton = Ref<Button>("retryButton");
  Button& retryAdButton = Ref<Button>("retryAdButton");
  Node& newSSREffectObject = Ref("newSSREffectObject");
  Node& shareObject = Ref("shareObject");
  Node& firstText = Ref("firstText");
  Node& ssrCharacterImages = Ref("ssrCharacterImages");
  Node& wrapper = Ref("wrapper");
  Node& flash = Ref("flash");
};

}  // namespace vm
