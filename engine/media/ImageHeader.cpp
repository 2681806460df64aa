/*
 * Tells a picture's format and size from its encoded bytes without decoding pixels.
 * readImageHeader() offers the bytes to the PNG, JPEG and WebP readers in turn and returns the
 * first answer. The PNG and JPEG codecs report errors by jumping back to a setjmp(), after which
 * their structures are still destroyed.
 */
#include "engine/media/ImageHeader.h"

#include <webp/decode.h>

#include "engine/media/Codecs.h"

namespace engine {
namespace {
using namespace codecs;

/// Reads the chunks before the pixels, which the codec checks as it goes.
std::optional<ImageHeader> readPngHeader(std::string_view bytes) {
    constexpr std::size_t kSignatureSize = 8;
    // The length is tested first, since png_sig_cmp() reads eight bytes.
    if (bytes.size() < kSignatureSize || png_sig_cmp(unsignedBytes(bytes), 0, kSignatureSize) != 0) return {};
    png_structp png = createPngReader(bytes.size());
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return {};
    }
    PngSource source{bytes};
    std::optional<ImageHeader> header;
    // An error in the calls below lands here again with a nonzero value, which skips the block and
    // leaves the header empty.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &source, readPng);
        png_read_info(png, info);
        header = ImageHeader{ImageHeader::Format::Png, static_cast<int>(png_get_image_width(png, info)),
                             static_cast<int>(png_get_image_height(png, info))};
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return header;
}

/// Reads the markers up to the first scan, which fix the size of the frame.
std::optional<ImageHeader> readJpegHeader(std::string_view bytes) {
    if (!startsLikeJpeg(bytes)) return {};
    // Zeroed, so that jpeg_destroy_decompress() finds no memory to release if creating the codec
    // fails. The error handler is attached before that, as creation can itself report an error.
    jpeg_decompress_struct codec{};
    JpegErrors errors{};
    reportJpegErrors(codec, errors);
    std::optional<ImageHeader> header;
    if (setjmp(errors.leave) == 0) {
        jpeg_create_decompress(&codec);
        jpeg_mem_src(&codec, unsignedBytes(bytes), bytes.size());
        if (jpeg_read_header(&codec, TRUE) == JPEG_HEADER_OK) {
            header = ImageHeader{ImageHeader::Format::Jpeg, static_cast<int>(codec.image_width),
                                 static_cast<int>(codec.image_height)};
        }
    }
    jpeg_destroy_decompress(&codec);
    return header;
}

std::optional<ImageHeader> readWebPHeader(std::string_view bytes) {
    int width = 0;
    int height = 0;
    if (!WebPGetInfo(unsignedBytes(bytes), bytes.size(), &width, &height)) return {};
    return ImageHeader{ImageHeader::Format::WebP, width, height};
}

}  // namespace

std::optional<ImageHeader> readImageHeader(std::string_view bytes) {
    for (const auto read : {readPngHeader, readJpegHeader, readWebPHeader}) {
        if (auto header = read(bytes)) return header;
    }
    return {};
}

}  // namespace engine
