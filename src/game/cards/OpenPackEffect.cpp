/*
 * Plays the result of a draw over the shop. StartEffect clears what the last draw left, times a
 * flash to the reveal and deals the cards one after another, and ShowButtonAfterDelay then offers
 * the buttons that suit the kind of draw. Closing clears the table again and tells the shop that
 * the draw is final. Init has to run first, since closing goes through the shop window. A one-time
 * reward for sharing is handled here too.
 */
#include "game/cards/OpenPackEffect.h"

#include "game/cards/ShoppingWindow.h"
#include "game/define/Definitions.h"
#include "game/state/Data.h"
#include "game/ui/StatusBar.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

// Saved in the player's preferences, so with another key those who had the reward could claim it
// again.
constexpr std::string_view kSharedKey = "Gachaシェア";
constexpr int kShareTickets = 3;
constexpr int kCardsInRow = 3;
constexpr float kDealSeconds = 0.16f;
constexpr Vec2 kCardPitch{186, 262};
constexpr float kRoomForSummons = 110;

struct RarityLight {
  std::string_view name, halo, tag;
};
// Indexed by the value of Rarity, so the order has to follow that enum.
constexpr RarityLight kLights[] = {
    {"R", "halo-r", "tag-r"}, {"SR", "halo-sr", "tag-sr"}, {"SSR", "halo-ssr", "tag-ssr"}};

/// From the middle of the table, with every row centred.
Vec2 SeatOf(int index, int count) {
  // With 5 cards there are (5 + 2) / 3 = 2 rows, and the last row holds 2. Card 4 sits in row 1 at
  // place 1, which is half a pitch right of and half a pitch off the middle: 93 by 131.
  const int row = index / kCardsInRow, rows = (count + kCardsInRow - 1) / kCardsInRow;
  const int inRow = std::min(kCardsInRow, count - row * kCardsInRow);
  const auto centred = [](int place, int of) { return static_cast<float>(2 * place - of + 1) / 2; };
  return {centred(index % kCardsInRow, inRow) * kCardPitch.x, centred(row, rows) * kCardPitch.y};
}

// Fewer cards are drawn larger: a single card at 1.9, a single row of two or three at 1.24, and
// more at 1.06.
float ZoomFor(int count) { return count == 1 ? 1.9f : count <= kCardsInRow ? 1.24f : 1.06f; }

}  // namespace

void OpenPackEffect::Init(ShoppingWindow& window) {
  shoppingWindow = &window;
  // The node itself stays active, and from then on SetVisible hides it through alpha and lets
  // presses pass through.
  node.SetActive(true);
  SetVisible(false);
  LevelUpParticle->Stop();
}

// Clears the table in both directions, so a new draw never starts with old cards or buttons.
// Showing leaves alpha at 0 as well, because StartEffect fades it in.
void OpenPackEffect::SetVisible(bool visible) {
  // A fade still running would go on changing the alpha that is set below.
  effectSequence.Kill();
  cardsParent.DestroyChildren();
  CloseNewSSRWindow();
  HideAllButtons();
  wrapper.SetActive(false);
  canvasGroup.alpha = 0;
  canvasGroup.interactable = visible;
  canvasGroup.letsPressesThrough = !visible;
}

void OpenPackEffect::StartEffect(const CardList& cardDatas, const std::vector<int>& newCardIdList,
                                 float revealDelay) {
  constexpr float kFadeIn = 0.1f;
  SetVisible(true);
  flash.alpha = 0;
  // The fade-in and the flash's rise are taken off the wait, so the flash peaks as the cards are
  // due. For a delay of 1 second it waits 0.7; delays under 0.3 wait not at all.
  effectSequence = Animate().Fade(canvasGroup, 1, kFadeIn).Wait(std::max(0.0f, revealDelay - kFadeIn - 0.2f));
  effectSequence.Fade(flash, 1, 0.2f, Ease::InQuad).Fade(flash, 0, 0.4f);
  if (!newCardIdList.empty()) ShowNewSSRs(newCardIdList);

  const int count = static_cast<int>(cardDatas.size());
  const float zoom = ZoomFor(count);
  // Moves the cards off the middle to leave room for the art of the new summons.
  const Vec2 middle{0, newCardIdList.empty() ? 0 : kRoomForSummons};
  std::vector<int> unmarked = newCardIdList;
  for (int i = 0; i < count; ++i) {
    // Erasing from the copy marks only the first of several equal cards as new. If a new card is
    // drawn twice, the second finds its serial gone.
    const bool isNew = std::erase(unmarked, cardDatas[i]->serialNum) > 0;
    // The spacing grows with the zoom so that larger cards keep their gaps. With a reveal delay of
    // 1 second the first card starts at 1.16 and the third at 1.48.
    Deal(*cardDatas[i], middle + SeatOf(i, count) * zoom, zoom,
         revealDelay + kDealSeconds * static_cast<float>(i + 1), isNew);
  }
}

