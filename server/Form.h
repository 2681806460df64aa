#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

class VQBase64;

namespace server {

/// A view of a request's body. Asking for a field that is missing, repeated or malformed throws
/// Refusal::BadRequest.
class Form {
public:
    Form(std::string_view body, const VQBase64& codec) : body_(body), codec_(codec) {}

    /// A field sent as it is. Only %25 and %26 are escapes; "+" and "=" are themselves.
    std::string raw(std::string_view key) const;
    /// A field sent through the codec.
    std::string decoded(std::string_view key) const;

private:
    std::string_view find(std::string_view key) const;

    std::string_view body_;
    const VQBase64& codec_;
};

/// Throws Refusal::BadRequest unless the whole text is a decimal number within the bounds.
int toNumber(std::string_view text, int min = 0, int max = std::numeric_limits<int>::max());

/// The number of characters in a text, if it is valid UTF-8.
std::optional<int> countCharacters(std::string_view text);

}  // namespace server
