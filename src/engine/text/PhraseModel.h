#pragma once

#include <cstddef>
#include <cstdint>

/// The scores of the phrase model, baked at build time from its JSON into one open-addressed table. A score
/// belongs to a feature: one, two or three characters at a place around a possible break, which the model
/// names by its size and its first character's place (unigrams from three before the break to three after).
namespace vm::PhraseModel {

enum Feature : uint8_t { UW1 = 1, UW2, UW3, UW4, UW5, UW6, BW1, BW2, BW3, TW1, TW2, TW3, TW4 };

struct Score {
  uint64_t key = 0;  // 0: an empty slot.
  int32_t score = 0;
};

constexpr size_t kSlots = 4096;

/// The model knows only characters of the Basic Multilingual Plane; 0 stands for none.
constexpr uint64_t Key(Feature feature, char32_t a, char32_t b = 0, char32_t c = 0) {
  return uint64_t{feature} << 48 | uint64_t{a} << 32 | uint64_t{b} << 16 | c;
}

/// Where a key's search starts; the next slots follow on, around the end.
constexpr size_t SlotOf(uint64_t key) { return (key * 0x9e3779b97f4a7c15ull) >> 52; }
static_assert(kSlots == 1 << 12);

/// The sum of every score of the model. A break lies where the scores around it sum to more than half of it.
extern const int32_t kTotal;
extern const Score kScores[kSlots];

}  // namespace vm::PhraseModel
