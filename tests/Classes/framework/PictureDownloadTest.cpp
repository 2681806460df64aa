#include <webp/encode.h>
#include <zlib.h>

#include "framework/VQButtonImageDown.h"
#include "framework/VQSpriteImageDown.h"
#include "tests/support/GameTest.h"
#include "tests/support/Resident.h"
#include "tests/support/ScriptedPeer.h"

using namespace engine;

namespace {

constexpr auto kSpinner = "images/progress_img.png";
constexpr auto kRetry = "images/refresh_img.png";

// Pictures as a hostile server makes them: small files whose headers claim a great deal.

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string littleEndian(std::uint32_t value, int bytes = 4) {
    std::string written;
    for (int byte = 0; byte < bytes; ++byte) written += static_cast<char>(value >> (8 * byte));
    return written;
}

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed +
           bigEndian(static_cast<std::uint32_t>(crc));
}

/// A PNG of grey pixels, one bit each, all black, which packs into very little. Its chunks are valid; the
/// picture is whole when `rowsGiven` is its height, and cut off after that many rows otherwise.
std::string blackPng(std::uint32_t width, std::uint32_t height, std::uint32_t rowsGiven) {
    const std::string header = bigEndian(width) + bigEndian(height) + std::string{1, 0, 0, 0, 0};
    std::string rows(rowsGiven * (1 + (width + 7) / 8), '\0');
    std::string packed(compressBound(static_cast<uLong>(rows.size())), '\0');
    uLongf packedSize = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()));
    packed.resize(packedSize);
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", packed) + pngChunk("IEND", "");
}

/// A real JPEG whose frame header is made to claim another size.
std::string claiming(std::string bytes, std::uint16_t width, std::uint16_t height) {
    const auto frame = bytes.find("\xFF\xC0");
    EXPECT_NE(frame, std::string::npos);
    bytes.replace(frame + 5, 4, bigEndian(std::uint32_t{height} << 16 | width));
    return bytes;
}

/// The header of a lossless WebP, which gives each side in 14 bits.
std::string webPClaiming(std::uint32_t width, std::uint32_t height) {
    const std::string stream =
        "\x2f" + littleEndian((width - 1) | (height - 1) << 14) + std::string(16, '\0');
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(12 + stream.size())) + "WEBPVP8L" +
           littleEndian(static_cast<std::uint32_t>(stream.size())) + stream;
}

std::string goodWebP(int width, int height) {
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 0x80);
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeLosslessRGBA(pixels.data(), width, height, width * 4, &encoded);
    std::string bytes(reinterpret_cast<const char*>(encoded), size);
    WebPFree(encoded);
    return bytes;
}

struct PictureDownloadTest : GameTest, VQButtonImageDownDelegate {
    PictureDownloadTest() { game.open(make<Scene>); }

    std::string png(int width, int height) { return saved(width, height, "picture.png"); }
    std::string saved(int width, int height, const std::string& name) {
        EXPECT_TRUE(Image(width, height).save(folder / name));
        return *readFile(folder / name);
    }
    template <class T>
    T* show(T* widget) {
        game.director().runningScene()->add(widget, {.at = Vec2{240, 400}});
        game.step();
        return widget;
    }
    VQSpriteImageDown* showSprite(const std::string& path) {
        return show(VQSpriteImageDown::create(web.url() + path, {72, 72}));
    }
    void onVQButtonImageDownTouchEvent(Button&, TouchPhase type) override {
        taps += type == TouchPhase::Ended;
    }

    ScratchFolder folder;
    ScriptedPeer web;
    int taps = 0;
};

TEST_F(PictureDownloadTest, AButtonRetriesOnATapAndWorksOnceItsPictureIsThere) {
    web.answerWith(ScriptedPeer::http("", 404));
    auto* button = show(VQButtonImageDown::create(web.url() + "ad/banner.png", {72, 72}, {58, 58}, false));
    button->delegate = this;
    EXPECT_FALSE(game.shows(kSpinner));

    web.answerWith(ScriptedPeer::http(png(116, 87)));
    game.tap(kRetry);
    EXPECT_FALSE(game.shows(kRetry) || game.shows(kSpinner));
    EXPECT_EQ(button->boundingBox().size, (Size{58, 58}));
    EXPECT_EQ(Image::load(game.director().writablePath() / "banner.png")->width(), 116);
    EXPECT_EQ(taps, 0);
    game.tap(button);
    EXPECT_EQ(taps, 1);
}

