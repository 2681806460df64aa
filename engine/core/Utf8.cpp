#include "engine/core/Utf8.h"

#include <bit>
#include <optional>

namespace engine::utf8 {
namespace {

/// The first character that needs a sequence of each length.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

std::optional<char32_t> decodeSequence(std::string_view text, std::size_t length) {
    if (length < 2 || length > 4 || text.size() < length) return {};
    char32_t character = text[0] & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return {};
        character = character << 6 | (byte & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kFirstOfLength[length] || character > 0x10FFFF || surrogate) return {};
    return character;
}

/// The parts that a Hangul syllable is built of, and the syllables that are one character.
enum class Jamo { None, Leading, Vowel, Trailing, Open, Closed };

Jamo jamoOf(char32_t character) {
    const auto within = [&](char32_t first, char32_t last) {
        return character >= first && character <= last;
    };
    if (within(0x1100, 0x115F) || within(0xA960, 0xA97C)) return Jamo::Leading;
    if (within(0x1160, 0x11A7) || within(0xD7B0, 0xD7C6)) return Jamo::Vowel;
    if (within(0x11A8, 0x11FF) || within(0xD7CB, 0xD7FB)) return Jamo::Trailing;
    // A syllable has a closing consonant unless it comes at a multiple of 28 from the first.
    if (within(0xAC00, 0xD7A3)) return (character - 0xAC00) % 28 == 0 ? Jamo::Open : Jamo::Closed;
    return Jamo::None;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const std::size_t length = std::countl_one(lead);
        const auto character = decodeSequence(text, length);
        characters += length == 0 ? lead : character.value_or(kReplacement);
        text.remove_prefix(character ? length : 1);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int length = 4;
        while (character < kFirstOfLength[length]) --length;
        const unsigned lead = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(lead | character >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

bool mayCutBetween(char32_t before, char32_t after) {
    const Jamo next = jamoOf(after);
    switch (jamoOf(before)) {
        case Jamo::Leading: return next == Jamo::None || next == Jamo::Trailing;
        case Jamo::Vowel:
        case Jamo::Open: return next != Jamo::Vowel && next != Jamo::Trailing;
        case Jamo::Trailing:
        case Jamo::Closed: return next != Jamo::Trailing;
        case Jamo::None: return true;
    }
    return true;
}

}  // namespace engine::utf8
