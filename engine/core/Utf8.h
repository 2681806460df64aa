#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Every byte that is not part of a well-formed sequence becomes kReplacement.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
/// Whether a text may be cut between these two characters: not inside a Hangul syllable spelt in jamo.
bool mayCutBetween(char32_t before, char32_t after);

}  // namespace engine::utf8
