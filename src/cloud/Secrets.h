#pragma once

#include <string>

namespace vm::cloud {

/// An Argon2id hash with its salt and costs. Slow on purpose.
std::string HashPassword(const std::string& password);
bool PasswordMatches(const std::string& hash, const std::string& password);

std::string RandomHex(size_t bytes);
/// Tokens are random, so a fast hash is enough to make a stolen database useless.
std::string HashToken(const std::string& token);

}  // namespace vm::cloud
