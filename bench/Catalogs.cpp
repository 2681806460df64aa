/*
 * Prepares catalogs for benchmarks from a sample on disk. sampleCatalog() parses it, lengthen()
 * repeats its apps and offers, and shelvePictures() replaces picture names with what the shelf
 * returns for them; the last two change the catalog in place. Lengthen before shelving, or the
 * repeated entries share the URLs of their originals. Shelve once, because samplePictures() takes
 * the names it is given for files beside the sample.
 */
#include "bench/Catalogs.h"

#include <fmt/core.h>
#include <json/reader.h>

#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/io/Files.h"

namespace {

const std::filesystem::path kSample = MORVANE_SAMPLE_CATALOG;
constexpr const char* kPictureKeys[] = {"AppIconUrl", "IconUrl", "ImageUrl"};
constexpr const char* kLists[] = {"apps", "ads", "dialogAds", "offers"};

std::string readFile(const std::filesystem::path& file) {
    auto bytes = engine::readFile(file);
    // An empty file counts as unreadable, so callers always get some bytes.
    if (!bytes || bytes->empty()) throw std::runtime_error("cannot read " + file.string());
    return *std::move(bytes);
}

/// Repeats the list's entries until it is that long; `distinguish` marks the nth entry, from 1, as its own.
void repeat(Json::Value& list, int length, const std::function<void(Json::Value&, int)>& distinguish) {
    // The copy is taken before the list is emptied, since the entries are drawn from it. The list
    // must hold at least one entry if the length is above zero, because its size is the divisor
    // below.
    const Json::Value originals = list;
    list = Json::arrayValue;
    // Three originals and a length of 7 give originals 0, 1, 2, 0, 1, 2, 0, marked 1 to 7. A
    // length below the original size shortens the list.
    for (int entry = 0; entry < length; ++entry) {
        Json::Value copy = originals[entry % originals.size()];
        distinguish(copy, entry + 1);
        list.append(std::move(copy));
    }
}

void suffix(Json::Value& value, const std::string& text) {
    // A missing field arrives as null, which reads as empty text, so it ends up holding just the
    // suffix.
    value = value.asString() + text;
}

}  // namespace

Json::Value sampleCatalog() {
    Json::Value catalog;
    std::istringstream text(readFile(kSample));
    std::string errors;
    if (!Json::parseFromStream(Json::CharReaderBuilder(), text, &catalog, &errors))
        throw std::runtime_error("cannot read the sample catalog: " + errors);
    return catalog;
}

void lengthen(Json::Value& catalog, int apps, int offers) {
    // The first round is marked too: app 1 gets " 1", ".1" and "/1", so no entry keeps its
    // original package.
    repeat(catalog["apps"], apps, [](Json::Value& app, int number) {
        suffix(app["AppName"], fmt::format(" {}", number));
        suffix(app["PackageName"], fmt::format(".{}", number));
        suffix(app["LinkUrl"], fmt::format("/{}", number));
    });
    repeat(catalog["offers"], offers, [](Json::Value& offer, int number) {
        suffix(offer["Title"], fmt::format(" {}", number));
        suffix(offer["PackageName"], fmt::format(".{}", number));
        suffix(offer["MemberTable"], fmt::format("_{}", number));
    });
}

void shelvePictures(Json::Value& catalog, PictureShelf& shelf, const PictureChoice& choose) {
    for (const char* list : kLists) {
        // A list that the catalog lacks is created as null by this lookup and has nothing to loop
        // over.
        for (Json::Value& entry : catalog[list]) {
            for (const char* key : kPictureKeys) {
                // The membership test matters, as indexing would add the key to entries that have
                // no such picture.
                if (entry.isMember(key)) entry[key] = shelf.put(choose(entry[key].asString()));
            }
        }
    }
}

PictureChoice samplePictures() {
    // Shared, so that copies of the returned function use one cache and each picture is read from
    // disk once, when first asked for.
    auto files = std::make_shared<std::map<std::string, std::shared_ptr<const PictureFile>>>();
    return [files](const std::string& name) {
        auto& file = (*files)[name];
        // If reading throws, the slot stays null and the next request tries again.
        if (!file) {
            const bool isPng = name.ends_with(".png");
            file =
                std::make_shared<PictureFile>(PictureFile{.extension = isPng ? ".png" : ".jpg",
                                                          .mediaType = isPng ? "image/png" : "image/jpeg",
                                                          .bytes = readFile(kSample.parent_path() / name)});
        }
        return file;
    };
}
