#include "engine/media/ShrunkDecode.h"

#include <SDL.h>
#include <webp/decode.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

#include "engine/media/AreaShrink.h"
#include "engine/media/Codecs.h"

namespace engine {
namespace {
using namespace codecs;

constexpr int kRgba = 4;

struct PngDecoding {
    PngSource source;
    std::vector<std::uint8_t> pixels;
    std::optional<AreaShrink> shrink;
};

/// An interlaced picture comes in passes over the whole frame, so only then is the frame kept whole.
bool readPngRows(png_structp png, png_infop info, PngDecoding& decoding, const ImageHeader& header, int width,
                 int height, const std::stop_token& stop) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &decoding.source, readPng);
    png_read_info(png, info);
    if (png_get_image_width(png, info) != static_cast<png_uint_32>(header.width) ||
        png_get_image_height(png, info) != static_cast<png_uint_32>(header.height))
        return false;
    const bool opaque = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) == 0 &&
                        png_get_valid(png, info, PNG_INFO_tRNS) == 0;
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const auto rowSize = static_cast<std::size_t>(header.width) * kRgba;
    if (png_get_rowbytes(png, info) != rowSize) return false;

    decoding.shrink.emplace(header.width, header.height, width, height, opaque);
    decoding.pixels.resize(passes == 1 ? rowSize : rowSize * header.height);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < header.height; ++y) {
            if (stop.stop_requested()) return false;
            std::uint8_t* row = decoding.pixels.data() + (passes == 1 ? 0 : y * rowSize);
            png_read_row(png, row, nullptr);
            if (passes == 1) decoding.shrink->add(row);
        }
    }
    for (int y = 0; passes > 1 && y < header.height; ++y) {
        if (stop.stop_requested()) return false;
        decoding.shrink->add(decoding.pixels.data() + y * rowSize);
    }
    return true;
}

std::optional<Image> decodePng(std::string_view bytes, const ImageHeader& header, int width, int height,
                               const std::stop_token& stop) {
    png_structp png = createPngReader(bytes.size());
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PngDecoding decoding{.source = {bytes}};
    const bool read = info && readPngRows(png, info, decoding, header, width, height, stop);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) return {};
    return std::move(*decoding.shrink).take();
}

struct JpegWatch {
    jpeg_progress_mgr manager;  // First: it is all that the codec knows of.
    const std::stop_token* stop;
};

/// Called at least once for every row of blocks of every scan.
void watchJpeg(j_common_ptr common) {
    const auto& codec = *reinterpret_cast<j_decompress_ptr>(common);
    const auto& watch = *reinterpret_cast<const JpegWatch*>(codec.progress);
    if (codec.input_scan_number > kMostJpegScans || watch.stop->stop_requested()) leaveJpeg(common);
}

struct JpegDecoding {
    JpegErrors errors;
    JpegWatch watch;
    std::vector<std::uint8_t> row;
    std::optional<AreaShrink> shrink;
};

/// The smallest number of eighths of `own` that is not below `wanted`.
unsigned eighths(int wanted, unsigned own) {
    return (8 * static_cast<unsigned>(wanted) + own - 1) / own;
}

/// Four channels of ink, as they are stored: inverted when an Adobe marker says so, as it does for the
/// pictures that most programs write.
void inkToLight(std::vector<std::uint8_t>& row, bool inverted) {
    for (std::size_t at = 0; at < row.size(); at += kRgba) {
        std::uint8_t* pixel = &row[at];
        // What the black ink lets through of the light, and then what each colour's ink does.
        const int pastBlack = inverted ? pixel[3] : 255 - pixel[3];
        for (int c = 0; c < 3; ++c) {
            const int pastInk = inverted ? pixel[c] : 255 - pixel[c];
            pixel[c] = static_cast<std::uint8_t>(pastInk * pastBlack / 255);
        }
        pixel[3] = 255;
    }
}

bool readJpegRows(jpeg_decompress_struct& codec, JpegDecoding& decoding, std::string_view bytes,
                  const ImageHeader& header, int width, int height, const std::stop_token& stop) {
    if (setjmp(decoding.errors.leave)) return false;
    jpeg_create_decompress(&codec);
    codec.progress = &decoding.watch.manager;
    jpeg_mem_src(&codec, unsignedBytes(bytes), bytes.size());
    if (jpeg_read_header(&codec, TRUE) != JPEG_HEADER_OK ||
        codec.image_width != static_cast<JDIMENSION>(header.width) ||
        codec.image_height != static_cast<JDIMENSION>(header.height))
        return false;
    codec.scale_num = std::max(eighths(width, codec.image_width), eighths(height, codec.image_height));
    codec.scale_denom = 8;
    const bool inked = codec.jpeg_color_space == JCS_CMYK || codec.jpeg_color_space == JCS_YCCK;
    codec.out_color_space = inked ? JCS_CMYK : JCS_EXT_RGBX;
    // A progressive picture's scans are all read here.
    jpeg_start_decompress(&codec);

    decoding.shrink.emplace(static_cast<int>(codec.output_width), static_cast<int>(codec.output_height),
                            width, height, true);
    decoding.row.resize(static_cast<std::size_t>(codec.output_width) * kRgba);
    while (codec.output_scanline < codec.output_height) {
        if (stop.stop_requested()) return false;
        JSAMPROW row = decoding.row.data();
        jpeg_read_scanlines(&codec, &row, 1);
        if (inked) inkToLight(decoding.row, codec.saw_Adobe_marker);
        decoding.shrink->add(decoding.row.data());
    }
    return true;
}

