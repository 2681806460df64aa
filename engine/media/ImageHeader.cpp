#include "engine/media/ImageHeader.h"

// The two codecs report errors by jumping out of themselves. No function below keeps an object with a
// destructor alive across a jump.
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>
#include <webp/decode.h>

namespace engine {
namespace {

const auto* unsignedBytes(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

struct PngSource {
    std::string_view bytes;
    std::size_t at = 0;
};

void readPng(png_structp png, png_bytep destination, std::size_t count) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source.bytes.size() - source.at) png_error(png, "cut off");
    std::memcpy(destination, source.bytes.data() + source.at, count);
    source.at += count;
}

[[noreturn]] void leavePng(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

/// Reads the chunks before the pixels, which the codec checks as it goes.
std::optional<ImageHeader> readPngHeader(std::string_view bytes) {
    constexpr std::size_t kSignatureSize = 8;
    if (bytes.size() < kSignatureSize || png_sig_cmp(unsignedBytes(bytes), 0, kSignatureSize) != 0) return {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leavePng, ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return {};
    }
    PngSource source{bytes};
    std::optional<ImageHeader> header;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &source, readPng);
        png_read_info(png, info);
        header = ImageHeader{ImageHeader::Format::Png, static_cast<int>(png_get_image_width(png, info)),
                             static_cast<int>(png_get_image_height(png, info))};
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return header;
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf leave;
};

[[noreturn]] void leaveJpeg(j_common_ptr codec) {
    std::longjmp(reinterpret_cast<JpegErrors*>(codec->err)->leave, 1);
}

void ignoreJpegMessage(j_common_ptr) {}

/// Reads the markers up to the first scan, which fix the size of the frame.
std::optional<ImageHeader> readJpegHeader(std::string_view bytes) {
    constexpr unsigned char kStart[] = {0xFF, 0xD8, 0xFF};
    if (bytes.size() < sizeof kStart || std::memcmp(bytes.data(), kStart, sizeof kStart) != 0) return {};
    jpeg_decompress_struct codec{};
    JpegErrors errors{};
    codec.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveJpeg;
    errors.manager.output_message = ignoreJpegMessage;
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
