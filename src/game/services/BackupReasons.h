#pragma once

#include "game/define/Language.h"
#include "platform/CloudClient.h"

namespace vm {

/// What a player reads when a call on the backup service fails. The server and the client word their
/// failures in English for the log; this gives the reasons that a player can act on in both languages, and a
/// general line for the rest.
Phrase ReasonOf(const CloudFailure& failure);

}  // namespace vm
