/*
 * Keeps settings as strings in a map, and on disk as an XML file of entry elements. open() sets
 * the path and fills the map, the getters and setters work on memory alone, and flush() writes the
 * whole map back through replaceFile(). Until open() has named a file, flush() does nothing.
 */
#include "engine/io/Preferences.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {

Preferences& Preferences::instance() {
    static Preferences preferences;
    return preferences;
}

void Preferences::open(std::filesystem::path file) {
    file_ = std::move(file);
    values_.clear();
    std::error_code ignored;
    // A file that does not exist is no damage: the map stays empty and the getters give their
    // fallbacks.
    if (!std::filesystem::exists(file_, ignored) || load()) return;

    // Moving the file away keeps the next flush() from overwriting it.
    const std::string aside = file_.string() + ".damaged";
    std::filesystem::rename(file_, aside, ignored);
    log::warn("the settings could not be read and were set aside as {}", aside);
}

bool Preferences::load() {
    pugi::xml_document document;
    // Fails before any value is stored, so a damaged file leaves the map empty.
    if (!document.load_file(file_.c_str()) || !document.child("settings")) return false;
    for (const pugi::xml_node entry : document.child("settings").children("entry")) {
        values_[entry.attribute("key").value()] = entry.attribute("value").value();
    }
    return true;
}

void Preferences::flush() {
    if (file_.empty()) return;
    pugi::xml_document document;
    pugi::xml_node settings = document.append_child("settings");
    for (const auto& [key, value] : values_) {
        pugi::xml_node entry = settings.append_child("entry");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }
    std::ostringstream xml;
    document.save(xml);
    if (!replaceFile(file_, xml.str())) log::warn("cannot save the settings to {}", file_.string());
}

int Preferences::getInt(const std::string& key, int fallback) const {
    const std::string text = getString(key);
    int value = fallback;
    // from_chars leaves value alone when the text is empty, not a number or out of range, so the
    // fallback stands. Trailing text is ignored: "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

}  // namespace engine
