/*
 * Moves bits through a small buffer: bytes enter by eight and symbols leave by six, or the other
 * way round. The constructor checks the alphabet, so both directions can rely on 64 distinct
 * symbols.
 */
#include "framework/VQBase64.h"

#include <stdexcept>

namespace {
constexpr int kSymbolBits = 6;
constexpr int kByteBits = 8;
constexpr unsigned kSymbolCount = 1 << kSymbolBits;
constexpr char kPadding = '=';

bool canBeSymbol(char c) {
    return c > ' ' && c <= '~' && c != kPadding && c != '&' && c != '%';
}
}  // namespace

VQBase64::VQBase64(std::string_view alphabet) : alphabet_(alphabet) {
    if (alphabet.size() != kSymbolCount) {
        throw std::invalid_argument("the alphabet needs 64 symbols, not " + std::to_string(alphabet.size()));
    }
    for (const char symbol : alphabet) {
        if (!canBeSymbol(symbol)) {
            throw std::invalid_argument("the alphabet takes only printable ASCII other than =, & and %");
        }
        if (alphabet.find(symbol) != alphabet.rfind(symbol)) {
            throw std::invalid_argument(std::string("the alphabet repeats the symbol ") + symbol);
        }
    }
}

VQBase64* VQBase64::getInstance() {
    static VQBase64 instance;
    return &instance;
}

// The new codec is built before it is assigned, so a refused alphabet throws and leaves the old
// one in use.
void VQBase64::setAlphabet(std::string_view alphabet) {
    *getInstance() = VQBase64(alphabet);
}

std::string VQBase64::Base64Encode(std::string_view bytes) const {
    // Four symbols for every three bytes begun: 4 bytes give (4 + 2) / 3 * 4 = 8.
    const size_t length = (bytes.size() + 2) / 3 * 4;
    std::string text;
    text.reserve(length);
    unsigned bits = 0;
    int pending = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << kByteBits | byte;
        pending += kByteBits;
        while (pending >= kSymbolBits) {
            pending -= kSymbolBits;
            text += alphabet_[(bits >> pending) % kSymbolCount];
        }
    }
    // One byte left over leaves 2 bits and two leave 4; zeros on the right fill the symbol.
    if (pending > 0) text += alphabet_[(bits << (kSymbolBits - pending)) % kSymbolCount];
    text.resize(length, kPadding);
    return text;
}

std::string VQBase64::Base64Decode(std::string_view text) const {
    std::string bytes;
    size_t bits = 0;
    int pending = 0;
    for (const char symbol : text.substr(0, text.find(kPadding))) {
        const size_t value = alphabet_.find(symbol);
        if (value == std::string::npos) continue;
        bits = bits << kSymbolBits | value;
        pending += kSymbolBits;
        if (pending >= kByteBits) {
            pending -= kByteBits;
            bytes += static_cast<char>(bits >> pending);
        }
    }
    // Six bits left mean a lone symbol, too little for a byte. Two or three symbols leave 4 or 2
    // filler bits, which are dropped.
    return pending == kSymbolBits ? "" : bytes;
}
