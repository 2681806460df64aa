#pragma once

#include <json/value.h>

#include <filesystem>
#include <map>
#include <string>

namespace server {

/// What the operator offers, read once from a JSON file; tests/fixtures/catalog.json is a full example.
/// The file has the objects "settings" and "start" and the lists "apps", "ads", "dialogAds" and "offers",
/// each optional and written with the keys of its reply. A picture is a URL, or a file relative to the
/// catalog, which the server then serves itself.
class Catalog {
public:
    struct Picture {
        std::string mediaType;
        std::string bytes;
    };

    /// An empty path gives an empty catalog. Throws std::runtime_error saying what is wrong with the file.
    explicit Catalog(const std::filesystem::path& file);

    /// A section of the file, its pictures named by URLs under `origin`.
    Json::Value section(const char* name, const std::string& origin) const;
    /// The picture served under a URL's path, or null.
    const Picture* picture(const std::string& path) const;

    int nickNamePrice() const;
    int offerReward() const;
    bool hasOffer(const std::string& key) const;

private:
    void loadSection(const std::string& name, Json::Value& section);
    void loadRecord(Json::Value& record);
    std::string loadPicture(const std::string& name);
    void checkOffers() const;

    std::filesystem::path folder_;
    Json::Value sections_;
    std::map<std::string, Picture> pictures_;
};

}  // namespace server
