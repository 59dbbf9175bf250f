/*
 * Hashes on the calling thread, while a semaphore shared by both operations bounds how many calls
 * do so at the same time.
 */
#include "cloud/Hashing.h"

#include <semaphore>

#include "cloud/Secrets.h"

namespace vm::cloud {
namespace {

class Here final : public Hashing {
 public:
  // At least one place is needed, or the first caller would wait for ever.
  explicit Here(size_t atOnce) : atOnce(atOnce), places(static_cast<std::ptrdiff_t>(atOnce)) {}

  size_t AtOnce() const override { return atOnce; }

  std::string Hash(const std::string& password) override {
    const Turn turn(places);
    return HashPassword(password);
  }

  bool Matches(const std::string& hash, const std::string& password) override {
    const Turn turn(places);
    return PasswordMatches(hash, password);
  }

 private:
  /// Holds one of the places.
  class Turn {
   public:
    // Blocks until a place is free; the destructor gives it back, also when hashing throws.
    explicit Turn(std::counting_semaphore<>& places) : places(places) { places.acquire(); }
    ~Turn() { places.release(); }

   private:
    std::counting_semaphore<>& places;
  };

  const size_t atOnce;
  std::counting_semaphore<> places;
};

}  // namespace

std::unique_ptr<Hashing> HashingHere(size_t atOnce) { return std::make_unique<Here>(atOnce); }

}  // namespace vm::cloud
