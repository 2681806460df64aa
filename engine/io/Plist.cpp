/*
 * Turns an XML property list into a tree of owned strings, and reads numbers from their text on
 * request. parse() lets pugixml build a document and read() copies it recursively, so the result
 * does not refer to the XML. Missing entries and unreadable numbers come out as empty values and
 * zeros, so lookups can be chained without checks.
 */
#include "engine/io/Plist.h"

#include <charconv>
#include <pugixml.hpp>

namespace engine {
namespace {

Plist read(pugi::xml_node element, std::string key) {
    const std::string_view kind = element.name();
    Plist value{std::move(key), kind == "true" ? "1" : kind == "false" ? "0" : element.child_value()};
    std::string nextKey;
    for (const pugi::xml_node child : element) {
        if (child.type() != pugi::node_element) continue;
        // A key element names the value after it. An array has none, so the names of its items
        // stay empty.
        if (std::string_view(child.name()) == "key") {
            nextKey = child.child_value();
        } else {
            value.items.push_back(read(child, nextKey));
        }
    }
    return value;
}

/// The number that `text` starts with, or 0; the same in every locale.
template <class Number>
Number number(std::string_view text) {
    // If the text holds only spaces and braces, the position is npos, which min cuts to the
    // length. from_chars then leaves the 0 alone, as it does for a number out of range.
    text.remove_prefix(std::min(text.find_first_not_of(" {"), text.size()));
    Number value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::optional<Plist> Plist::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return {};
    // Without a plist element these are null nodes, which read() turns into an empty value, not
    // into nullopt.
    return read(document.child("plist").first_child(), {});
}

const Plist* Plist::find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &Plist::key);
    return found == items.end() ? nullptr : &*found;
}

const Plist& Plist::operator[](std::string_view name) const {
    static const Plist kNothing;
    const Plist* found = find(name);
    return found ? *found : kNothing;
}

int Plist::integer() const {
    return number<int>(text);
}

float Plist::real() const {
    return number<float>(text);
}

Vec2 Plist::point() const {
    // In "{12,34}" the first number stops at the comma and the second starts after it. Without a
    // comma, npos + 1 wraps to 0 and both read the same number.
    return {number<float>(text), number<float>(std::string_view(text).substr(text.find(',') + 1))};
}

}  // namespace engine
