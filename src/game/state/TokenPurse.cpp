/*
 * Changes a token's count in memory and writes it under that token's own save key straight away;
 * loading overwrites every listed token's count from those keys.
 */
#include "game/state/TokenPurse.h"

#include "platform/Prefs.h"
#include "platform/Saturate.h"

namespace vm {

void TokenPurse::ChangeToken(Token token, int value) {
  int& count = counts.at(static_cast<size_t>(token));
  count = SaturatingAdd(count, value);
  if (token == Token::SPTicket) count = std::max(count, 0);
  Prefs::SaveInt(InfoOf(token).saveKey, count);
}

void TokenPurse::LoadTokens() {
  for (const TokenInfo& info : Tokens())
    counts[static_cast<size_t>(info.token)] = Prefs::GetInt(info.saveKey);
}

}  // namespace vm
