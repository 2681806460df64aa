#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Json {
class Value;
}

/// A view of one JSON object of a server reply. A missing member reads as its fallback, zero or empty;
/// a member of the wrong type throws.
class Reply {
public:
    explicit Reply(const Json::Value& object) : object_(object) {}

    bool has(const char* key) const;
    int number(const char* key, int fallback = 0) const;
    std::string text(const char* key) const;
    std::vector<Reply> list(const char* key) const;

    /// Whether the member is the integer 1; true, 1.0 and "1" are not.
    bool isOne(const char* key) const;
    /// Any number that fits 64 bits, less its fraction.
    std::int64_t milliseconds(const char* key) const;
    /// A costume that the game does not know counts as costume 0.
    int costume(const char* key) const;

private:
    const Json::Value& object_;
};
