#pragma once

#include <string>
#include <string_view>

/// Base64 with "=" padding over an alphabet that the game shares with its server.
class VQBase64 {
public:
    static constexpr std::string_view kDefaultAlphabet =
        "q7LmZ2xRa-Vd9KtE4hWyB0nUgP_sJ6cFoX1iTvN8eHbQ3kYwCr5DjMzAuGfSlOpI";

    /// Throws std::invalid_argument unless the alphabet is 64 distinct printable ASCII symbols, none of
    /// them "=", "&" or "%", which mean something else in a request body.
    explicit VQBase64(std::string_view alphabet = kDefaultAlphabet);

    /// The codec of the game's requests.
    static VQBase64* getInstance();
    /// Gives that codec another alphabet, checked as above.
    static void setAlphabet(std::string_view alphabet);

    std::string Base64Encode(std::string_view bytes) const;
    /// Skips what is not a symbol and stops at the first "=". Empty if the last group has a single symbol.
    std::string Base64Decode(std::string_view text) const;

private:
    std::string alphabet_;
};
