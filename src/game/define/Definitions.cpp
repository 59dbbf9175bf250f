/*
 * Answers lookups over the loaded tables of the game. The constructor lets a DefinitionsLoader
 * fill this object, and the methods here only read it. Lookups of cards, stages and packs hand out
 * pointers or references into the tables. The loader calls FindCard, FindPack and FindStage while
 * it is still at work, and they then cover only what has been stored so far.
 */
#include "game/define/Definitions.h"

#include <algorithm>
#include <ranges>

#include "game/define/DefinitionsLoader.h"
#include "game/define/StatusEffect.h"
#include "platform/ContentError.h"
#include "platform/Device.h"
#include "platform/Format.h"

namespace vm {

// The static is built by the first call. If a ContentError leaves the constructor, it stays
// unbuilt and the next call reads the folder again.
const Definitions& Definitions::Get() {
  static Definitions definitions(Device::ContentFolder() / "definitions");
  return definitions;
}

Definitions::Definitions(const std::filesystem::path& folder) { DefinitionsLoader(*this, folder).Load(); }

const CardDataSO* Definitions::FindCard(int serialNum) const {
  // The binary search needs ascending serials and stops at the first one not below the wanted one.
  // With 3, 5 and 9, a search for 7 stops at 9, so the serial is compared once more.
  const auto found = std::ranges::lower_bound(allPlayerCardsList, serialNum, {}, &CardDataSO::serialNum);
  return found != allPlayerCardsList.end() && (*found)->serialNum == serialNum ? *found : nullptr;
}

const CardDataSO& Definitions::Card(int serialNum) const {
  const CardDataSO* card = FindCard(serialNum);
  if (!card) throw ContentError(Format("definitions/cards: no card has the serial {0}", serialNum));
  return *card;
}

const std::vector<StageSO>& Definitions::Stages(StageType type) const {
  // Static, so that the reference returned for a reserved family outlives the call.
  static const std::vector<StageSO> kNone;
  const int mode = ModeIndex(type);
  return mode < 0 ? kNone : stages[mode];
}

const StageSO* Definitions::FindStage(StageType type, int stageID) const {
  const auto& list = Stages(type);
  return stageID >= 0 && stageID < std::ssize(list) ? &list[stageID] : nullptr;
}

const CardList& Definitions::BonusCards(StageType type) const {
  // LoadRewardCards throws unless every mode of StageModes() has its list, so the result of find
  // is used without a test.
  return bonusLists.find(ModeOf(type).bonusList)->second;
}

const CardPackSO* Definitions::FindPack(std::string_view uniqueId) const {
  const auto found = std::ranges::find(cardPacks, uniqueId, &CardPackSO::uniqueId);
  return found == cardPacks.end() ? nullptr : &*found;
}

std::set<std::string> Definitions::Sprites() const {
  std::set<std::string> sprites;
  for (const CardDataSO& card : cards) sprites.insert({card.iconSprite, card.customFrameSprite});
  for (const EnemyStatusSO& enemy : enemies) sprites.insert(enemy.charaSprite);
  for (const CardPackSO& pack : cardPacks) sprites.insert(pack.packIcon);
  // SkinImages is enough, because LoadSkins puts the same pictures in the thumbnails and icons.
  for (const JobSkinImage& job : jobSkinImages) sprites.insert(job.SkinImages.begin(), job.SkinImages.end());
  for (const StageSO& stage : stages | std::views::join)
    sprites.insert({stage.stageIcon, stage.stagePicture});
  for (const TokenInfo& token : Tokens()) sprites.emplace(token.sprite);
  for (int i = 0; i < kStatusEffectCount; ++i)
    sprites.emplace(InfoOf(static_cast<StatusEffectType>(i)).sprite);
  sprites.erase("");
  return sprites;
}

std::set<std::string> Definitions::Tunes() const {
  std::set<std::string> tunes;
  for (const StageSO& stage : stages | std::views::join)
    tunes.insert({stage.stageBGMClip, stage.bossBGMClip});
  return tunes;
}

}  // namespace vm
