#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Every byte that is not part of a well-formed sequence becomes kReplacement.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

}  // namespace engine::utf8
