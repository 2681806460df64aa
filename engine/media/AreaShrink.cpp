/*
 * Averages a picture down to a smaller size in whole-number arithmetic, one source row at a time.
 * The constructor works out once how the source columns and rows divide over the result. add()
 * sums a row sideways into across_ and adds that, times its vertical weight, to down_; when a
 * result row is covered, finishRow() divides the sums into pixels and clears down_. sourceRow_
 * keeps the position between calls, so the rows must come in order.
 */
#include "engine/media/AreaShrink.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {
// Red, green, blue; and for a picture with alpha, first alpha and the colours weighted by it, then the
// plain colours for the pixels that come out wholly clear.
constexpr int kOpaqueChannels = 3;
constexpr int kChannels = 7;

// Gives 0xAARRGGBB. Nothing is masked, so each part must be at most 255, as an average of bytes
// is.
std::uint32_t pack(std::uint64_t alpha, std::uint64_t red, std::uint64_t green, std::uint64_t blue) {
    return static_cast<std::uint32_t>(alpha << 24 | red << 16 | green << 8 | blue);
}

// Rounds to the nearest, halves upward: average(7, 2) is (7 + 1) / 2 = 4. The weight must not be
// 0.
std::uint64_t average(std::uint64_t sum, std::uint64_t weight) {
    return (sum + weight / 2) / weight;
}

/// Sums over the pixels of a row, named so that the compiler keeps them in registers.
struct OpaqueSums {
    std::uint32_t red = 0, green = 0, blue = 0;

    static OpaqueSums of(const std::uint8_t* rgba) { return {rgba[0], rgba[1], rgba[2]}; }
    OpaqueSums operator*(std::uint32_t weight) const { return {red * weight, green * weight, blue * weight}; }
    void operator+=(const OpaqueSums& other) {
        red += other.red;
        green += other.green;
        blue += other.blue;
    }
    void addTo(std::uint32_t* sums) const {
        sums[0] += red;
        sums[1] += green;
        sums[2] += blue;
    }
};

struct Sums {
    std::uint32_t alpha = 0;
    OpaqueSums weighted, plain;

    static Sums of(const std::uint8_t* rgba) {
        const std::uint32_t alpha = rgba[3];
        const OpaqueSums plain = OpaqueSums::of(rgba);
        return {alpha, plain * alpha, plain};
    }
    Sums operator*(std::uint32_t weight) const { return {alpha * weight, weighted * weight, plain * weight}; }
    void operator+=(const Sums& other) {
        alpha += other.alpha;
        weighted += other.weighted;
        plain += other.plain;
    }
    // finishRow() reads the sums by these positions: alpha at 0, weighted colours from 1, plain
    // ones from 4.
    void addTo(std::uint32_t* sums) const {
        sums[0] += alpha;
        weighted.addTo(sums + 1);
        plain.addTo(sums + 4);
    }
};

}  // namespace

// addAcross() takes the number of channels from the size of the type, so the types may hold
// nothing but their sums.
static_assert(sizeof(OpaqueSums) == kOpaqueChannels * sizeof(std::uint32_t));
static_assert(sizeof(Sums) == kChannels * sizeof(std::uint32_t));

// Measured along one side, a pixel of the picture is `to` parts long and a pixel of the result `from`
// parts, so that every overlap is a whole number of parts.
std::vector<AreaShrink::Share> AreaShrink::shares(int from, int to) {
    std::vector<Share> shares(static_cast<std::size_t>(from));
    for (int pixel = 0; pixel < from; ++pixel) {
        const auto begin = static_cast<std::uint64_t>(pixel) * to;
        const auto target = static_cast<int>(begin / from);
        // From 5 pixels to 2, pixel 2 spans parts 4 to 6 and the boundary lies at 5: it gives 1
        // part to target 0 and 1 to target 1. As `to` is at most `from`, no pixel reaches a third
        // target.
        const auto boundary = static_cast<std::uint64_t>(target + 1) * from;
        shares[pixel] = {target, static_cast<std::uint32_t>(std::min(begin + to, boundary) - begin)};
    }
    return shares;
}

