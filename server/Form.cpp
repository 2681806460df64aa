/*
 * Reads fields out of a form body and checks their text. The field readers share one lookup, which
 * scans the body afresh on each call, and the text checks work on any string. Bad input ends in a
 * thrown refusal, except in the character count, which returns nothing instead.
 */
#include "server/Form.h"

#include <bit>
#include <charconv>

#include "framework/VQBase64.h"
#include "server/Refusal.h"

namespace server {

std::string_view Form::find(std::string_view key) const {
    std::optional<std::string_view> value;
    for (size_t start = 0; start < body_.size();) {
        // For the last field, the search gives npos and the count outruns the body, so substr
        // stops at its end.
        const auto field = body_.substr(start, body_.find('&', start) - start);
        if (field.starts_with(key) && field.substr(key.size()).starts_with('=')) {
            require(!value);
            value = field.substr(key.size() + 1);
        }
        start += field.size() + 1;
    }
    require(value.has_value());
    return *value;
}

std::string Form::raw(std::string_view key) const {
    std::string value;
    for (auto rest = find(key); !rest.empty();) {
        const bool isAmpersand = rest.starts_with("%26");
        value += isAmpersand ? '&' : rest.front();
        // An escape is consumed whole and its result is not read again: "%2526" gives "%" and then
        // "26", so the text "%26" survives.
        rest.remove_prefix(isAmpersand || rest.starts_with("%25") ? 3 : 1);
    }
    return value;
}

std::string Form::decoded(std::string_view key) const {
    const auto text = find(key);
    auto value = codec_.Base64Decode(text);
    require(codec_.Base64Encode(value) == text);  // The decoder by itself forgives too much.
    return value;
}

int toNumber(std::string_view text, int min, int max) {
    int number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // An empty text or an overflow sets the error, and "12x" stops short of the end.
    require(error == std::errc() && end == last && number >= min && number <= max);
    return number;
}

std::optional<int> countCharacters(std::string_view text) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    int count = 0;
    for (; !text.empty(); ++count) {
        const unsigned char lead = text.front();
        const size_t ones = std::countl_one(lead);
        const size_t length = ones == 0 ? 1 : ones;
        // This also keeps the length within the table and the text below.
        if (ones == 1 || length > 4 || length > text.size()) return std::nullopt;

        // Keeps the lead byte's payload: EA B0 80 has three leading ones, so EA gives 0xA, then
        // 0x2B0, then 0xAC00.
        char32_t code = lead & (0x7F >> ones);
        for (const unsigned char byte : text.substr(1, length - 1)) {
            if (std::countl_one(byte) != 1) return std::nullopt;
            code = code << 6 | (byte & 0x3F);
        }
        const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
        // The table turns down overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes
        // must reach.
        if (code < kSmallestOfLength[length] || code > 0x10FFFF || isSurrogate) return std::nullopt;
        text.remove_prefix(length);
    }
    return count;
}

}  // namespace server
