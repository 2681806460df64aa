#pragma once

#include <string_view>

/// Whether any line of forbidden_words.txt occurs in the text, byte for byte.
bool containsForbiddenWord(std::string_view text);
