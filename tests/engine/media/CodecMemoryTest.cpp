// The codecs are made to count what they ask for: the PNG codec through the allocation functions that a
// reader may be made with, the JPEG and WebP codecs through the calls that all their allocations go through,
// which this program takes over and passes on.
#include <gmock/gmock.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/media/ImageHeader.h"
#include "engine/media/ShrunkDecode.h"
#include "tests/support/PassedOn.h"
#include "tests/support/PictureFiles.h"

using namespace engine;
using namespace pictures;

namespace {
/// Bytes asked for on this thread since the count was last set to 0.
thread_local std::size_t asked = 0;

png_voidp countedPngMalloc(png_structp, png_alloc_size_t size) {
    asked += size;
    return std::malloc(size);
}

void pngFree(png_structp, png_voidp memory) {
    std::free(memory);
}
}  // namespace

extern "C" {
png_structp png_create_read_struct(png_const_charp version, png_voidp errors, png_error_ptr onError,
                                   png_error_ptr onWarning) {
    return png_create_read_struct_2(version, errors, onError, onWarning, nullptr, countedPngMalloc, pngFree);
}

void* jpeg_get_small(j_common_ptr codec, std::size_t size) {
    static auto* const next = passedOn<void*(j_common_ptr, std::size_t)>("jpeg_get_small");
    asked += size;
    return next(codec, size);
}

void* jpeg_get_large(j_common_ptr codec, std::size_t size) {
    static auto* const next = passedOn<void*(j_common_ptr, std::size_t)>("jpeg_get_large");
    asked += size;
    return next(codec, size);
}

void* WebPSafeMalloc(std::uint64_t count, std::size_t size) {
    static auto* const next = passedOn<void*(std::uint64_t, std::size_t)>("WebPSafeMalloc");
    asked += count * size;
    return next(count, size);
}

void* WebPSafeCalloc(std::uint64_t count, std::size_t size) {
    static auto* const next = passedOn<void*(std::uint64_t, std::size_t)>("WebPSafeCalloc");
    asked += count * size;
    return next(count, size);
}
}

namespace {
constexpr std::uint32_t kGibibyte = 1u << 30;
constexpr std::size_t kMebibyte = 1 << 20;
constexpr int kSide = kClaimingSide;

/// A JPEG whose marker after the start claims all that a marker may, 64 KiB.
std::string jpegClaiming(unsigned char marker, const std::string& start) {
    return std::string{'\xFF', '\xD8', '\xFF', static_cast<char>(marker), '\xFF', '\xFF'} + start;
}

/// A WebP made by the codec's encoder, cut off a few bytes into its chunk of the given type, which claims
/// what is left of a gibibyte, as the file does.
std::string webPClaiming(const std::string& type, bool lossless) {
    std::string bytes = webP({kSide, kSide, kWhite.withAlpha(100), kBlack.withAlpha(0)}, lossless);
    const std::size_t chunk = bytes.find(type, 12);
    if (chunk == std::string::npos) throw std::logic_error("no such chunk");
    // Counted from the end of the file's own size.
    const std::uint32_t rest = kGibibyte - 8;
    bytes.replace(chunk + 4, 4, littleEndian(rest - static_cast<std::uint32_t>(chunk)));
    bytes.replace(4, 4, littleEndian(rest));
    return bytes.substr(0, chunk + 24);
}

// However much a chunk claims, what the codec asks for is bounded by what the file can hold.
TEST(CodecMemoryTest, AChunkThatClaimsAGibibyteCostsWhatTheFileHolds) {
    const struct {
        const char* name;
        std::string bytes;
        ImageHeader::Format format;
        /// What comes before the chunk is whole, and says how large the picture is.
        bool sized = false;
    } cases[] = {
        {"PNG text", pngClaimingAGibibyte("tEXt", std::string("Comment\0a", 9)), ImageHeader::Format::Png},
        {"PNG packed text", pngClaimingAGibibyte("zTXt", std::string("Comment\0\0x", 10)),
         ImageHeader::Format::Png},
        {"PNG international text", pngClaimingAGibibyte("iTXt", std::string("Comment\0\0\0", 10)),
         ImageHeader::Format::Png},
        {"PNG palette", pngClaimingAGibibyte("PLTE", "\xFF\0\0"), ImageHeader::Format::Png},
        {"PNG suggested palette", pngClaimingAGibibyte("sPLT", std::string("Some\0\x08", 6)),
         ImageHeader::Format::Png},
        {"PNG calibration", pngClaimingAGibibyte("pCAL", std::string("Calibration\0", 12)),
         ImageHeader::Format::Png},
        {"PNG scale",
         pngClaimingAGibibyte("sCAL", std::string("\x01"
                                                  "1.5\0",
                                                  5)),
         ImageHeader::Format::Png},
        {"PNG profile", pngClaimingAGibibyte("iCCP", std::string("Profile\0\0x", 10)),
         ImageHeader::Format::Png},
        {"PNG unknown chunk", pngClaimingAGibibyte("raNd", "anything"), ImageHeader::Format::Png},
        {"PNG pixels", pngClaimingAGibibyte("IDAT", "x\x9c"), ImageHeader::Format::Png, true},
        {"JPEG comment", jpegClaiming(0xFE, "A comment"), ImageHeader::Format::Jpeg},
        {"JPEG metadata", jpegClaiming(0xE1, std::string("Exif\0\0", 6)), ImageHeader::Format::Jpeg},
        {"JPEG profile", jpegClaiming(0xE2, std::string("ICC_PROFILE\0", 12)), ImageHeader::Format::Jpeg},
        {"JPEG Adobe", jpegClaiming(0xEE, "Adobe"), ImageHeader::Format::Jpeg},
        {"WebP lossless", webPClaiming("VP8L", true), ImageHeader::Format::WebP, true},
        {"WebP extended", webPClaiming("VP8X", false), ImageHeader::Format::WebP},
        {"WebP alpha", webPClaiming("ALPH", false), ImageHeader::Format::WebP, true},
        {"WebP lossy", webPClaiming("VP8 ", false), ImageHeader::Format::WebP, true},
    };
    for (const auto& [name, bytes, format, sized] : cases) {
        asked = 0;
        const auto header = readImageHeader(bytes);
        EXPECT_LT(asked, kMebibyte) << name;
        EXPECT_EQ(header.has_value(), sized) << name;

        asked = 0;
        EXPECT_FALSE(decodeShrunk(bytes, {format, kSide, kSide}, kSide / 2, kSide / 2, {})) << name;
        EXPECT_LT(asked, kMebibyte) << name << ", decoded";
    }
}

}  // namespace
