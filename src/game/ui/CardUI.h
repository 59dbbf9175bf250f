/*
 * Holds the parts of a card's face and the calls that fill them. The fixed parts are references
 * found by node name while the object is being constructed, whereas the icons and effect lines
 * vary in number and are kept in two vectors.
 */
#pragma once

#include "engine/Component.h"
#include "engine/widgets/Text.h"
#include "game/define/CardDataSO.h"

namespace vm {

/// The face of a card. Its effect lines take the room they need, and its icons what is left.
class CardUI : public Component {
 public:
  void Init();
  void SetCardNameText(std::string_view name_JP, std::string_view name_EN);
  /// The frame tells whose card it is, and the rim its rarity.
  void SetCardBackSprite(int controller, const CardDataSO& definition);
  void AddCardIconImage(std::string_view sprite);
  void AddCardEffectText(const CardEffectDefine& effect);
  void ApplyCardEffectText(int index, const CardEffectDefine& effect);
  void SetForcePointText(int force);
  void SetAmountText(int amount);
  void SetHilight(bool on) { hilightImageObject.SetActive(on); }
  void ClearIconsAndEffects();
  // Only turns the "etcText" node on and leaves the effect lines as they are. EffectNoMore4 is its
  // counterpart.
  void EffectMax() { etcText.SetActive(true); }
  void EffectNoMore4() { etcText.SetActive(false); }
  OPERATIONS(Component, SetCardNameText, AddCardIconImage, SetForcePointText, SetAmountText,
             ClearIconsAndEffects, EffectMax, EffectNoMore4);

 private:
  void ShareRoom();

  Prefab cardIconPrefab{"card-icon"}, cardEffectTextPrefab{"card-effect-line"};
  Prefab colouredEffectTextPrefab{"card-effect-line-outlined"};
  // A reference member can't be bound again later, so the names given here have to match the nodes
  // of the card's template from the start.
  Image& cardBackImage = Ref<Image>("cardBackImage");
  Text& cardNameText = Ref<Text>("cardNameText");
  Node& cardIconParent = Ref("cardIconParent");
  Node& cardEffectTextParent = Ref("cardEffectTextParent");
  Text& cardForceText = Ref<Text>("cardForceText");
  Image& cardForceBackImage = Ref<Image>("cardForceBackImage");
  Text& quantityText = Ref<Text>("quantityText");
  Image& quantityBackImage = Ref<Image>("quantityBackImage");
  Node& hilightImageObject = Ref("hilightImageObject");
  Node& etcText = Ref("etcText");
  Image& rarityMark = Ref<Image>("rarityMark");
  // Plain pointers: emptying either vector destroys no node, so the nodes themselves have to be
  // removed separately.
  std::vector<Image*> icons;
  std::vector<Text*> effectLines;
};

}  // namespace vm