std::optional<Image> decodeJpeg(std::string_view bytes, const ImageHeader& header, int width, int height,
                                const std::stop_token& stop) {
    jpeg_decompress_struct codec{};
    JpegDecoding decoding{};
    reportJpegErrors(codec, decoding.errors);
    decoding.watch = {.manager = {.progress_monitor = watchJpeg}, .stop = &stop};
    const bool read = readJpegRows(codec, decoding, bytes, header, width, height, stop);
    jpeg_destroy_decompress(&codec);
    if (!read) return {};
    return std::move(*decoding.shrink).take();
}

/// How much of the file the codec is given at a time: between two, it may be stopped.
constexpr std::size_t kWebPChunk = 64 << 10;
/// What the codec's features call a picture without loss, and a file that holds no picture up to its end, as
/// one that is only the extended format's first chunk: that chunk gives a size all the same.
constexpr int kLosslessWebP = 2;
constexpr int kNoWebPPicture = 0;

/// Decodes into `pixels`, four bytes a pixel in the order that `order` names.
bool decodeWebPInto(WebPDecoderConfig& config, std::string_view bytes, std::uint8_t* pixels, int stride,
                    int height, WEBP_CSP_MODE order, const std::stop_token& stop) {
    config.output.colorspace = order;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {
        .rgba = pixels, .stride = stride, .size = static_cast<std::size_t>(stride) * height};
    WebPIDecoder* decoder = WebPIDecode(nullptr, 0, &config);
    VP8StatusCode status = decoder ? VP8_STATUS_SUSPENDED : VP8_STATUS_OUT_OF_MEMORY;
    for (std::size_t given = 0; status == VP8_STATUS_SUSPENDED && given < bytes.size();) {
        if (stop.stop_requested()) break;
        given = std::min(bytes.size(), given + kWebPChunk);
        status = WebPIUpdate(decoder, unsignedBytes(bytes), given);
    }
    WebPIDelete(decoder);
    return status == VP8_STATUS_OK;
}

// The codec scales as it decodes, by area, straight into the image.
std::optional<Image> decodeWebPScaled(WebPDecoderConfig& config, std::string_view bytes, int width,
                                      int height, const std::stop_token& stop) {
    static_assert(std::endian::native == std::endian::little, "blue, green, red and alpha make 0xAARRGGBB");
    Image image = config.input.has_alpha ? Image(width, height) : Image::opaque(width, height);
    config.options.use_scaling = width != config.input.width || height != config.input.height;
    config.options.scaled_width = width;
    config.options.scaled_height = height;
    auto* pixels = static_cast<std::uint8_t*>(image.surface()->pixels);
    if (!decodeWebPInto(config, bytes, pixels, image.surface()->pitch, height, MODE_BGRA, stop)) return {};
    return image;
}

// The codec scales a lossy picture's colours apart from its alpha, which darkens the edge of a shape over
// clear pixels by the colour they hide, so such a picture is decoded whole and shrunk here. One is decoded
// at a time: at 4096 pixels a side, that is 64 MiB for a moment, and the codec's own alpha plane with what
// it decodes that plane in takes up to 81 MiB more, for a smooth one.
std::optional<Image> decodeWebPWhole(WebPDecoderConfig& config, std::string_view bytes, int width, int height,
                                     const std::stop_token& stop) {
    const int sourceWidth = config.input.width;
    const int sourceHeight = config.input.height;
    const int stride = sourceWidth * kRgba;
    const auto pixels =
        std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(stride) * sourceHeight);
    if (!decodeWebPInto(config, bytes, pixels.get(), stride, sourceHeight, MODE_RGBA, stop)) return {};
    AreaShrink shrink(sourceWidth, sourceHeight, width, height, false);
    for (int y = 0; y < sourceHeight; ++y) {
        if (stop.stop_requested()) return {};
        shrink.add(pixels.get() + static_cast<std::size_t>(y) * stride);
    }
    return std::move(shrink).take();
}

std::optional<Image> decodeWebP(std::string_view bytes, const ImageHeader& header, int width, int height,
                                const std::stop_token& stop) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) ||
        WebPGetFeatures(unsignedBytes(bytes), bytes.size(), &config.input) != VP8_STATUS_OK ||
        config.input.width != header.width || config.input.height != header.height ||
        config.input.has_animation || config.input.format == kNoWebPPicture)
        return {};
    const bool shrinks = width != header.width || height != header.height;
    if (shrinks && config.input.has_alpha && config.input.format != kLosslessWebP)
        return decodeWebPWhole(config, bytes, width, height, stop);
    return decodeWebPScaled(config, bytes, width, height, stop);
}

}  // namespace

std::optional<Image> decodeShrunk(std::string_view bytes, const ImageHeader& header, int width, int height,
                                  const std::stop_token& stop) {
    switch (header.format) {
        case ImageHeader::Format::Png: return decodePng(bytes, header, width, height, stop);
        case ImageHeader::Format::Jpeg: return decodeJpeg(bytes, header, width, height, stop);
        case ImageHeader::Format::WebP: return decodeWebP(bytes, header, width, height, stop);
    }
    return {};
}

}  // namespace engine