TEST_F(PictureDownloadTest, WhatCannotBeShownOrSavedFails) {
    create_directories(game.director().writablePath() / "folder.png");
    for (const auto& [name, body] : {std::pair{"text.png", std::string("<html>")},
                                     {"empty.png", ""},
                                     {"huge.png", png(4097, 1)},
                                     {"folder.png", png(1, 1)}}) {
        web.answerWith(ScriptedPeer::http(body));
        auto* sprite = showSprite(name);
        EXPECT_TRUE(game.shows(kRetry)) << name;
        sprite->removeFromParent();
    }
}

TEST_F(PictureDownloadTest, APictureThatClaimsTooMuchIsRefusedBeforeItIsDecoded) {
    const std::vector<std::pair<std::string, std::string>> pictures = {
        {"claims-65535.png", blackPng(65535, 65535, 1)},
        {"bomb.png", blackPng(8192, 8192, 8192)},
        {"claims-60000.jpg", claiming(saved(8, 8, "small.jpg"), 60000, 60000)},
        {"claims-16383.webp", webPClaiming(16383, 16383)},
        // Formats whose size is not read first.
        {"claims-30000.bmp", "BM" + littleEndian(54) + littleEndian(0) + littleEndian(54) + littleEndian(40) +
                                 littleEndian(30000) + littleEndian(30000) + littleEndian(1, 2) +
                                 littleEndian(24, 2) + std::string(24, '\0')},
        {"claims-30000.gif",
         "GIF89a" + littleEndian(30000, 2) + littleEndian(30000, 2) + std::string(8, '\0')},
    };
    for (const auto& [name, body] : pictures) {
        EXPECT_LT(body.size(), 1u << 20) << name;
        web.answerWith(ScriptedPeer::http(body));
        forgetResidentPeak();
        const long before = residentKib("VmRSS");
        auto* sprite = showSprite(name);
        EXPECT_TRUE(game.waitFor(kRetry, 1s)) << name;
        EXPECT_LT(residentKib("VmHWM") - before, 8 << 10) << name;
        sprite->removeFromParent();
    }
    EXPECT_TRUE(is_empty(game.director().writablePath()));
}

TEST_F(PictureDownloadTest, APictureOf4096ASideShowsInEachFormat) {
    for (const auto& [name, body, side] : {std::tuple{"long.png", png(4096, 1), 4096},
                                           {"tall.jpg", saved(1, 4096, "tall.jpg"), 4096},
                                           {"small.webp", goodWebP(16, 12), 16}}) {
        web.answerWith(ScriptedPeer::http(body));
        auto* sprite = showSprite(name);
        EXPECT_FALSE(game.shows(kRetry)) << name;
        EXPECT_EQ(std::max(sprite->width(), sprite->height()), side) << name;
        sprite->removeFromParent();
    }
}

TEST_F(PictureDownloadTest, UrlsThatEndAlikeShowTheirOwnPictures) {
    for (const int side : {10, 20}) {
        web.answerWith(ScriptedPeer::http(png(side, side)));
        EXPECT_EQ(showSprite(fmt::format("{}/icon.png", side))->width(), side);
    }
}

TEST_F(PictureDownloadTest, NoUrlNamesAFileOutsideTheDownloads) {
    EXPECT_EQ(PictureDownload::fileName("http://a/b/c.png?v=2"), "c.png?v=2");
    for (const std::string& end :
         std::vector<std::string>{"", ".", "..", "..\\x", "a\nb", std::string(300, 'x')}) {
        EXPECT_THAT(PictureDownload::fileName("http://a/" + end),
                    testing::MatchesRegex("picture-[0-9a-f]+\\.png"));
    }
}

TEST_F(PictureDownloadTest, ALateReplyReachesNeitherADestroyedNorADetachedWidget) {
    web.answerWith(ScriptedPeer::http(png(8, 8)));
    web.hold();
    VQSpriteImageDown::create(web.url() + "dropped.png", {72, 72});
    releaseAutoreleased();
    auto* detached = VQSpriteImageDown::create(web.url() + "detached.png", {72, 72});
    detached->stopResponseCallBack();
    web.release();
    show(detached);
    EXPECT_EQ(web.requests().size(), 2u);
    EXPECT_TRUE(game.shows(kSpinner));
    EXPECT_TRUE(is_empty(game.director().writablePath()));
}

}  // namespace
