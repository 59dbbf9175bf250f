/*
 * Takes bytes by compare-and-swap; a lost race reloads the count, so the check runs again.
 */
#include "cloud/BodyBudget.h"

namespace vm::cloud {

std::optional<BodyBudget::Share> BodyBudget::Take(size_t bytes) {
  size_t before = left.load();
  do {
    if (before < bytes) return std::nullopt;
  } while (!left.compare_exchange_weak(before, before - bytes));
  return Share(*this, bytes);
}

}  // namespace vm::cloud