void OpenPackEffect::Deal(const CardDataSO& definition, Vec2 offset, float zoom, float delay, bool isNew) {
  Node& card = Card::Create(cardsParent, definition).node;
  const Rarity rarity = RarityOf(definition.serialNum);
  Node& glow = cardGlowPrefab.Instantiate(card);
  // Puts the glow before the card's other children.
  glow.SetSiblingIndex(0);
  const RarityLight& light = kLights[static_cast<int>(rarity)];
  glow.Child<Image>("halo").SetSprite(light.halo);
  auto& tag = rarityTagPrefab.Instantiate<Image>(card);
  tag.SetSprite(light.tag);
  tag.Child<Text>("label").SetText(light.name);
  if (isNew) newTagPrefab.Instantiate(card);
  card.zoom = zoom;
  // The card starts unseen, small and at its parent's origin, and stays so through the wait. Fade,
  // move and growth then run together, joined to one another.
  card.alpha = 0;
  card.scale = 0.3f;
  card.Animate()
      .Wait(delay)
      .Call([&glow, rarity] {
        if (rarity != Rarity::R) glow.Child<Particles>("sparks").Play();
      })
      .Fade(card, 1, 0.12f)
      .Join()
      .Offset(card, offset, 0.3f, Ease::OutCubic)
      .Join()
      .Scale(card, 1, 0.36f, Ease::OutBack);
}

void OpenPackEffect::ShowNewSSRs(const std::vector<int>& serials) {
  newSSREffectObject.SetActive(true);
  Data::instance->LogSSREvent();
  for (const int serial : serials) {
    // A serial without a definition is left out of the art instead of stopping the rest.
    if (const CardDataSO* card = Definitions::Get().FindCard(serial))
      ssrCharacterPrefab.Instantiate<Image>(ssrCharacterImages).SetSprite(card->iconSprite);
  }
}

void OpenPackEffect::Unwrap(const CardPackSO& pack) {
  wrapper.Child<Image>("icon").SetSprite(pack.packIcon);
  wrapper.Child<Text>("name").SetText(pack.Name());
  wrapper.SetActive(true);
}

Routine OpenPackEffect::ShowButtonAfterDelay(float delay, bool isTicketGacha, bool isTicket3,
                                             bool isTicket2) {
  co_await Seconds(delay);
  // These two come before the general ticket flag. Ticket3 gets only the retry by ad, and Ticket2
  // only the ticket close button. Otherwise a ticket draw gets its close button and a retry, and
  // the rest the normal close button.
  if (isTicket3 || isTicket2) {
    ShowButtons(false, !isTicket3, false, isTicket3);
  } else {
    ShowButtons(!isTicketGacha, isTicketGacha, isTicketGacha, false);
  }
}

void OpenPackEffect::ShowButtons(bool showNormalClose, bool showTicketClose, bool showRetry,
                                 bool showRetryAd) {
  closeButton.SetActive(showNormalClose);
  ticketCloseButton.SetActive(showTicketClose);
  retryButton.SetActive(showRetry);
  retryAdButton.SetActive(showRetryAd);
  // Sharing is offered together with the ticket close button, so it has no flag of its own.
  shareObject.SetActive(showTicketClose);
  CheckShareReward();
}

void OpenPackEffect::ClosePanel() {
  // Clears the cards and buttons before the shop goes on, so that the finished draw cannot be
  // pressed again.
  SetVisible(false);
  shoppingWindow->EffectStop();
  // From here on the cards can be moved or sold, so the draw can no longer be taken back.
  shoppingWindow->ConfirmTicket3Result();
}

void OpenPackEffect::CloseNewSSRWindow() {
  newSSREffectObject.SetActive(false);
  ssrCharacterImages.DestroyChildren();
}

// Hides the share button for 2 seconds through alpha and presses, leaving its active state to
// ShowButtons. Both calls use the same lambda, which the delayed one holds as a copy.
void OpenPackEffect::HideShareObject() {
  const auto show = [this](bool shown) {
    shareObject.alpha = shown ? 1 : 0;
    shareObject.letsPressesThrough = !shown;
  };
  show(false);
  After(2, [show] { show(true); });
}

// The note about the first reward shows until the key exists.
void OpenPackEffect::CheckShareReward() { firstText.SetActive(!Prefs::HasKey(kSharedKey)); }

void OpenPackEffect::OnClickShareButton() {
  // The key is the record that the reward was given, so a second press adds no tickets.
  if (Prefs::HasKey(kSharedKey)) return;
  Data::instance->ChangePlayerTicket(kShareTickets);
  StatusBar::Instance().UpdateTicketText();
  Prefs::SaveInt(kSharedKey, 1);
  CheckShareReward();
  Log::Info("Gacha Share First Reward Given: 3 Tickets");
}

}  // namespace vm
