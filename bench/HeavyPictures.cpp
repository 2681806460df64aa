#include "bench/HeavyPictures.h"

#include <png.h>
#include <webp/encode.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int kRgba = 4;
constexpr int kRgb = 3;
constexpr int kJpegQuality = 75;

/// Rows of zeros, which deflate packs a thousand to one.
std::string png(int side, int bitDepth) {
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    if (!writer || !info) throw std::runtime_error("cannot start libpng");
    std::string bytes;
    png_set_write_fn(
        writer, &bytes,
        [](png_structp to, png_bytep data, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(writer, info, side, side, bitDepth, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(writer, 9);
    png_write_info(writer, info);
    const std::vector<png_byte> row(static_cast<std::size_t>(side) * kRgba * bitDepth / 8);
    for (int y = 0; y < side; ++y) png_write_row(writer, row.data());
    png_write_end(writer, info);
    png_destroy_write_struct(&writer, &info);
    return bytes;
}

/// In the codec's own simple progression: ten scans for a picture in colour.
std::string progressiveJpeg(int side) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = side;
    encoder.image_height = side;
    encoder.input_components = kRgb;
    encoder.in_color_space = JCS_RGB;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kJpegQuality, TRUE);
    jpeg_simple_progression(&encoder);
    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(side) * kRgb);
    JSAMPROW rows[] = {row.data()};
    while (encoder.next_scanline < encoder.image_height) jpeg_write_scanlines(&encoder, rows, 1);
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    const std::unique_ptr<unsigned char, void (*)(void*)> owned(buffer, std::free);
    return {reinterpret_cast<const char*>(buffer), size};
}

std::string losslessWebP(int side) {
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side * kRgba);
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeLosslessRGBA(pixels.data(), side, side, side * kRgba, &encoded);
    if (size == 0) throw std::runtime_error("cannot encode a WebP");
    std::string bytes(reinterpret_cast<const char*>(encoded), size);
    WebPFree(encoded);
    return bytes;
}

}  // namespace

std::string nameOf(Heavy form) {
    switch (form) {
        case Heavy::Png: return "png";
        case Heavy::Png16: return "png16";
        case Heavy::ProgressiveJpeg: return "progressive_jpeg";
        case Heavy::LosslessWebP: return "lossless_webp";
    }
    return "";
}

PictureFile blackSquare(Heavy form, int side) {
    switch (form) {
        case Heavy::Png: return {".png", "image/png", png(side, 8)};
        case Heavy::Png16: return {".png", "image/png", png(side, 16)};
        case Heavy::ProgressiveJpeg: return {".jpg", "image/jpeg", progressiveJpeg(side)};
        case Heavy::LosslessWebP: return {".webp", "image/webp", losslessWebP(side)};
    }
    throw std::invalid_argument("no such form");
}
