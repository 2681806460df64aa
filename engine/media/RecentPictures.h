#pragma once

#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/media/Picture.h"

namespace engine {

/// Pictures lately shown, kept by a key within a bound in bytes, so that showing one again costs no
/// decode; the one used least recently goes first. It holds textures, so it goes before the renderer.
class RecentPictures {
public:
    /// Room for some three hundred icons at the design's own size, and for sixty on a tall phone.
    static constexpr std::size_t kBound = 8 << 20;
    /// A larger picture is not kept, because it would push dozens of icons out: the image ad is one.
    static constexpr std::size_t kLargest = 512 << 10;

    /// Counts as a use.
    std::optional<Picture> find(const std::string& key);
    void keep(const std::string& key, const Picture& picture);
    /// What the kept pictures' pixels take.
    std::size_t bytes() const { return bytes_; }

private:
    using Entry = std::pair<std::string, Picture>;

    void forget(std::list<Entry>::iterator entry);

    /// The most recently used first.
    std::list<Entry> entries_;
    std::unordered_map<std::string, std::list<Entry>::iterator> byKey_;
    std::size_t bytes_ = 0;
};

}  // namespace engine
