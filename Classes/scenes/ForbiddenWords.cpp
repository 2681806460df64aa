/*
 * Looks in a text for each word of a table compiled in from forbidden_words.inc, and stops at the
 * first hit.
 */
#include "scenes/ForbiddenWords.h"

#include <algorithm>

namespace {
constexpr std::string_view kForbiddenWords[] = {
#include "forbidden_words.inc"
};
static_assert(std::ranges::none_of(kForbiddenWords, &std::string_view::empty), "it would match every text");
}  // namespace

// A word counts inside a longer one too: "bcd" is found in "abcde".
bool containsForbiddenWord(std::string_view text) {
    return std::ranges::any_of(kForbiddenWords,
                               [&](std::string_view word) { return text.find(word) != text.npos; });
}
