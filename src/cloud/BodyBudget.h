#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <utility>

namespace vm::cloud {

/// The bytes that the bodies of all requests and answers held at once may take together, so that many uploads
/// at once, however slowly they come, and many downloads that nobody reads, hold no more memory than that.
/// Thread-safe.
class BodyBudget {
 public:
  explicit BodyBudget(size_t bytes) : left(bytes) {}

  /// Bytes taken from the budget, and given back when this goes.
  class Share {
   public:
    Share(Share&& other) noexcept : budget(other.budget), bytes(std::exchange(other.bytes, 0)) {}
    Share& operator=(Share&& other) noexcept {
      std::swap(budget, other.budget);
      std::swap(bytes, other.bytes);
      return *this;
    }
    ~Share() { budget->left += bytes; }

   private:
    friend class BodyBudget;
    Share(BodyBudget& budget, size_t bytes) : budget(&budget), bytes(bytes) {}

    BodyBudget* budget;
    size_t bytes;
  };

  /// Nothing when fewer bytes are left.
  std::optional<Share> Take(size_t bytes);

 private:
  std::atomic<size_t> left;
};

}  // namespace vm::cloud
