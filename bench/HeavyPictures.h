#pragma once

#include <string>

/// The forms of a picture that any server may send: small to fetch, but of the largest size allowed.
enum class Heavy { Png, Png16, ProgressiveJpeg, LosslessWebP, LossyWebPWithAlpha };
inline constexpr Heavy kHeavyForms[] = {Heavy::Png, Heavy::Png16, Heavy::ProgressiveJpeg, Heavy::LosslessWebP,
                                        Heavy::LossyWebPWithAlpha};

struct PictureFile {
    /// With its dot.
    std::string extension;
    std::string mediaType;
    std::string bytes;
};

/// For the figures' lines.
std::string nameOf(Heavy form);
/// A black square of `side` pixels in that form; half clear in the lossy WebP, which has alpha only where a
/// pixel is not opaque.
PictureFile blackSquare(Heavy form, int side);
