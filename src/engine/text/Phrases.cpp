#include "engine/text/Phrases.h"

#include <array>

#include "engine/text/PhraseModel.h"

namespace vm {
namespace {

using namespace PhraseModel;

int32_t ScoreOf(uint64_t key) {
  for (size_t slot = SlotOf(key);; slot = (slot + 1) % kSlots) {
    if (kScores[slot].key == key) return kScores[slot].score;
    if (kScores[slot].key == 0) return 0;
  }
}

/// A character outside the model's plane scores nothing, and neither does a group that holds it.
char32_t Known(char32_t code) { return code > 0xffff ? 0xffff : code; }

/// Whether the model's scores around the break before `text[at]`, inside the text, sum to a break.
bool ScoresABreak(std::u32string_view text, size_t at) {
  // Three characters before the break and three after; 0 past a line feed or an end of the text.
  std::array<char32_t, 6> w{};
  for (size_t i = 0; i < 3 && at > i && text[at - 1 - i] != '\n'; ++i) w[2 - i] = Known(text[at - 1 - i]);
  for (size_t i = 0; i < 3 && at + i < text.size() && text[at + i] != '\n'; ++i)
    w[3 + i] = Known(text[at + i]);
  int32_t sum = 0;
  for (size_t i = 0; i < 6; ++i) {
    if (w[i] != 0) sum += ScoreOf(Key(static_cast<Feature>(UW1 + i), w[i]));
  }
  for (size_t i = 0; i < 3; ++i) {
    if (w[i + 1] != 0 && w[i + 2] != 0)
      sum += ScoreOf(Key(static_cast<Feature>(BW1 + i), w[i + 1], w[i + 2]));
  }
  for (size_t i = 0; i < 4; ++i) {
    if (w[i] != 0 && w[i + 1] != 0 && w[i + 2] != 0)
      sum += ScoreOf(Key(static_cast<Feature>(TW1 + i), w[i], w[i + 1], w[i + 2]));
  }
  return 2 * sum > kTotal;
}

/// Particles that the model now and then leaves as a phrase of their own, though a particle never stands
/// alone.
constexpr std::u32string_view kParticles = U"をがにへとでものはやかねよ";
/// What may stand before a phrase that opens a sentence or a clause.
constexpr std::u32string_view kStops = U"、。，．！？…‥」』）】 \u3000\n";

/// Whether the model, or an end of the text or of a paragraph, starts a phrase at `text[at]`.
bool StartsAlone(std::u32string_view text, size_t at) {
  return at == 0 || at >= text.size() || text[at - 1] == '\n' || text[at] == '\n' || ScoresABreak(text, at);
}

bool IsLoneParticle(std::u32string_view text, size_t at) {
  return kParticles.find(text[at]) != std::u32string_view::npos && StartsAlone(text, at) &&
         StartsAlone(text, at + 1);
}

bool FollowsStop(std::u32string_view text, size_t at) {
  return at == 0 || kStops.find(text[at - 1]) != std::u32string_view::npos;
}

/// Whether `text[at]` lies inside a short quotation, mostly a name or a title, which is one word however
/// the model scores it: 「たたきつけ」.
bool InsideName(std::u32string_view text, size_t at) {
  constexpr size_t kLongestName = 12;
  const size_t open = text.substr(0, at).find_last_of(U"「『\n");
  if (open == std::u32string_view::npos || text[open] == '\n') return false;
  const size_t close = text.find_first_of(U"」』「『\n", open + 1);
  return close != std::u32string_view::npos && close - open - 1 <= kLongestName &&
         (text[close] == U'」' || text[close] == U'』') && at <= close;
}

}  // namespace

bool StartsPhrase(std::u32string_view text, size_t at) {
  if (at == 0 || at >= text.size() || !ScoresABreak(text, at) || InsideName(text, at)) return false;
  // A lone particle goes with the word before it ("ほうへ|走って"); after a stop, it rather starts a word
  // that the model split ("それって、|もしかして", "にじみの").
  if (IsLoneParticle(text, at)) return FollowsStop(text, at);
  return !(IsLoneParticle(text, at - 1) && FollowsStop(text, at - 1));
}

}  // namespace vm
