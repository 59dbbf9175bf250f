#pragma once

#include <string_view>

namespace vm {

/// Whether a phrase of Japanese (a word with the particles, endings and punctuation that it takes) starts at
/// `text[at]`, as the phrase model judges from the three characters on either side, and with the particles
/// that it leaves alone joined to a word and a short quotation (「たたきつけ」) kept whole. A line feed
/// bounds what it reads, as the ends of the text do.
bool StartsPhrase(std::u32string_view text, size_t at);

}  // namespace vm
