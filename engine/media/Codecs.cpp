#include "engine/media/Codecs.h"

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

png_structp createPngReader() {
    return png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leavePng, ignorePngWarning);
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
