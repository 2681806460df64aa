/*
 * Keeps pictures in a list ordered by use, with a map from key to list position, and evicts from
 * the back to make room.
 */
#include "engine/media/RecentPictures.h"

namespace engine {
namespace {
std::size_t bytesOf(const Picture& picture) {
    return static_cast<std::size_t>(picture.area.width) * static_cast<std::size_t>(picture.area.height) * 4;
}
}  // namespace

std::optional<Picture> RecentPictures::find(const std::string& key) {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) return std::nullopt;
    // Splicing moves the node itself, so the iterator in the map stays valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->second;
}

void RecentPictures::keep(const std::string& key, const Picture& picture) {
    // The old picture goes even when the new one proves too large to keep.
    if (const auto found = byKey_.find(key); found != byKey_.end()) forget(found->second);
    const std::size_t bytes = bytesOf(picture);
    if (bytes > kLargest) return;
    while (!entries_.empty() && bytes_ + bytes > kBound) forget(std::prev(entries_.end()));
    entries_.emplace_front(key, picture);
    byKey_.emplace(key, entries_.begin());
    bytes_ += bytes;
}

void RecentPictures::forget(std::list<Entry>::iterator entry) {
    bytes_ -= bytesOf(entry->second);
    // Done before the list entry goes, as that entry owns the key.
    byKey_.erase(entry->first);
    entries_.erase(entry);
}

}  // namespace engine
