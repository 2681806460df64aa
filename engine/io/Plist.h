#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// A value of an XML property list: a dictionary, an array, or a leaf kept as text.
struct Plist {
    /// Its name in the dictionary that holds it.
    std::string key;
    /// A leaf's text; booleans read "1" and "0".
    std::string text;
    /// The entries of a dictionary or an array, in file order.
    std::vector<Plist> items;

    static std::optional<Plist> parse(std::string_view xml);

    const Plist* find(std::string_view name) const;
    /// The entry of that name, or an empty value.
    const Plist& operator[](std::string_view name) const;

    int integer() const;
    float real() const;
    /// Reads "{x,y}".
    Vec2 point() const;
};

}  // namespace engine
