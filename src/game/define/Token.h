#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/define/CardEffectDefine.h"
#include "game/define/Language.h"

namespace vm {

/// The currencies beside gold, gems and gacha tickets. `SPGacha` is the medal.
enum class Token {
  // clang-format off
  Tower, Sword, Shaman, Ninjya, Beast, Healer, Princess, SeaSummer, Halloween, Xmas, HebiYear, Anniversary,
  Toho, Robot, Beginner, Forge, Xmas_J, Iron, SPGacha, SPTicket, Star, Star2,
  // clang-format on
};
inline constexpr int kTokenCount = 22;

/// One row of the token table.
struct TokenInfo {
  Token token;
  std::string_view id;         // The member's name: "Tower".
  std::string_view fieldName;  // "playerTowerToken"
  std::string_view saveKey;    // "player_TowerToken"
  Bilingual name;
  std::string_view sprite;
  // Only for the tokens that reward cards pay: the field of a stage level that tops the card up, and its
  // effect.
  std::string_view bonusField;
  std::optional<CardEffect> rewardEffect;
};

std::span<const TokenInfo, kTokenCount> Tokens();
const TokenInfo& InfoOf(Token token);
std::optional<Token> ParseToken(std::string_view id);

}  // namespace vm
