#pragma once

// Picture files as a server might send them, made by the codecs' own encoders or, where a file must lie
// about itself, by hand.
#include <jpeglib.h>
#include <png.h>
#include <webp/encode.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace pictures {

inline std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

inline std::string littleEndian(std::uint32_t value, int bytes = 4) {
    std::string written;
    for (int byte = 0; byte < bytes; ++byte) written += static_cast<char>(value >> (8 * byte));
    return written;
}

inline std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed +
           bigEndian(static_cast<std::uint32_t>(crc));
}

/// The side of the pictures that claim a gibibyte.
inline constexpr int kClaimingSide = 32;

/// A PNG of 32 x 32 pixels whose chunk after the header claims a gibibyte, and which ends a few bytes into
/// it, as a file cut off in transfer does.
inline std::string pngClaimingAGibibyte(const std::string& type, const std::string& start) {
    const std::string header =
        bigEndian(kClaimingSide) + bigEndian(kClaimingSide) + std::string{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + bigEndian(1u << 30) + type + start;
}

/// A PNG of grey pixels, one bit each, which packs into very little: all black, or in black and white
/// squares of one pixel. Its chunks are valid; the picture is whole when `rowsGiven` is its height, and cut
/// off after that many rows otherwise.
inline std::string bitPng(std::uint32_t width, std::uint32_t height, std::uint32_t rowsGiven,
                          bool squares = false) {
    const std::string header = bigEndian(width) + bigEndian(height) + std::string{1, 0, 0, 0, 0};
    const std::size_t rowSize = 1 + (width + 7) / 8;
    std::string rows(rowsGiven * rowSize, '\0');
    for (std::size_t y = 0; squares && y < rowsGiven; ++y)
        rows.replace(y * rowSize + 1, rowSize - 1, rowSize - 1, y % 2 ? '\x55' : '\xAA');
    std::string packed(compressBound(static_cast<uLong>(rows.size())), '\0');
    uLongf packedSize = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()));
    packed.resize(packedSize);
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", packed) + pngChunk("IEND", "");
}

inline std::string blackPng(std::uint32_t width, std::uint32_t height, std::uint32_t rowsGiven) {
    return bitPng(width, height, rowsGiven);
}

/// Squares of one pixel in two colours, starting with `first` at the top left; the same colour twice
/// makes a plain picture.
struct Squares {
    int width;
    int height;
    engine::Color first;
    engine::Color second = first;

    /// Red, green, blue and alpha.
    std::vector<std::uint8_t> row(int y) const {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * 4);
        for (int x = 0; x < width; ++x) std::memcpy(&bytes[x * 4], (x + y) % 2 ? &second : &first, 4);
        return bytes;
    }
    std::vector<std::uint8_t> pixels() const {
        std::vector<std::uint8_t> bytes;
        for (int y = 0; y < height; ++y) {
            const auto line = row(y);
            bytes.insert(bytes.end(), line.begin(), line.end());
        }
        return bytes;
    }
};

struct PngForm {
    int depth = 8;
    bool interlaced = false;
};

/// A PNG of the given rows of samples, written by the codec's encoder. A palette, with the alpha of each of
/// its colours, makes each sample an index into it.
inline std::string pngOf(int width, int height, int colorType, int depth, bool interlaced,
                         std::vector<std::vector<std::uint8_t>> rows,
                         const std::vector<engine::Color>& palette = {}) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &bytes,
        [](png_structp writer, png_bytep data, std::size_t size) {
            static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, depth, colorType,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> colors;
    std::vector<png_byte> alphas;
    for (const engine::Color& color : palette) {
        colors.push_back({color.r, color.g, color.b});
        alphas.push_back(color.a);
    }
    if (!palette.empty()) {
        png_set_PLTE(png, info, colors.data(), static_cast<int>(colors.size()));
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    png_write_info(png, info);
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

/// With alpha.
inline std::string png(const Squares& picture, PngForm form = {}) {
    const int sampleSize = form.depth / 8;
    std::vector<std::vector<std::uint8_t>> rows;
    for (int y = 0; y < picture.height; ++y) {
        const auto samples = picture.row(y);
        std::vector<std::uint8_t> row(samples.size() * sampleSize);
        for (std::size_t at = 0; at < row.size(); ++at) row[at] = samples[at / sampleSize];
        rows.push_back(std::move(row));
    }
    return pngOf(picture.width, picture.height, PNG_COLOR_TYPE_RGBA, form.depth, form.interlaced,
                 std::move(rows));
}

/// Without alpha: baseline with one scan, else progressive. Beyond the 10 scans of a usual progression,
/// the last one, which refines every block, is given again and again.
inline std::string jpeg(const Squares& picture, int scans = 1) {
    constexpr int kUsualScans = 10;
    if (scans > 1 && scans < kUsualScans) throw std::invalid_argument("a progression has 10 scans");
    jpeg_compress_struct codec{};
    jpeg_error_mgr errors{};
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    unsigned char* written = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&codec, &written, &size);
    codec.image_width = static_cast<JDIMENSION>(picture.width);
    codec.image_height = static_cast<JDIMENSION>(picture.height);
    codec.input_components = 4;
    codec.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, 92, TRUE);
    if (scans > 1) jpeg_simple_progression(&codec);
    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
        auto row = picture.row(static_cast<int>(codec.next_scanline));
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&codec, rows, 1);
    }
    jpeg_finish_compress(&codec);
    std::string bytes(reinterpret_cast<char*>(written), size);
    jpeg_destroy_compress(&codec);
    std::free(written);

    const auto last = bytes.rfind("\xFF\xDA");
    const std::string again = bytes.substr(last, bytes.size() - 2 - last);
    std::string more;
    for (int scan = kUsualScans; scan < scans; ++scan) more += again;
    return bytes.insert(bytes.size() - 2, more);
}

/// Lossy, it keeps the colours under clear pixels as they are given, as an encoder may be told to, rather
/// than those that pack best.
inline std::string webP(const Squares& picture, bool lossless = true) {
    WebPConfig config;
    WebPPicture frame;
    WebPMemoryWriter written;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&frame)) throw std::runtime_error("no WebP encoder");
    config.lossless = lossless;
    config.exact = 1;
    frame.width = picture.width;
    frame.height = picture.height;
    frame.use_argb = lossless;
    frame.writer = WebPMemoryWrite;
    frame.custom_ptr = &written;
    WebPMemoryWriterInit(&written);
    const auto pixels = picture.pixels();
    const bool encoded =
        WebPPictureImportRGBA(&frame, pixels.data(), picture.width * 4) && WebPEncode(&config, &frame);
    std::string bytes(reinterpret_cast<const char*>(written.mem), written.size);
    WebPMemoryWriterClear(&written);
    WebPPictureFree(&frame);
    if (!encoded) throw std::runtime_error("the WebP encoder failed");
    return bytes;
}

}  // namespace pictures
