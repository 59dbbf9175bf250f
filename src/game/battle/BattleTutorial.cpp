/*
 * Shows tutorial pages one at a time over a running battle. The stored tutorial progress picks the
 * first page, and from there Next and Back move through the list by index until Close. The page
 * that holds the note on breaking enemy cards has live text: while it is visible, each frame
 * searches the board again for the best target and rewrites the advice.
 */
#include "game/battle/BattleTutorial.h"

#include "game/battle/FieldManager.h"
#include "game/define/CardTags.h"
#include "game/define/Language.h"
#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace vm {
namespace {

// One effect with the Damage bit is enough, so a card that mixes damage with other effects still
// counts as an attack.
bool IsAttack(const Card& card) {
  return std::ranges::any_of(card.effects, [](const CardEffectDefine& effect) {
    return (TagsOfEffect(effect.cardEffect) & CardTagFilter::Damage) != CardTagFilter::None;
  });
}

}  // namespace

void BattleTutorial::Start() {
  CloseCurrentObject();
  const int progress = Data::instance->tutorialProgress();
  Log::Info(Format("BattleTutorial: Start with progress {0}", progress));
  PlayTutorial(progress);
}

// Progress 5 opens page 0, 4 opens page 5 and 3 opens page 11. Step 3 stores progress 2 as soon as
// its page opens, and 2 has no case here, so a later start from that value opens nothing.
void BattleTutorial::PlayTutorial(int id) {
  Log::Info(Format("PlayTutorial Called with ID: {0}", id));
  switch (id) {
    case 5:
      return OpenNumber(0);
    case 4:
      return OpenNumber(5);
    case 3:
      OpenNumber(11);
      return Data::instance->SetTutorialProgress(2);
    default:
      Log::Info(Format("No specific tutorial for ID: {0}", id));
  }
}

// An index outside the list changes nothing, which is why Back on page 0 simply stays there.
void BattleTutorial::OpenNumber(int id) {
  if (id < 0 || id >= std::ssize(tutorialPrefabs)) return;
  currentId = id;
  ShowOnly(tutorialPrefabs, id);
  retireButtonObject->SetActive(false);
  // This has to follow ShowOnly, which decides whether the note is visible. Frames are requested
  // just for that page, and the text is filled at once instead of waiting for the next Update.
  WantFrames(breakingNote.Shown());
  if (breakingNote.Shown()) ShowBreakingAdvice();
}

void BattleTutorial::Next() {
  currentId + 1 < std::ssize(tutorialPrefabs) ? OpenNumber(currentId + 1) : Close();
}

void BattleTutorial::Back() { OpenNumber(currentId - 1); }

void BattleTutorial::Close() {
  CloseCurrentObject();
  currentId = -1;
  retireButtonObject->SetActive(true);
  WantFrames(false);
}

void BattleTutorial::Update() {
  if (breakingNote.Shown()) ShowBreakingAdvice();
}

void BattleTutorial::ShowBreakingAdvice() {
  const Card* attack = EasiestAttackToBreak();
  if (!attack) {
    return breakingNote.SetText(Localized(
        "これは敵のカードにも使えるよ！\n敵の攻撃に重ねて強度の合計を10以上にすれば、攻撃ごと消せるんだ。",
        "That works on the enemy's cards too! Drop a card on an enemy attack so that the forces add up to 10 "
        "or more, and it never happens."));
  }
  // In both texts {0} is the force of the attack, {1} the least force that breaks it and {2} its
  // name. With the threshold of 10 named in the general text above, an attack of force 7 gives {1}
  // = 3.
  const std::string advice =
      OneCardBreaks(*attack)
          ? Localized(
                "これは敵のカードにも使えるよ！\n"
                "強度{0}の「{2}」に強度{1}以上を重ねれば、攻撃ごと消せるんだ。",
                "That works on the enemy's cards too! Drop a force of {1} or more on their {2}, an attack of "
                "force {0}, and it never happens.")
          : Localized(
                "これは敵のカードにも使えるよ！\n"
                "強度{0}の「{2}」には強度{1}以上が要るけど、手札の1枚では足りないね。"
                "まず自分の枠で合成して、そのカードを「{2}」に重ねてね。",
                "That works on the enemy's cards too! Their {2}, an attack of force {0}, takes a force of "
                "{1} or more, and no card in your hand has that much. Compose one in a slot first, then "
                "drag it from the slot onto their {2}.");
  breakingNote.SetText(Format(advice, attack->forcePoint, Card::MaxForcePoint + 1 - attack->forcePoint,
                              attack->baseCardData->Name()));
}

// A card qualifies when the two forces add up to more than MaxForcePoint and the field doesn't
// refuse the pair. The player's cards already on slots count as well as the hand, since they can
// be dragged onto the attack too.
bool BattleTutorial::OneCardBreaks(const Card& attack) const {
  std::vector<Card*> mine = fieldManager->CardsIn(CardZone::ZoneType::Hand);
  for (int slot = 0; slot < FieldManager::kSlots; ++slot) {
    Card* card = fieldManager->CardInSlot(slot);
    if (card && card->controllerCharaID == Card::CharaID_Player) mine.push_back(card);
  }
  return std::ranges::any_of(mine, [&attack](const Card* card) {
    return attack.forcePoint + card->forcePoint > Card::MaxForcePoint &&
           !FieldManager::RefusesComposition(attack, *card);
  });
}

// The strongest attack needs the fewest added points, so the highest force wins. On a tie the
// lower slot stays: forces 4, 7, 7 give the first 7. Without an enemy attack the result is null,
// and the caller falls back to general advice.
const Card* BattleTutorial::EasiestAttackToBreak() const {
  const Card* easiest = nullptr;
  for (int slot = 0; slot < FieldManager::kSlots; ++slot) {
    const Card* card = fieldManager->CardInSlot(slot);
    if (card && card->controllerCharaID == Card::CharaID_Enemy && IsAttack(*card) &&
        (!easiest || card->forcePoint > easiest->forcePoint))
      easiest = card;
  }
  return easiest;
}

}  // namespace vm
