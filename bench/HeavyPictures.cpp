#include "bench/HeavyPictures.h"

#include <stdexcept>

#include "tests/support/PictureFiles.h"

namespace {
/// A progression of the codec's own, which gives a picture in colour ten scans.
constexpr int kProgressiveScans = 10;
}  // namespace

std::string nameOf(Heavy form) {
    switch (form) {
        case Heavy::Png: return "png";
        case Heavy::Png16: return "png16";
        case Heavy::ProgressiveJpeg: return "progressive_jpeg";
        case Heavy::LosslessWebP: return "lossless_webp";
        case Heavy::LossyWebPWithAlpha: return "lossy_webp_alpha";
    }
    return "";
}

// Of one colour, which every codec packs into very little.
PictureFile blackSquare(Heavy form, int side) {
    const pictures::Squares black{side, side, engine::kBlack};
    const pictures::Squares halfClear{side, side, engine::kBlack.withAlpha(128)};
    switch (form) {
        case Heavy::Png: return {".png", "image/png", pictures::png(black)};
        case Heavy::Png16: return {".png", "image/png", pictures::png(black, {.depth = 16})};
        case Heavy::ProgressiveJpeg: return {".jpg", "image/jpeg", pictures::jpeg(black, kProgressiveScans)};
        case Heavy::LosslessWebP: return {".webp", "image/webp", pictures::webP(black)};
        case Heavy::LossyWebPWithAlpha: return {".webp", "image/webp", pictures::webP(halfClear, false)};
    }
    throw std::invalid_argument("no such form");
}
