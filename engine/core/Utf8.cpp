/*
 * Converts between UTF-8 and UTF-32 and answers questions about characters with the help of
 * utf8proc. Decoding never fails: it replaces bad bytes and goes on. Cut points are indices into
 * the decoded text, not byte offsets.
 */
#include "engine/core/Utf8.h"

#include <utf8proc.h>

#include <bit>
#include <optional>

namespace engine::utf8 {
namespace {

/// The first character that needs a sequence of each length.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

std::optional<char32_t> decodeSequence(std::string_view text, std::size_t length) {
    if (length < 2 || length > 4 || text.size() < length) return {};
    // The mask keeps the lead byte's payload: for E2 82 AC the length is 3 and the mask 0x0F, so 2
    // grows to 0x82 and then to 0x20AC.
    char32_t character = text[0] & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return {};
        character = character << 6 | (byte & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // The table refuses characters spelt longer than they need: C0 80 would decode to 0, below the
    // 0x80 that two bytes start from.
    if (character < kFirstOfLength[length] || character > 0x10FFFF || surrogate) return {};
    return character;
}

constexpr char32_t kNextLine = 0x85;
constexpr char32_t kZeroWidthSpace = 0x200B;

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The count of leading one bits is 0 for ASCII, 1 for a stray continuation byte and 2 to 4
        // for the lead of a sequence.
        const std::size_t length = std::countl_one(lead);
        const auto character = decodeSequence(text, length);
        characters += length == 0 ? lead : character.value_or(kReplacement);
        // After a bad sequence only one byte is skipped, so what follows is still read: E2 82 41
        // gives two replacements and then "A". ASCII comes back empty from decodeSequence() too
        // and also takes one byte.
        text.remove_prefix(character ? length : 1);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int length = 4;
        while (character < kFirstOfLength[length]) --length;
        // The low byte of the shifted value has `length` leading ones, and the cast to char drops
        // the rest: 0xFF00 >> 3 is 0x1FE0, which leaves 0xE0.
        const unsigned lead = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(lead | character >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

std::vector<std::size_t> cutPoints(std::u32string_view text) {
    std::vector<std::size_t> cuts{0};
    // The rules for flags and joined emoji look back along the run, so the state goes from the start.
    utf8proc_int32_t state = 0;
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(text[at - 1]),
                                             static_cast<utf8proc_int32_t>(text[at]), &state))
            cuts.push_back(at);
    }
    // Empty text keeps its single cut at 0 instead of getting it twice.
    if (!text.empty()) cuts.push_back(text.size());
    return cuts;
}

// Unicode's separators, and the controls and the formatting character that part words as they do.
bool isSpace(char32_t character) {
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(character))) {
        case UTF8PROC_CATEGORY_ZS:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP: return true;
        default:
            return (character >= U'\t' && character <= U'\r') || character == kNextLine ||
                   character == kZeroWidthSpace;
    }
}

}  // namespace engine::utf8
