#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace vm::cloud {

/// Makes and checks the password hashes, which are slow on purpose and take 19 MB each: only so many are
/// made at once, and a caller beyond them waits for its turn. Thread-safe.
class Hashing {
 public:
  virtual ~Hashing() = default;

  /// How many it makes at once.
  virtual size_t AtOnce() const = 0;
  /// Throws Unavailable when it can't hash for now.
  virtual std::string Hash(const std::string& password) = 0;
  virtual bool Matches(const std::string& hash, const std::string& password) = 0;
};

/// On the caller's own thread, as many at once as asked.
std::unique_ptr<Hashing> HashingHere(size_t atOnce);

}  // namespace vm::cloud
