/*
 * Hashes passwords and tokens and makes random hex strings, starting libsodium before each use. A
 * password's hash is salted and carries its salt and costs in its text, so PasswordMatches needs
 * nothing else to check it. A token's hash has no salt or key, so the same token gives the same
 * text each time.
 */
#include "cloud/Secrets.h"

#include <sodium.h>

#include <span>
#include <stdexcept>
#include <vector>

namespace vm::cloud {
namespace {

// OWASP's advice for Argon2id. It is light enough to run inside the game as well.
constexpr unsigned long long kHashPasses = 2;
constexpr size_t kHashMemoryBytes = 19 * 1024 * 1024;

void StartSodium() {
  // A repeated call gives 1 and does nothing, so only a negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

std::string Hex(std::span<const unsigned char> bytes) {
  std::string text(bytes.size() * 2, '\0');
  // The function also writes a closing zero: 2 bytes take 4 digits and a fifth place, which is the
  // string's own terminator.
  sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
  return text;
}

}  // namespace

std::string HashPassword(const std::string& password) {
  StartSodium();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(), kHashPasses, kHashMemoryBytes,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("out of memory while hashing");
  }
  return hash;
}

bool PasswordMatches(const std::string& hash, const std::string& password) {
  StartSodium();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string RandomHex(size_t bytes) {
  StartSodium();
  std::vector<unsigned char> random(bytes);
  randombytes_buf(random.data(), random.size());
  return Hex(random);
}

std::string HashToken(const std::string& token) {
  StartSodium();
  unsigned char hash[crypto_generichash_BYTES];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                     nullptr, 0);
  return Hex(hash);
}

}  // namespace vm::cloud
