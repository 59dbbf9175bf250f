/*
 * Holds one count for each kind of token in a single private array. Outside code reads a count by
 * `Token` or through a named read-only reference, and changes it through `ChangeToken` or a named
 * wrapper around it. Since that is the one path for changes, the array and the save are updated
 * together. The counts are 0 until a derived class calls `LoadTokens`.
 */
#pragma once

#include <array>

#include "game/define/Token.h"

namespace vm {

/// The part of `Data` that holds the tokens, by `Token` and under their own names.
class TokenPurse {
  // Must stay declared before the references below, which bind to its elements as the members are
  // initialised in order. The braces zero it, so a count read before loading is 0.
  std::array<int, kTokenCount> counts{};

 public:
  TokenPurse() = default;
  // The references in a copy would go on showing the first purse's counts, while `ChangeToken` on
  // the copy changed its own array.
  TokenPurse(const TokenPurse&) = delete;

  // Returns a reference and not a value, because the named members below bind to it and have to
  // follow later changes. A token number outside the array throws std::out_of_range.
  const int& TokenCount(Token token) const { return counts.at(static_cast<size_t>(token)); }
  /// Adds a signed amount and saves it. Only SP tickets stop at 0: callers check the balance.
  void ChangeToken(Token token, int value);

  // These are views of the array and never need refreshing: after `ChangePlayerTowerToken(5)` on a
  // count of 10, `playerTowerToken` reads 15. Being const, they can't be used to change a count
  // without saving it.
  const int& playerTowerToken = TokenCount(Token::Tower);
  const int& playerSwordToken = TokenCount(Token::Sword);
  const int& playerShamanToken = TokenCount(Token::Shaman);
  const int& playerNinjyaToken = TokenCount(Token::Ninjya);
  const int& playerBeastToken = TokenCount(Token::Beast);
  const int& playerHealerToken = TokenCount(Token::Healer);
  const int& playerPrincessToken = TokenCount(Token::Princess);
  const int& playerSeaSummerToken = TokenCount(Token::SeaSummer);
  const int& playerHalloweenToken = TokenCount(Token::Halloween);
  const int& playerXmasToken = TokenCount(Token::Xmas);
  const int& playerHebiYearToken = TokenCount(Token::HebiYear);
  const int& playerAnniversaryToken = TokenCount(Token::Anniversary);
  const int& playerTohoToken = TokenCount(Token::Toho);
  const int& playerRobotToken = TokenCount(Token::Robot);
  const int& playerBeginnerToken = TokenCount(Token::Beginner);
  const int& playerForgeToken = TokenCount(Token::Forge);
  const int& playerXmas_JToken = TokenCount(Token::Xmas_J);
  const int& playerIronToken = TokenCount(Token::Iron);
  const int& playerSPGachaToken = TokenCount(Token::SPGacha);
  const int& playerSPTicket = TokenCount(Token::SPTicket);
  const int& playerStarToken = TokenCount(Token::Star);
  const int& playerStarToken2 = TokenCount(Token::Star2);

  // The value is a signed difference and not a new balance, so spending 3 is passed as -3.
  void ChangePlayerTowerToken(int value) { ChangeToken(Token::Tower, value); }
  void ChangePlayerSwordToken(int value) { ChangeToken(Token::Sword, value); }
  void ChangePlayerShamanToken(int value) { ChangeToken(Token::Shaman, value); }
  void ChangePlayerNinjyaToken(int value) { ChangeToken(Token::Ninjya, value); }
  void ChangePlayerBeastToken(int value) { ChangeToken(Token::Beast, value); }
  void ChangePlayerHealerToken(int value) { ChangeToken(Token::Healer, value); }
  void ChangePlayerPrincessToken(int value) { ChangeToken(Token::Princess, value); }
  void ChangePlayerSeaSummerToken(int value) { ChangeToken(Token::SeaSummer, value); }
  void ChangePlayerHalloweenToken(int value) { ChangeToken(Token::Halloween, value); }
  void ChangePlayerXmasToken(int value) { ChangeToken(Token::Xmas, value); }
  void ChangePlayerHebiYearToken(int value) { ChangeToken(Token::HebiYear, value); }
  void ChangePlayerAnniversaryToken(int value) { ChangeToken(Token::Anniversary, value); }
  void ChangePlayerTohoToken(int value) { ChangeToken(Token::Toho, value); }
  void ChangePlayerRobotToken(int value) { ChangeToken(Token::Robot, value); }
  void ChangePlayerBeginnerToken(int value) { ChangeToken(Token::Beginner, value); }
  void ChangePlayerForgeToken(int value) { ChangeToken(Token::Forge, value); }
  void ChangePlayerXmas_JToken(int value) { ChangeToken(Token::Xmas_J, value); }
  void ChangePlayerIronToken(int value) { ChangeToken(Token::Iron, value); }
  void ChangePlayerSPGachaToken(int value) { ChangeToken(Token::SPGacha, value); }
  void ChangePlayerSPTicket(int value) { ChangeToken(Token::SPTicket, value); }
  void ChangePlayerStarToken(int value) { ChangeToken(Token::Star, value); }
  void ChangePlayerStarToken2(int value) { ChangeToken(Token::Star2, value); }

 protected:
  // Writes straight into the array without saving, and replaces whatever was counted before, so it
  // belongs ahead of any change.
  void LoadTokens();
};

}  // namespace vm
