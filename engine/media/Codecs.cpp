#include "engine/media/Codecs.h"

#include <algorithm>

namespace engine::codecs {

void readPng(png_structp png, png_bytep destination, std::size_t count) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source.bytes.size() - source.at) png_error(png, "cut off");
    std::memcpy(destination, source.bytes.data() + source.at, count);
    source.at += count;
}

namespace {
[[noreturn]] void leavePng(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}
}  // namespace

// The codec sizes the buffer for a chunk by what the chunk claims, before it reads a byte of it, and the
// limits bound that for most chunks that it keeps; its readers of some (pCAL, sCAL) heed none. So it keeps
// only what the game uses.
png_structp createPngReader(std::size_t fileSize) {
    constexpr std::size_t kMostChunkBytes = 4 << 20;
    // Eight bytes a pixel in the widest of forms: no row may take more than a chunk.
    constexpr png_uint_32 kLongestSide = kMostChunkBytes / 8;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leavePng, ignorePngWarning);
    if (!png) return nullptr;
    png_set_chunk_malloc_max(png, std::min(kMostChunkBytes, fileSize));
    png_set_user_limits(png, kLongestSide, kLongestSide);
    // Only the header, the palette, its transparency and the pixels are kept; the rest is read through.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    constexpr png_uint_32 kNoChunkKept = 1;
    png_set_chunk_cache_max(png, kNoChunkKept);
    return png;
}

void leaveJpeg(j_common_ptr codec) {
    std::longjmp(reinterpret_cast<JpegErrors*>(codec->err)->leave, 1);
}

namespace {
void ignoreJpegMessage(j_common_ptr) {}
}  // namespace

void reportJpegErrors(jpeg_decompress_struct& codec, JpegErrors& errors) {
    codec.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveJpeg;
    errors.manager.output_message = ignoreJpegMessage;
}

bool startsLikeJpeg(std::string_view bytes) {
    constexpr unsigned char kStart[] = {0xFF, 0xD8, 0xFF};
    return bytes.size() >= sizeof kStart && std::memcmp(bytes.data(), kStart, sizeof kStart) == 0;
}

}  // namespace engine::codecs
