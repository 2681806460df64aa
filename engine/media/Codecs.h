#pragma once

// What reading a picture's header and decoding it share in driving the PNG and JPEG codecs. Both report
// errors by jumping out of themselves: a function that calls setjmp keeps no object with a destructor alive
// across the jump, and keeps what it changes afterwards behind a pointer.
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <jpeglib.h>
#include <png.h>

namespace engine::codecs {

inline const auto* unsignedBytes(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

struct PngSource {
    std::string_view bytes;
    std::size_t at = 0;
};

void readPng(png_structp png, png_bytep destination, std::size_t count);

/// A reader of the `fileSize` bytes of a PNG whose errors leave by png_jmpbuf, or null. It keeps no chunk
/// that the game does not use, and takes no more for a chunk than the file can hold, nor than a few MiB.
png_structp createPngReader(std::size_t fileSize);

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf leave;
};

[[noreturn]] void leaveJpeg(j_common_ptr codec);

/// Sets `codec` up to report errors by jumping to `errors.leave`, and to say nothing of warnings.
void reportJpegErrors(jpeg_decompress_struct& codec, JpegErrors& errors);

bool startsLikeJpeg(std::string_view bytes);

}  // namespace engine::codecs
