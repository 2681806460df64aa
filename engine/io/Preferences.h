#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

/// The persistent key-value store. Changes reach the disk on flush(), all or none of them.
class Preferences {
public:
    static Preferences& instance();

    /// Forgets every value and reads `file`. A damaged file is set aside, and the defaults apply.
    void open(std::filesystem::path file);
    void flush();

    bool getBool(const std::string& key, bool fallback = false) const { return getInt(key, fallback) != 0; }
    int getInt(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setBool(const std::string& key, bool value) { setInt(key, value); }
    void setInt(const std::string& key, int value) { setString(key, std::to_string(value)); }
    void setString(const std::string& key, std::string value) { values_[key] = std::move(value); }

private:
    bool load();

    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
};

}  // namespace engine