// A result pixel measures sourceWidth by sourceHeight parts, so wholeWeight_ is what the weights
// within it add up to: 20 for a picture of 5 by 4.
AreaShrink::AreaShrink(int sourceWidth, int sourceHeight, int width, int height, bool opaque)
    : sourceWidth_(sourceWidth),
      width_(width),
      channels_(opaque ? kOpaqueChannels : kChannels),
      wholeWeight_(static_cast<std::uint64_t>(sourceWidth) * sourceHeight),
      columns_(shares(sourceWidth, width)),
      rows_(shares(sourceHeight, height)),
      columnWeight_(static_cast<std::uint32_t>(width)),
      rowWeight_(static_cast<std::uint32_t>(height)),
      across_(static_cast<std::size_t>(width * channels_)),
      down_(static_cast<std::size_t>(width * channels_)),
      image_(opaque ? Image::opaque(width, height) : Image(width, height)) {
    if (width < 1 || height < 1 || width > sourceWidth || height > sourceHeight)
        throw std::invalid_argument("a picture can only shrink");
}

void AreaShrink::add(const std::uint8_t* rgba) {
    // at() throws std::out_of_range for a row beyond the picture's height.
    const Share row = rows_.at(sourceRow_);
    // Neither side shrinks, so the pixels are copied and no sums are needed.
    if (sourceWidth_ == width_ && rows_.size() == static_cast<std::size_t>(image_.height())) {
        std::uint32_t* out = image_.row(sourceRow_++);
        for (int x = 0; x < width_; ++x, rgba += 4)
            out[x] = pack(channels_ == kChannels ? rgba[3] : 255, rgba[0], rgba[1], rgba[2]);
        return;
    }
    channels_ == kChannels ? addAcross<Sums>(rgba) : addAcross<OpaqueSums>(rgba);
    addDown(row.first);
    // A result row is covered once this row's lower edge reaches its own. From 5 rows to 2, row 2
    // ends at 3 * 2 = 6, past 1 * 5, so it finishes row 0 and leaves 2 - 1 = 1 part for row 1.
    const bool completes = static_cast<std::uint64_t>(sourceRow_ + 1) * rowWeight_ >=
                           static_cast<std::uint64_t>(row.to + 1) * rows_.size();
    if (completes) {
        finishRow(row.to);
        // This must follow finishRow(), which clears down_ and would wipe out the remainder.
        addDown(rowWeight_ - row.first);
    }
    ++sourceRow_;
}

// Most pixels of the picture lie wholly within one of the result's: they are summed plainly, and weighed
// once.
template <class Pixel>
void AreaShrink::addAcross(const std::uint8_t* rgba) {
    // With alpha, a sum reaches at most 255 * 255 * sourceWidth, which fits 32 bits up to a width
    // of 66051.
    constexpr auto channels = sizeof(Pixel) / sizeof(std::uint32_t);
    std::ranges::fill(across_, 0);
    const Share* column = columns_.data();
    const Share* const end = column + columns_.size();
    while (column != end) {
        const int to = column->to;
        Pixel within;
        for (; column != end && column->to == to && column->first == columnWeight_; ++column, rgba += 4)
            within += Pixel::of(rgba);
        std::uint32_t* target = &across_[to * channels];
        (within * columnWeight_).addTo(target);
        // A pixel across the boundary is split between two targets. The last column ends exactly
        // on a boundary, so target + channels stays within across_.
        if (column != end && column->to == to) {
            const Pixel shared = Pixel::of(rgba);
            (shared * column->first).addTo(target);
            (shared * (columnWeight_ - column->first)).addTo(target + channels);
            ++column;
            rgba += 4;
        }
    }
}

void AreaShrink::addDown(std::uint32_t weight) {
    if (weight == 0) return;
    // Widened before the multiplication, whose product may need more than 32 bits.
    for (std::size_t i = 0; i < down_.size(); ++i) down_[i] += std::uint64_t{across_[i]} * weight;
}

void AreaShrink::finishRow(int y) {
    std::uint32_t* out = image_.row(y);
    const std::uint64_t* sums = down_.data();
    for (int x = 0; x < width_; ++x, sums += channels_) {
        if (channels_ == kOpaqueChannels) {
            out[x] = pack(255, average(sums[0], wholeWeight_), average(sums[1], wholeWeight_),
                          average(sums[2], wholeWeight_));
        } else if (const std::uint64_t alpha = sums[0]) {
            // Dividing by the alpha sum undoes the weighting. An opaque red pixel beside a clear
            // one gives alpha (255 + 1) / 2 = 128, but red 255 * 255 / 255 = 255, undarkened.
            out[x] = pack(average(alpha, wholeWeight_), average(sums[1], alpha), average(sums[2], alpha),
                          average(sums[3], alpha));
        } else {
            // With an alpha sum of 0 there is nothing to divide by, so the plain colours are
            // averaged over the whole area.
            out[x] = pack(0, average(sums[4], wholeWeight_), average(sums[5], wholeWeight_),
                          average(sums[6], wholeWeight_));
        }
    }
    std::ranges::fill(down_, 0);
}

}  // namespace engine
