#pragma once

#include <cstdlib>
#include <iterator>
#include <random>

namespace vm {

inline int NumberFromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

/// How long a run goes on: the short form's count, unless STRESS_ROUNDS asks for another.
inline int Rounds(int shortForm) { return NumberFromEnvironment("STRESS_ROUNDS", shortForm); }

/// The choices of a run, apart from the game's own generator. The same STRESS_SEED makes the same run.
class Dice {
 public:
  size_t Below(size_t count) { return generator() % count; }
  bool OneIn(size_t count) { return Below(count) == 0; }
  float Fraction() { return static_cast<float>(Below(10000)) / 10000; }
  const auto& Among(const auto& choices) { return choices[Below(std::size(choices))]; }

 private:
  std::mt19937 generator{static_cast<unsigned>(NumberFromEnvironment("STRESS_SEED", 1))};
};

}  // namespace vm
