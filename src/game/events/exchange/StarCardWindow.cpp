/*
 * Grants the goods of the star exchange and announces them in a dialog. CanGrant turns down the
 * tiered card once its five saved keys exist; AddCardToDeck then grants by kind and passes the
 * matching row to ShowReward, which fills the reward's node and opens the dialog. Progress lives
 * in the preferences, one key a tier, and activeRewardObject remembers which reward has to be
 * hidden again.
 */
#include "game/events/exchange/StarCardWindow.h"

#include "game/events/exchange/GoodsView.h"
#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr int kFirstStarCard = 2615;  // The tale's gift. Tier n is n serials above it.
constexpr int kTierCount = 5, kNoTier = -1;
constexpr std::string_view kAllObtained = "StarSeqCard: すべてのティアが取得済みです。";

std::string TierKey(int tier) { return NumberedKey("StarSeqCard", tier); }

// Finds the first tier without a key. With keys for 1 and 2 it returns 3; a key counts by being
// there, whatever its value.
int NextTier() {
  for (int tier = 1; tier <= kTierCount; ++tier) {
    if (!Prefs::HasKey(TierKey(tier))) return tier;
  }
  return kNoTier;
}

}  // namespace

int StarCardWindow::AddStarCardSequential() {
  const int tier = NextTier();
  if (tier == kNoTier) {
    Log::Info(kAllObtained);
    return kNoTier;
  }
  // For tier 2 this passes serials 2617 and 2615.
  PlayerDeckData::GrowInto(kFirstStarCard + tier, kFirstStarCard);
  for (int reached = 1; reached <= tier; ++reached) Prefs::SaveInt(TierKey(reached), 1);
  return tier;
}

// Goods of other kinds pass without a look at the tiers.
bool StarCardWindow::CanGrant(const Goods& goods) const {
  if (goods.kind != Goods::Kind::StarTier || NextTier() != kNoTier) return true;
  Log::Info(kAllObtained);
  return false;
}

void StarCardWindow::AddCardToDeck(int shelfIndex, int index) {
  const Goods& goods = shelves[shelfIndex].list.items[index].goods;
  if (goods.kind == Goods::Kind::StarTier) {
    const int tier = AddStarCardSequential();
    Log::Info(Format("[StarCardWindow] AddStarCardSequential returned stage: {0}", tier));
    // The shelf's first five items and its reward nodes must stand in tier order, since tier 3 is
    // shown from row 2. CanGrant has to come first: with no tier left, -1 would turn into row -2.
    index = tier - 1;
  } else if (goods.kind == Goods::Kind::StarFinalTier) {
    PlayerDeckData::GrowInto(goods.number, goods.number - 1);
  } else {
    goods.Grant();
  }
  ShowReward(shelfIndex, index);
  PlaySE(SEName::Bonus);
}

void StarCardWindow::ShowReward(int shelfIndex, int index) {
  const NodeList& rewardList = shelfIndex == 0 ? deck1Rewards : deck2Rewards;
  Log::Info(
      Format("[StarCardWindow] ShowReward called. Index: {0}, List Count: {1}", index, rewardList.size()));
  const Goods& goods = shelves[shelfIndex].list.items[index].goods;
  Node& rewardObject = *rewardList.at(index);
  // Filled on first use. A later showing finds the children in place and adds no second picture.
  if (rewardObject.GetChildren().empty()) ShowGoods(rewardObject, goods);
  OpenRewardDialog(rewardObject,
                   Format(Localized("{0}\nを手に入れた！", "You received\n{0}!"), goods.Name()));
}

void StarCardWindow::OpenRewardDialog(Node& rewardObj, const std::string& text) {
  Log::Info(Format("[StarCardWindow] OpenRewardDialog. Panel: {0}, TextUI: {1}, RewardObj: {2}, Text: {3}",
                   rewardDialogPanel.Name(), rewardDialogText.Name(), rewardObj.Name(), text));
  // Hides the previous reward while it is still remembered; once activeRewardObject is
  // overwritten, nothing here could hide it.
  CloseRewardDialog();
  activeRewardObject = &rewardObj;
  rewardObj.SetActive(true);
  rewardDialogText.SetText(text);
  rewardDialogPanel.SetActive(true);
  Animate().Play(rewardObj, "pop");
}

void StarCardWindow::CloseRewardDialog() {
  rewardDialogPanel.SetActive(false);
  // Clears the pointer as it hides the node, so closing twice does no harm.
  if (activeRewardObject) std::exchange(activeRewardObject, nullptr)->SetActive(false);
}

}  // namespace vm
