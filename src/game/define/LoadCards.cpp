/*
 * Reads cards, decks, reward lists and packs. ReadCard puts each card into the shared deque, and
 * the loaders then file its address by serial or id. ReadSerials turns texts of serials into card
 * lists for decks, packs and drops, so it works only once LoadPlayerCards has finished. ReadDrops
 * needs the reward cards as well.
 */
#include <algorithm>

#include "game/define/CardTags.h"
#include "game/define/DefinitionsLoader.h"
#include "platform/ContentError.h"
#include "platform/Format.h"

namespace vm {
namespace {

constexpr size_t kMostEffects = 6;
constexpr int kMostCopies = 60;

std::optional<CardPackType> ParsePackType(std::string_view name) {
  // The position becomes the enum value, so the names must keep the order of CardPackType:
  // "Ticket" at index 2 gives the value 2.
  constexpr std::string_view kNames[] = {"Normal", "AD", "Ticket", "Ticket2", "Ticket3"};
  const auto found = std::ranges::find(kNames, name);
  return found == std::end(kNames) ? std::nullopt : std::optional(static_cast<CardPackType>(found - kNames));
}

}  // namespace

std::vector<CardEffectDefine> DefinitionsLoader::ReadEffects(const Entry& entry) {
  std::vector<CardEffectDefine> effects;
  for (const std::string& item : Split(entry.Text("effects"), ',')) {
    // An item is an effect name with an optional number. Without one the value is 0.
    const auto words = Words(item);
    if (words.empty() || words.size() > 2) entry.FailUnknown("effect", item);
    const CardEffect effect = entry.Known(ParseCardEffect(words[0]), "effect", words[0]);
    effects.push_back({effect, words.size() == 2 ? ParseNumber(entry, words[1]) : 0});
  }
  if (effects.size() > kMostEffects) entry.Fail("a card holds at most six effects");
  return effects;
}

CardDataSO& DefinitionsLoader::ReadCard(const Entry& entry) {
  // A deque doesn't move its elements when it grows at the end, so the address of this card stays
  // good for the tables that keep it.
  CardDataSO& card = into.cards.emplace_back();
  card.cardName_JP = entry.Text("jp");
  card.cardName_EN = entry.Text("en");
  card.iconSprite = entry.Text("icon");
  card.customFrameSprite = entry.Text("frame", "");
  card.force = entry.Number("force", 0);
  card.effectList = ReadEffects(entry);
  for (const CardEffectDefine& effect : card.effectList) card.totalEffectValue += effect.value;
  return card;
}

CardList DefinitionsLoader::ReadSerials(const Entry& entry, std::string_view text) const {
  CardList cards;
  for (const std::string_view word : Words(text)) {
    // In "12x3" the x is at 2, which gives card 12 three times. Without an x, substr takes the
    // whole word and one copy is added. "12x" fails in ParseNumber, as nothing follows the x.
    const size_t times = word.find('x');
    const CardDataSO* card = into.FindCard(ParseNumber(entry, word.substr(0, times)));
    const int copies = times == word.npos ? 1 : ParseNumber(entry, word.substr(times + 1));
    if (!card || copies > kMostCopies) entry.FailUnknown("card", word);
    cards.insert(cards.end(), copies, card);
  }
  return cards;
}

CardList DefinitionsLoader::ReadDrops(const Entry& entry) const {
  // Both keys may be left out. Drops are player cards by serial, prizes are reward cards by id.
  CardList drops = ReadSerials(entry, entry.Text("drops", ""));
  for (const std::string& id : Words(entry.Text("prizes", "")))
    drops.push_back(Lookup(rewardCards, entry, "reward card", id));
  return drops;
}

void DefinitionsLoader::LoadPlayerCards() {
  // The map sorts by serial whatever the order of the files, and FindCard relies on that order.
  // The list is filled only at the end, so no player card can be found before then.
  std::map<int, const CardDataSO*> bySerial;
  Entry::ReadAll(folder / "cards", [&](const Entry& entry) {
    CardDataSO& card = ReadCard(entry);
    card.serialNum = entry.Number("serial");
    // A card with "sell" set to 0 is sellable at a price of 0, while a card without the key isn't
    // sellable.
    card.sellable = entry.Has("sell");
    card.sellPrice = entry.Number("sell", 0);
    // The tags that follow from the effects come first; the entry can add tags but not take one
    // away.
    card.filterTags = TagsOfEffects(card);
    for (const std::string& tag : Words(entry.Text("tags", "")))
      card.filterTags |= entry.Known(ParseCardTag(tag), "tag", tag);
    if (!bySerial.emplace(card.serialNum, &card).second) entry.Fail("the serial is taken");
  });
  for (const auto& [serial, card] : bySerial) into.allPlayerCardsList.push_back(card);
}

void DefinitionsLoader::LoadRewardCards() {
  Entry::ReadAll(folder / "reward-cards.json", [&](const Entry& entry) {
    Register<const CardDataSO*>(rewardCards, entry, &ReadCard(entry));
  });

  const auto file = folder / "reward-lists.json";
  Entry::ReadAll(file, [&](const Entry& entry) {
    CardList list;
    for (const std::string& id : Words(entry.Text("cards")))
      list.push_back(Lookup(rewardCards, entry, "reward card", id));
    if (list.empty()) entry.Fail("the list is empty");
    Register(into.bonusLists, entry, std::move(list));
  });
  for (const StageMode& mode : StageModes()) {
    if (!into.bonusLists.contains(mode.bonusList))
      throw ContentError(Format("{0}: \"{1}\" is missing", file.string(), mode.bonusList));
  }
}

void DefinitionsLoader::LoadDecks() {
  const auto file = folder / "decks.json";
  ById<CardList> decks;
  Entry::ReadAll(
      file, [&](const Entry& entry) { Register(decks, entry, ReadSerials(entry, entry.Text("cards"))); });
  // Indexing adds an empty list for a deck that isn't there, so the test below catches a missing
  // deck and an empty one alike.
  into.playerInitialDeck = decks["first"];
  into.playerInitialSecondDeck = decks["second"];
  if (into.playerInitialDeck.empty() || into.playerInitialSecondDeck.empty()) {
    throw ContentError(file.string() + ": must list the decks \"first\" and \"second\"");
  }
}

void DefinitionsLoader::LoadPack(const Entry& entry) {
  CardPackSO pack{.name_JP = entry.Text("jp"),
                  .name_EN = entry.Text("en"),
                  .explain_JP = entry.Text("about_jp"),
                  .explain_EN = entry.Text("about_en"),
                  .packIcon = entry.Text("icon"),
                  .price = entry.Number("gold", 0),
                  .cardNum = entry.Number("cards"),
                  .Ticketprice = entry.Number("tickets", 0),
                  .SPTicketPrice = entry.Number("spTickets", 0),
                  .uniqueId = entry.Text("id"),
                  .isFirstDrawFree = entry.Flag("firstFree"),
                  .type = entry.Known(ParsePackType(entry.Text("type")), "pack type", entry.Text("type"))};
  if (into.FindPack(pack.uniqueId)) entry.Fail("the id is taken");

  CardList pool;
  // Each string lists what a level adds, and the level stores a copy of the pool so far: level 3
  // holds the cards of strings 1 to 3.
  for (const std::string& additions : entry.Texts("levels")) {
    std::ranges::copy(ReadSerials(entry, additions), std::back_inserter(pool));
    pack.packLevels.push_back({static_cast<int>(pack.packLevels.size()) + 1, pool});
  }
  // The count comes first, so GetIncludedCards is asked for level 1 only when the levels are
  // there.
  if (pack.packLevels.size() != kPackLevelCount || pack.GetIncludedCards(1).empty()) {
    entry.Fail("a pack has ten levels, and cards from the first");
  }
  into.cardPacks.push_back(std::move(pack));
}

}  // namespace vm
