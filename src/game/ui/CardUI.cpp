/*
 * Draws a card's face: frame, rarity mark, name, force, amount, icons and effect lines. Icons and
 * lines are created from prefabs one at a time, and after each one `ShareRoom` divides the fixed
 * space below the name between them again. `icons` and `effectLines` point at the created
 * children, so they are filled and emptied along with them.
 */
#include "game/ui/CardUI.h"

#include "game/ui/Card.h"
#include "platform/Format.h"

namespace vm {
namespace {

/// How a player's card of one rarity looks.
struct RarityLook {
  std::string_view frame, mark;
};
// Indexed by the number of the card's rarity, so the rows must keep that order.
constexpr RarityLook kRarityLooks[] = {
    {"card-frame-r", ""}, {"card-frame-sr", "card-mark-sr"}, {"card-frame-ssr", "card-mark-ssr"}};

// The icons and the effect lines share the face below the name.
constexpr float kFaceWidth = 140, kFaceHeight = 176;
constexpr float kRowHeight = 22, kLinesPad = 4, kLeastLinesHeight = 68, kMostLinesHeight = 138;

// Counts line breaks, so a name with one break takes 2 rows.
float RowsOf(const Text* line) { return 1 + static_cast<float>(std::ranges::count(line->GetText(), '\n')); }

}  // namespace

void CardUI::Init() {
  quantityText.SetText("");
  quantityBackImage.color = kClear;
}

void CardUI::SetCardNameText(std::string_view name_JP, std::string_view name_EN) {
  cardNameText.SetText(Localized(name_JP, name_EN));
}

void CardUI::SetCardBackSprite(int controller, const CardDataSO& definition) {
  const RarityLook& look = kRarityLooks[static_cast<int>(RarityOf(definition.serialNum))];
  rarityMark.SetSprite(controller == Card::CharaID_Player ? look.mark : "");
  // Indexed by controller: 0 is the player, 1 the enemy and 2 the bonus. A custom frame goes
  // before all of these, and for -1 the frame is left as it was.
  const std::string_view frames[] = {look.frame, "card-frame-enemy", "card-frame-bonus"};
  if (!definition.customFrameSprite.empty()) {
    cardBackImage.SetSprite(definition.customFrameSprite);
  } else if (controller >= 0 && controller < std::ssize(frames)) {
    cardBackImage.SetSprite(frames[controller]);
  }
}

void CardUI::AddCardIconImage(std::string_view sprite) {
  icons.push_back(&cardIconPrefab.Instantiate<Image>(cardIconParent));
  icons.back()->SetSprite(sprite);
  ShareRoom();
}

void CardUI::AddCardEffectText(const CardEffectDefine& effect) {
  const std::string name = effect.Name();
  // A name that brings its own colour tag gets a separate prefab.
  const Prefab& prefab = name.starts_with("<color") ? colouredEffectTextPrefab : cardEffectTextPrefab;
  effectLines.push_back(&prefab.Instantiate<Text>(cardEffectTextParent));
  effectLines.back()->SetText(name);
  ShareRoom();
}

void CardUI::ApplyCardEffectText(int index, const CardEffectDefine& effect) {
  if (index < std::ssize(effectLines)) effectLines[index]->SetText(effect.Name());
}

void CardUI::ShareRoom() {
  float rows = 0;
  for (const Text* line : effectLines) rows += RowsOf(line);
  // Three rows ask for 3 * 22 + 8 = 74, which leaves 102 for the icons. One row asks for 30 but
  // gets 68, and seven ask for 162 but get 138, so their lines are squeezed.
  const float linesHeight =
      std::clamp(rows * kRowHeight + 2 * kLinesPad, kLeastLinesHeight, kMostLinesHeight);
  cardEffectTextParent.SetSize({kFaceWidth, linesHeight});
  // Each line's height follows its rows. With no lines `rows` is 0, but then the loop never
  // divides by it.
  for (Text* line : effectLines)
    line->SetSize({kFaceWidth - 2 * kLinesPad, (linesHeight - 2 * kLinesPad) * RowsOf(line) / rows});

  const float iconsHeight = kFaceHeight - linesHeight;
  // Several icons overlap by up to a third of their width.
  const float side =
      std::min(iconsHeight - 8, kFaceWidth / (0.35f + 0.65f * static_cast<float>(icons.size())));
  cardIconParent.SetSize({kFaceWidth, iconsHeight});
  for (Image* icon : icons) icon->SetSize({side, side});
}

void CardUI::SetForcePointText(int force) {
  // A force of 0 or less shows neither number nor backing; from 9 up the number is red.
  cardForceText.SetText(force > 0 ? std::to_string(force) : "");
  cardForceText.color = force >= Card::MaxForcePoint ? Color::Of(1, 0, 0) : kWhite;
  cardForceBackImage.color = force > 0 ? kWhite : kClear;
}

void CardUI::SetAmountText(int amount) {
  quantityText.SetText(Format("x{0}", amount));
  quantityBackImage.color = kWhite;
}

void CardUI::ClearIconsAndEffects() {
  cardIconParent.DestroyChildren();
  cardEffectTextParent.DestroyChildren();
  // The pointers must go along with the destroyed children, or the next `ShareRoom` would resize
  // nodes that are gone.
  icons.clear();
  effectLines.clear();
}

}  // namespace vm
