#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Every byte that is not part of a well-formed sequence becomes kReplacement.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
/// Where `text` may be cut, in order from 0 to its length: only between characters as a reader sees them, by
/// Unicode's grapheme rules, so never before a mark that belongs to the letter before it, beside a joiner,
/// within a flag's pair or inside a Hangul syllable spelt in jamo.
std::vector<std::size_t> cutPoints(std::u32string_view text);
/// Any white space, the zero-width one included.
bool isSpace(char32_t character);

}  // namespace engine::utf8
