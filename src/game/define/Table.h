#pragma once

#include <cstddef>
#include <stdexcept>

namespace vm {

/// Whether row i of a table belongs to member i of its enumeration.
template <class Row, size_t N, class Enum>
constexpr bool IsInEnumOrder(const Row (&table)[N], Enum Row::*key) {
  for (size_t i = 0; i < N; ++i) {
    if (static_cast<size_t>(table[i].*key) != i) return false;
  }
  return true;
}

template <class Row, size_t N, class Enum>
const Row& RowOf(const Row (&table)[N], Enum member) {
  const auto index = static_cast<size_t>(member);
  if (index >= N) throw std::out_of_range("a number that is no member of its enumeration");
  return table[index];
}

}  // namespace vm
