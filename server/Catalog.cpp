/*
 * Reads a JSON file into sections, checks it strictly and answers lookups from memory. The
 * constructor gives the known sections empty values, then loadSection and loadRecord check what
 * the file holds and swap picture file names for served paths while loadPicture reads the bytes.
 * Whatever fails on the way ends as one error that names the file. After that nothing changes:
 * section hands out copies with the caller's origin put before the served paths, and picture finds
 * the bytes again by path.
 */
#include "server/Catalog.h"

#include <fmt/core.h>
#include <json/reader.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace server {
namespace {
constexpr int kDefaultNickNamePrice = 30;

const std::set<std::string> kObjects = {"settings", "start"};
const std::set<std::string> kLists = {"apps", "ads", "dialogAds", "offers"};

// Every other key holds a number.
const std::set<std::string> kPictureKeys = {"AppIconUrl", "IconUrl", "ImageUrl"};
const std::set<std::string> kTextKeys = {"AppContent",  "AppName",    "AppStoreLinkUrl", "Content",
                                         "Link",        "LinkUrl",    "MemberTable",     "MTPopupLink",
                                         "MTPopupText", "NoticeText", "PackageName",     "Title"};

struct PictureKind {
    std::string_view suffix;
    std::string_view extension;
    std::string_view type;
};
constexpr PictureKind kPictureKinds[] = {{".png", "png", "image/png"},
                                         {".jpg", "jpg", "image/jpeg"},
                                         {".jpeg", "jpg", "image/jpeg"},
                                         {".webp", "webp", "image/webp"}};

void expect(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

std::string readFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    // Inserting no characters sets the fail bit, so an empty file is refused too.
    expect(stream && bytes << stream.rdbuf(), file.string() + " is missing, empty or unreadable");
    return bytes.str();
}

Json::Value parse(const std::string& text) {
    Json::CharReaderBuilder reader;
    // Strict mode refuses comments, repeated keys and text after the end, but lets a list be the
    // root, hence the check for an object below.
    Json::CharReaderBuilder::strictMode(&reader.settings_);
    std::istringstream stream(text);
    Json::Value root;
    std::string errors;
    if (!Json::parseFromStream(reader, stream, &root, &errors)) throw std::runtime_error(errors);
    expect(root.isObject(), "it must be a JSON object");
    return root;
}

bool isFileName(const std::string& picture) {
    return !picture.empty() && !picture.starts_with("http://") && !picture.starts_with("https://");
}

// Leaves full URLs and absent keys alone. Nothing is put between origin and name, so the origin
// must bring its closing slash.
void prefixPictures(Json::Value& record, const std::string& origin) {
    for (const auto& key : kPictureKeys) {
        if (const auto name = record.get(key, "").asString(); isFileName(name)) record[key] = origin + name;
    }
}
}  // namespace

Catalog::Catalog(const std::filesystem::path& file) try : folder_(file.parent_path()) {
    // Gives the sections their types up front, so one that the file leaves out still reads as an
    // empty object or list.
    for (const auto& name : kObjects) sections_[name] = Json::objectValue;
    for (const auto& name : kLists) sections_[name] = Json::arrayValue;
    if (file.empty()) return;

    const Json::Value root = parse(readFile(file));
    // The assignment copies the section and passes on the copy, because loadRecord replaces
    // picture names in place.
    for (const auto& name : root.getMemberNames()) loadSection(name, sections_[name] = root[name]);
    checkOffers();
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("cannot use the catalog {}: {}", file.string(), error.what()));
}

void Catalog::loadSection(const std::string& name, Json::Value& section) {
    if (kObjects.contains(name)) return loadRecord(section);
    expect(kLists.contains(name), name + " is not a section");
    expect(section.isArray(), name + " must be a list");
    for (Json::Value& record : section) loadRecord(record);
}

void Catalog::loadRecord(Json::Value& record) {
    expect(record.isObject(), "settings, start and the entries of a list must be objects");
    for (const auto& key : record.getMemberNames()) {
        Json::Value& value = record[key];
        if (kTextKeys.contains(key) || kPictureKeys.contains(key)) {
            expect(value.isString(), key + " must be text");
        } else {
            // Keys outside the two sets land here, so a misspelt text key is reported as a bad
            // number. isInt also refuses what does not fit in 32 bits.
            expect(value.isInt() && value.asInt() >= 0, key + " must be a whole number, 0 or more");
        }
        if (kPictureKeys.contains(key) && isFileName(value.asString())) value = loadPicture(value.asString());
    }
}

// The game saves a download under its URL's last name, so each file gets one that is plain and its own.
std::string Catalog::loadPicture(const std::string& name) {
    const auto kind =
        std::ranges::find_if(kPictureKinds, [&](const auto& known) { return name.ends_with(known.suffix); });
    expect(kind != std::end(kPictureKinds), name + " must be a .png, .jpg or .webp file");
    // pictures_ grows by one per call, so the number is new: banner.jpeg as the third picture
    // becomes pictures/3.jpg. The map's key has a slash in front, to match a request's path.
    const auto path = fmt::format("pictures/{}.{}", pictures_.size() + 1, kind->extension);
    pictures_["/" + path] = {std::string(kind->type), readFile(folder_ / name)};
    return path;
}

void Catalog::checkOffers() const {
    std::set<std::string> keys;
    for (const Json::Value& offer : sections_["offers"]) {
        // Offer states are stored under this key, so two offers sharing it would also share being
        // paid. A missing key reads as empty and is refused.
        const auto key = offer["MemberTable"].asString();
        expect(!key.empty() && keys.insert(key).second, "each offer needs a MemberTable of its own");
    }
}

Json::Value Catalog::section(const char* name, const std::string& origin) const {
    // Works on a copy, so the stored names stay free of an origin and the next request can use
    // another.
    Json::Value section = sections_[name];
    if (section.isObject()) {
        prefixPictures(section, origin);
    } else {
        for (Json::Value& record : section) prefixPictures(record, origin);
    }
    return section;
}

// The pointer stays valid as long as the catalog, since pictures_ does not change after
// construction.
const Catalog::Picture* Catalog::picture(const std::string& path) const {
    const auto found = pictures_.find(path);
    return found == pictures_.end() ? nullptr : &found->second;
}

int Catalog::nickNamePrice() const {
    return sections_["settings"].get("NickNameChangeCoin", kDefaultNickNamePrice).asInt();
}

int Catalog::offerReward() const {
    // A missing price is null, which reads as 0.
    return sections_["settings"]["VQOfferwallPrice"].asInt();
}

bool Catalog::hasOffer(const std::string& key) const {
    const Json::Value& offers = sections_["offers"];
    return std::any_of(offers.begin(), offers.end(),
                       [&](const auto& offer) { return offer["MemberTable"] == key; });
}

}  // namespace server
