/*
 * Fills the definitions step by step, with later steps using what earlier ones stored. Decks and
 * packs look up player cards by serial, enemies need reward cards and enemy cards, and stages need
 * the enemies, so the order in Load matters.
 */
#include "game/define/DefinitionsLoader.h"

#include <charconv>

#include "platform/ContentError.h"

namespace vm {

void DefinitionsLoader::Load() {
  LoadPlayerCards();
  LoadRewardCards();
  LoadDecks();
  Entry::ReadAll(folder / "packs.json", [&](const Entry& entry) { LoadPack(entry); });
  Entry::ReadAll(folder / "enemy-cards.json", [&](const Entry& entry) {
    Register<const CardDataSO*>(enemyCards, entry, &ReadCard(entry));
  });
  Entry::ReadAll(folder / "enemies", [&](const Entry& entry) { LoadEnemy(entry); });
  LoadStages();
  LoadSkins();
}

int DefinitionsLoader::ParseNumber(const Entry& entry, std::string_view word) {
  int number = 0;
  // The whole word must be a number of zero or more: "12a" stops early, "-3" is negative, and a
  // value too big for int sets the error.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc() || end != word.data() + word.size() || number < 0)
    entry.FailUnknown("number", word);
  return number;
}

void DefinitionsLoader::LoadSkins() {
  const auto file = folder / "skins.json";
  Entry::ReadAll(file, [&](const Entry& entry) {
    // The id must equal the count so far, which makes the job number the index into the list.
    if (entry.Number("id") != std::ssize(into.jobSkinImages)) entry.Fail("the jobs must be in order");
    const auto pictures = entry.Texts("skins");
    if (pictures.empty() || pictures.size() > kSkinsPerJob) entry.Fail("a job has one to seven skins");
    // The pictures are vectors, so one serves at every size.
    into.jobSkinImages.push_back({pictures, pictures, pictures});
  });
  if (into.jobSkinImages.size() != kJobCount) throw ContentError(file.string() + ": must list nine jobs");
}

}  // namespace vm
