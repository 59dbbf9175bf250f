/*
 * Checks the shipped definitions as data: cards, effects, enemies, packs, stages, exchanges,
 * pictures and tunes have to agree with one another. Apart from the glyph test, which scans the
 * files themselves, the tests read the shared instance through All(). They gather what they meet
 * into sets or maps, then compare these with a table written here or with another part of the
 * definitions. GrowthLines and ForEachLevel supply the lists and the walk that several tests
 * share. Values streamed after an expectation name the entry to look for in the content.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ranges>

#include "engine/Audio.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"
#include "game/define/Definitions.h"
#include "game/events/LooseRewards.h"
#include "game/events/exchange/ExchangeFamily.h"
#include "game/events/score/TierLadder.h"
#include "platform/Device.h"

namespace vm {
namespace {

const Definitions& All() { return Definitions::Get(); }

// Both ends are included, hence the last + 1 for iota, which leaves out its end: Serials(105, 109)
// gives 105, 106, 107, 108 and 109.
std::vector<int> Serials(int first, int last) {
  const auto range = std::views::iota(first, last + 1);
  return {range.begin(), range.end()};
}

/// Every line of cards in which one grows into the next.
std::vector<std::vector<int>> GrowthLines() {
  // The next statements reach into this list by position, so the three lines starting at 450, 501
  // and 521 have to stay at indices 3, 4 and 5.
  std::vector<std::vector<int>> lines = {Serials(105, 109), Serials(120, 124), Serials(2615, 2621),
                                         Serials(450, 465), Serials(501, 515), Serials(521, 535)};
  // Erases by value, not by index, so 459 is followed directly by 461 in this line.
  std::erase(lines[3], 460);
  // The line starts at a serial outside its run: 354 takes the place of 501 and grows into 502. In
  // the same way 355 replaces 521 below.
  lines[4][0] = 354;
  lines[5][0] = 355;
  // Each of these cards grows once, into the next serial, as 2000 into 2001.
  for (int base : {2000, 2005, 2201, 2206, 2211, 2400, 2405, 2410, 2600, 2605, 2610,
                   3000, 3100, 3105, 3110, 3115, 3200, 3205, 3210, 3300, 3305, 3310}) {
    lines.push_back({base, base + 1});
  }
  return lines;
}

// Visits the levels of all modes. The id handed to the visitor is the position of the stage within
// its mode, not a field of the stage.
void ForEachLevel(const std::function<void(StageType, int, const StageLevelData&)>& visit) {
  for (const StageMode& mode : StageModes()) {
    // The counter is declared inside the loop head, so it starts again at 0 for each mode.
    for (int id = 0; const StageSO& stage : All().Stages(mode.type)) {
      for (const StageLevelData& level : stage.stageLevels) visit(mode.type, id, level);
      ++id;
    }
  }
}

TEST(DefinitionsContent, CardsAndEnemiesAreManyAndDistinct) {
  std::set<std::string> english, japanese, enemies, pictures;
  for (const CardDataSO* card : All().allPlayerCardsList) {
    EXPECT_TRUE(english.insert(card->cardName_EN).second && japanese.insert(card->cardName_JP).second)
        << card->serialNum;
  }
  for (const EnemyStatusSO& enemy : All().enemies) {
    enemies.insert(enemy.id);
    // Only the part before the first colon counts, so two sprites cut from the same picture are
    // one entry. Without a colon, find gives npos and the whole string is kept.
    pictures.insert(enemy.charaSprite.substr(0, enemy.charaSprite.find(':')));
  }
  EXPECT_GE(english.size(), 220u);
  EXPECT_GE(enemies.size(), 100u);
  // An id that recurs with the same picture adds nothing to either set, but two ids sharing a
  // picture leave this set smaller.
  EXPECT_EQ(pictures.size(), enemies.size());
}

TEST(DefinitionsContent, EveryEffectThatActsIsOnACardInPlay) {
  using enum CardEffect;
  // Effects seeded here pass without being seen on a card. The others have to turn up among the
  // player cards, the bonus cards of a mode or the cards that enemies place.
  std::set<CardEffect> found = {Sammon_Harpy, Ticket,       Sammon_R0002, Sammon_R0003, Sammon_P0003,
                                Sammon_B0003, Sammon_G0003, Sammon_P0004, Iron_Token};
  // No event hands out these two on a card.
  found.insert({Beginner_Token, StarToken2});
  const auto note = [&](const auto& cards) {
    for (const CardDataSO* card : cards) {
      // A null entry has no effect list to read.
      if (!card) continue;
      for (const CardEffectDefine& effect : card->effectList) found.insert(effect.cardEffect);
    }
  };
  note(All().allPlayerCardsList);
  for (const StageMode& mode : StageModes()) note(All().BonusCards(mode.type));
  for (const EnemyStatusSO& enemy : All().enemies) {
    for (const auto& row : enemy.useCardDatas) note(row.placeCardData);
  }
  // Walks the enum by number, which relies on its values running from 0 to kCardEffectCount - 1
  // without a gap.
  for (int i = 0; i < kCardEffectCount; ++i) {
    EXPECT_TRUE(found.contains(static_cast<CardEffect>(i))) << InfoOf(static_cast<CardEffect>(i)).id;
  }
}

TEST(DefinitionsContent, AGrownCardIsBetter) {
  for (const auto& line : GrowthLines()) {
    for (size_t i = 1; i < line.size(); ++i) {
      const CardDataSO &before = All().Card(line[i - 1]), &after = All().Card(line[i]);
      // The total has to rise strictly at each step, while force may stay equal or fall but not
      // rise.
      EXPECT_GT(after.totalEffectValue, before.totalEffectValue) << line[i];
      EXPECT_LE(after.force, before.force) << line[i];
      // The last card of a line is only ever the grown one, so whether it can be sold is not
      // checked here.
      EXPECT_FALSE(before.sellable) << "selling " << line[i - 1] << " would end its line";
    }
  }
}

// Gathers the serials a player can get from any source and compares them with the player cards in
// both directions. A card that nothing gives fails, and so does a source that gives a serial
// outside the list.
TEST(DefinitionsContent, EveryCardHasASource) {
  // The gifts of the story, the menu and the meadow camp, and 460, which only the repair knows.
  std::set<int> found = {354, 355, 450, 2610, 2615, 110, 150, 460};
  const auto note = [&](const CardList& cards) {
    for (const CardDataSO* card : cards) found.insert(card->serialNum);
  };
  note(All().playerInitialDeck);
  for (const CardPackSO& pack : All().cardPacks) note(pack.GetIncludedCards(kPackLevelCount));
  ForEachLevel([&](StageType type, int, const StageLevelData& level) {
    // A mode that skips the reward never pays the bonus cards of its enemies, so they do not count
    // as a source.
    if (ModeOf(type).skipsReward) return;
    for (const appearEnemyTable& wave : level.appearEnemyTables) {
      for (const EnemyStatusSO* enemy : wave.appearEnemys) note(enemy->bonusCardList);
    }
  });
  for (const ExchangeFamily& exchange : ExchangeFamilies()) {
    for (const ExchangeList& list : exchange.lists) {
      for (const ExchangeItem& item : list.items) {
        if (item.goods.IsCard()) found.insert(item.goods.number);
      }
    }
  }
  for (const LooseReward& reward : LooseRewards()) {
    if (reward.card) found.insert(*reward.card);
  }
  // Only the first card of a ladder is a gift here; later ones have to come from the growth step
  // below or from another source.
  for (const TierLadder& ladder : {kEventLadder, kHanabiLadder}) found.insert(ladder.firstCard);
  for (int trained : Serials(300, 314)) found.insert(trained);
  // Has to run after the other sources are in, because a line counts only if its first card has
  // been found. For example, 354 from the seed brings in 502 to 515, whereas finding 502 alone
  // would bring in nothing.
  for (const auto& line : GrowthLines()) {
    if (found.contains(line.front())) found.insert(line.begin(), line.end());
  }
  // Cards without a serial enter the set under this one number, which stands for no card that can
  // be owned.
  found.erase(CardDataSO::kNoSerial);
  std::set<int> ownable;
  for (const CardDataSO* card : All().allPlayerCardsList) ownable.insert(card->serialNum);
  // ContainerEq lists the missing and the unexpected serials, which points straight at the card
  // concerned.
  EXPECT_THAT(found, testing::ContainerEq(ownable));
}

TEST(DefinitionsContent, EveryPictureAndTuneExists) {
  for (const std::string& sprite : All().Sprites()) EXPECT_TRUE(Theme::Get().FindSprite(sprite)) << sprite;
  for (const std::string& tune : All().Tunes()) EXPECT_TRUE(Audio::HasMusic(tune)) << tune;
}

TEST(DefinitionsContent, EveryCharacterOfTheContentAndTheCodeHasAGlyph) {
  // The path is made canonical so that parent_path() is the real parent even behind a link or a
  // relative path. The sources are expected in src/game beside the content folder.
  const auto content = std::filesystem::canonical(Device::ContentFolder());
  // Keeps the first file for each character, as try_emplace leaves an existing entry alone, so a
  // missing glyph is reported once however often it is used.
  std::map<char32_t, std::string> firstSeenIn;
  for (const auto& folder : {content, content.parent_path() / "src/game"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      std::string text;
      // With a null character as the delimiter, getline takes the whole text file at once. A
      // directory leaves the text empty and adds no letters.
      if (entry.is_regular_file()) std::getline(std::ifstream(entry.path()), text, '\0');
      for (const Letter& letter : ReadRichText(text, false))
        firstSeenIn.try_emplace(letter.code, entry.path().native());
    }
  }
  // Guards the loop below, which would pass with nothing to check if the scan found no text.
  EXPECT_GT(firstSeenIn.size(), 1000);
  for (const auto& [code, file] : firstSeenIn) {
    // A newline needs no glyph. U+FFFD, the replacement character, is refused even if the font has
    // it, since it usually stands for bytes that could not be decoded.
    EXPECT_TRUE(code == '\n' || (code != 0xfffd && Fonts::Has(code)))
        << std::hex << static_cast<int>(code) << " in " << file;
  }
}

std::string IconOf(const std::string& picture) { return picture.substr(0, picture.find(':')); }

TEST(DefinitionsContent, TheCastsPicturesAreTheirsAlone) {
  // Nerw is Wren's mirror on the Verso; the Unwritten One is the Blank, fought.
  const std::set<std::pair<std::string, std::string>> sameFace = {{"nerw", "wren"}},
                                                      playedBy = {{"blank", "The Unwritten One"}};
  const auto cast = nlohmann::json::parse(std::ifstream(Device::ContentFolder() / "story/cast.json"));
  std::map<std::string, std::string> wornBy;
  for (const auto& [id, member] : cast.items()) {
    // When the icon is already taken, emplace changes nothing and returns the earlier entry, so
    // other->second is the member who wore it first.
    const auto [other, added] = wornBy.emplace(IconOf(member.at("picture")), id);
    // minmax puts the two ids in alphabetical order, so the lookup works whichever of them came
    // first. Pairs in sameFace therefore have to be written with the smaller id first.
    EXPECT_TRUE(added || sameFace.contains(std::minmax(other->second, id)))
        << id << " looks like " << other->second;
  }
  // A set, so that a name occurring several times with the same face is reported once.
  std::set<std::string> strangers;
  const auto check = [&](const std::string& picture, const std::string& name) {
    const auto member = wornBy.find(IconOf(picture));
    // The exception needs both the cast id and the English name to match, so another enemy or card
    // with the picture of "blank" still fails.
    if (member != wornBy.end() && !playedBy.contains({member->second, name}))
      strangers.insert(name + " wears the face of " + member->second);
  };
  for (const CardDataSO& card : All().cards) check(card.iconSprite, card.cardName_EN);
  for (const EnemyStatusSO& enemy : All().enemies) check(enemy.charaSprite, enemy.enemyName_EN);
  EXPECT_THAT(strangers, testing::IsEmpty());
}

TEST(DefinitionsContent, APackWithSummonsHoldsTheMaterialsTheirDuplicatesBecome) {
  for (const CardPackSO& pack : All().cardPacks) {
    for (const auto& [level, cards] : pack.packLevels) {
      // Summons are told by a rarity other than R. A level with only R cards, or with none at all,
      // needs no materials.
      if (std::ranges::none_of(cards, [](auto* card) { return RarityOf(card->serialNum) != Rarity::R; }))
        continue;
      // The cards are compared by address, which works because the packs point to the same objects
      // that Card() returns.
      for (int material : Serials(1985, 1988))
        EXPECT_THAT(cards, testing::Contains(&All().Card(material))) << pack.uniqueId << level;
    }
  }
}

TEST(DefinitionsContent, EveryFamilyHasItsStagesAndLevels) {
  using enum StageType;
  // Stages, and levels in each.
  const std::map<StageType, std::pair<size_t, size_t>> expected = {
      {Normal, {8, 3}},    {Special, {3, 3}},    {NightMare, {7, 3}}, {Second, {6, 3}},
      {Challenge, {1, 3}}, {RimitBoss, {1, 3}},  {Tower, {8, 1}},     {SeaSummer, {7, 1}},
      {Halloween, {4, 1}}, {Xmas, {4, 1}},       {HebiYear, {4, 1}},  {Anniversary, {4, 1}},
      {Robot, {4, 1}},     {Forge, {4, 1}},      {Beginner, {4, 1}},  {Princess, {4, 1}},
      {Event, {3, 1}},     {Hanabi, {3, 1}},     {Xmas_J, {3, 1}},    {NewYearScore, {1, 1}},
      {Star, {6, 2}},      {Nemesis, {3, 1}},    {Beast, {1, 9}},     {Healer, {1, 9}},
      {Toho, {1, 11}},     {BlackSmith, {3, 30}}};
  for (const StageMode& mode : StageModes()) {
    // at() throws for a mode that the table lacks, so a new mode cannot pass without a row here.
    const auto [stages, levels] = expected.at(mode.type);
    EXPECT_EQ(All().Stages(mode.type).size(), stages) << mode.listName;
    for (const StageSO& stage : All().Stages(mode.type)) {
      EXPECT_EQ(stage.stageLevels.size(), levels) << stage.name_EN;
      // A stage of Nemesis has a single level, and that one is Extra, so asking it for Easy would
      // find nothing.
      EXPECT_TRUE(stage.GetStageLevel(mode.type == Nemesis ? StageLevel::Extra : StageLevel::Easy))
          << stage.name_EN;
    }
  }
}

TEST(DefinitionsContent, EveryLevelCanBeOpened) {
  struct : StageProgress {
    bool IsClearStage(int id, StageLevel level, StageType type) const override {
      // The key is made of id, level and type in this order, the same order in which the loop
      // below emplaces it.
      return cleared.contains({id, level, type});
    }
    StageLevel NowStageLevel() const override { return StageLevel::Easy; }
    std::set<std::tuple<int, StageLevel, StageType>> cleared;
  } progress;
  // Plays on until a whole pass clears nothing new. exchange() resets the flag as each pass
  // begins, and a level cleared earlier does not set it again. If one level needs another that is
  // listed after it, the first pass clears the latter, the second the former, and the third ends
  // the loop. The set only grows, so the loop ends.
  for (bool opened = true; std::exchange(opened, false);) {
    ForEachLevel([&](StageType type, int id, const StageLevelData& level) {
      if (level.IsStageOpen(progress)) opened |= progress.cleared.emplace(id, level.stageLevel, type).second;
    });
  }
  // A level still closed now depends on something that no order of play can clear, such as two
  // levels waiting for each other.
  ForEachLevel([&](StageType type, int id, const StageLevelData& level) {
    EXPECT_TRUE(level.IsStageOpen(progress)) << NameOf(type) << id << NameOf(level.stageLevel);
  });
}

TEST(DefinitionsContent, EveryTokenOfAnExchangeDropsAndNoRewardIsEmpty) {
  std::set<Token> paid;
  ForEachLevel([&](StageType type, int id, const StageLevelData& level) {
    if (ModeOf(type).skipsReward) return;
    // What a win can offer is the bonus cards of the mode together with those of the enemies in
    // the level.
    CardList offered = All().BonusCards(type);
    for (const appearEnemyTable& wave : level.appearEnemyTables) {
      for (const EnemyStatusSO* enemy : wave.appearEnemys)
        std::ranges::copy(enemy->bonusCardList, std::back_inserter(offered));
    }
    for (const TokenInfo& token : Tokens()) {
      for (const CardDataSO* card : offered) {
        // A token without a reward effect does not drop from cards, so it cannot be marked as paid
        // here.
        if (!token.rewardEffect || !card->HasEffect(*token.rewardEffect)) continue;
        // The bonus of the level is added to the value of the card, and the sum has to stay above
        // zero: a card worth 3 with a bonus of -3 would pay nothing.
        EXPECT_GT(card->totalEffectValue + level.Bonus(token.token), 0) << NameOf(type) << id << token.id;
        paid.insert(token.token);
      }
    }
  });
  // Second star tokens come from the first list's crystal and from the daily clears.
  paid.insert(Token::Star2);
  for (const ExchangeFamily& exchange : ExchangeFamilies()) {
    for (const ExchangeList& list : exchange.lists)
      EXPECT_TRUE(paid.contains(list.token)) << InfoOf(list.token).id;
  }
}

TEST(DefinitionsContent, AHigherLevelNeverHasFewerStars) {
  const auto stars = [](const std::string& caption) {
    std::ptrdiff_t count = 0;
    // The star takes several bytes in UTF-8. Going on from at + 1 lands inside the star just
    // found, where no match can begin, so each star is counted once.
    for (size_t at = caption.find("★"); at != std::string::npos; at = caption.find("★", at + 1)) ++count;
    return count;
  };
  for (const StageMode& mode : StageModes()) {
    for (const StageSO& stage : All().Stages(mode.type)) {
      // The map sorts by level, so neighbours in it are neighbouring levels whatever order the
      // stage lists them in.
      std::map<StageLevel, std::ptrdiff_t> byLevel;
      for (const StageLevelData& level : stage.stageLevels)
        byLevel[level.stageLevel] = stars(level.difficulty_EN);
      // A stage with one level has no pair to compare. The loop relies on each stage having at
      // least one level.
      for (auto lower = byLevel.begin(), higher = std::next(lower); higher != byLevel.end();
           ++lower, ++higher) {
        // A caption without stars is exempt from the comparison. With 2, 0 and 1 stars the 0 is
        // skipped, and the 1 is then compared with that 0 and passes.
        if (higher->second > 0) {
          EXPECT_GE(higher->second, lower->second) << stage.name_EN << " " << NameOf(higher->first);
        }
      }
    }
  }
}

TEST(DefinitionsContent, ALevelScalesHealthAndAmountsButNotCounts) {
  // Picks the first enemy of the last wave in the stage with id 6, at the level asked for.
  const auto boss = [](StageLevel level) {
    return All()
        .FindStage(StageType::Normal, 6)
        ->GetStageLevel(level)
        ->appearEnemyTables.back()
        .appearEnemys[0];
  };
  const auto &easy = boss(StageLevel::Easy)->useCardDatas[0].placeCardData,
             &hard = boss(StageLevel::Hard)->useCardDatas[0].placeCardData;
  EXPECT_GT(boss(StageLevel::Hard)->maxHP, boss(StageLevel::Easy)->maxHP);
  // The values of the card in slot 0 are counts, so its effects are equal on both levels; the card
  // in slot 3 has an amount, which grows.
  EXPECT_EQ(hard[0]->effectList, easy[0]->effectList);
  EXPECT_GT(hard[3]->effectList[0].value, easy[3]->effectList[0].value);
}

}  // namespace
}  // namespace vm
