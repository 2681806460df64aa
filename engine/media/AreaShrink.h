#pragma once

#include <cstdint>
#include <vector>

#include "engine/media/Image.h"

namespace engine {

/// Shrinks a picture by area, each side on its own, as its rows arrive from the top, so that no more than a
/// row of it need exist at its own width. Colours are weighted by their alpha: the clear pixels around a
/// shape do not darken its edge.
class AreaShrink {
public:
    /// Neither side may grow. `opaque` ignores the rows' alpha and makes an image without any.
    AreaShrink(int sourceWidth, int sourceHeight, int width, int height, bool opaque);

    /// `sourceWidth` pixels of four bytes each: red, green, blue and alpha.
    void add(const std::uint8_t* rgba);
    /// Complete once every row has been added.
    Image take() && { return std::move(image_); }

private:
    /// What one pixel of the picture gives the pixels of the result that it overlaps: `first` parts of its
    /// length to `to`, and the rest to the next.
    struct Share {
        int to;
        std::uint32_t first;
    };
    static std::vector<Share> shares(int from, int to);

    template <class Pixel>
    void addAcross(const std::uint8_t* rgba);
    void addDown(std::uint32_t weight);
    void finishRow(int y);

    int sourceWidth_;
    int width_;
    int channels_;
    std::uint64_t wholeWeight_;
    std::vector<Share> columns_;
    std::vector<Share> rows_;
    std::uint32_t columnWeight_;
    std::uint32_t rowWeight_;
    std::vector<std::uint32_t> across_;
    std::vector<std::uint64_t> down_;
    int sourceRow_ = 0;
    Image image_;
};

}  // namespace engine
