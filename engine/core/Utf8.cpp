#include "engine/core/Utf8.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <span>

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

using Range = std::pair<char32_t, char32_t>;

bool among(char32_t character, std::span<const Range> ranges) {
    return std::ranges::any_of(
        ranges, [&](const Range& range) { return character >= range.first && character <= range.second; });
}

constexpr char32_t kJoiner = 0x200D;

/// What belongs to the character before it: combining marks (Hebrew and Arabic points, Thai and Devanagari
/// vowel signs, Hangul tone marks and kana voicing among them), the joiner, variation selectors, skin tones
/// and tags.
constexpr Range kExtending[] = {{0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x064B, 0x065F},
                                {0x0670, 0x0670},   {0x0900, 0x0903},   {0x093A, 0x094F},   {0x0951, 0x0957},
                                {0x0962, 0x0963},   {0x0E31, 0x0E31},   {0x0E33, 0x0E3A},   {0x0E47, 0x0E4E},
                                {0x1AB0, 0x1AFF},   {0x1DC0, 0x1DFF},   {kJoiner, kJoiner}, {0x20D0, 0x20FF},
                                {0x302A, 0x302F},   {0x3099, 0x309A},   {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F},
                                {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF}};

constexpr Range kSpaces[] = {{0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0},
                             {0x1680, 0x1680}, {0x2000, 0x200B}, {0x2028, 0x2029}, {0x202F, 0x202F},
                             {0x205F, 0x205F}, {0x3000, 0x3000}};

/// Two of these in a row make a flag, paired from the start of a run.
constexpr Range kRegionalIndicators[] = {{0x1F1E6, 0x1F1FF}};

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

bool mayCutAt(std::u32string_view text, std::size_t at) {
    if (at == 0 || at >= text.size()) return true;
    const char32_t before = text[at - 1], after = text[at];
    if (before == kJoiner || among(after, kExtending)) return false;
    if (among(before, kRegionalIndicators) && among(after, kRegionalIndicators)) {
        std::size_t run = at - 1;
        while (run > 0 && among(text[run - 1], kRegionalIndicators)) --run;
        return (at - run) % 2 == 0;
    }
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

bool isSpace(char32_t character) {
    return among(character, kSpaces);
}

}  // namespace engine::utf8
