#pragma once

#include <optional>
#include <string_view>

#include "game/define/CardDataSO.h"

namespace vm {

/// The tags that follow from what a card does.
CardTagFilter TagsOfEffects(const CardDataSO& card);
/// The tags that one effect gives a card, such as `Damage` for every effect that strikes.
CardTagFilter TagsOfEffect(CardEffect effect);
/// One of the tags that a definition file may add to those: a job or "Event".
std::optional<CardTagFilter> ParseCardTag(std::string_view name);

}  // namespace vm
