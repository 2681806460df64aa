/*
 * Checks the sprite and the button that fetch their picture from a URL, from the request through
 * decoding and saving to the texture on screen. A scripted server on the same machine supplies
 * each answer, set before the widget that asks for it is made. The driver normally waits for
 * replies, so one frame after a widget is added it shows either its picture or the retry picture.
 * Other tests limit memory, refuse textures or hold back the decoding turns to reach the failures
 * in between.
 */
#include "engine/media/DecodeGate.h"
#include "framework/VQButtonImageDown.h"
#include "framework/VQSpriteImageDown.h"
#include "tests/support/Eventually.h"
#include "tests/support/GameTest.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/RefusedTextures.h"
#include "tests/support/Resident.h"
#include "tests/support/ScarceMemory.h"
#include "tests/support/ScriptedPeer.h"

using namespace engine;

namespace {

constexpr auto kSpinner = "images/progress_img.png";
constexpr auto kRetry = "images/refresh_img.png";

using namespace pictures;

/// A real JPEG whose frame header is made to claim another size.
std::string claiming(std::string bytes, std::uint16_t width, std::uint16_t height) {
    // FF C0 marks a baseline frame header. Two bytes of marker, two of length and one of precision
    // come before the height and then the width, hence the offset of 5 and the height in the upper
    // half.
    const auto frame = bytes.find("\xFF\xC0");
    EXPECT_NE(frame, std::string::npos);
    bytes.replace(frame + 5, 4, bigEndian(std::uint32_t{height} << 16 | width));
    return bytes;
}

/// The header of a lossless WebP, which gives each side in 14 bits.
std::string webPClaiming(std::uint32_t width, std::uint32_t height) {
    // Each side is stored less one, the width in the low 14 bits and the height in the next 14, so
    // 16383 is written as 16382. Zeros stand where the picture's data would be.
    const std::string stream =
        "\x2f" + littleEndian((width - 1) | (height - 1) << 14) + std::string(16, '\0');
    // The RIFF size counts everything after itself: 12 bytes for the two tags and the chunk size,
    // and the 21 of the stream, so 33.
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(12 + stream.size())) + "WEBPVP8L" +
           littleEndian(static_cast<std::uint32_t>(stream.size())) + stream;
}

// Starts on an empty scene, so that the only widgets are those a test adds, and acts as the
// delegate of the buttons to count their taps.
struct PictureDownloadTest : GameTest, VQButtonImageDownDelegate {
    explicit PictureDownloadTest(desktop::Options options = {}) : GameTest(std::move(options)) {
        game.open(make<Scene>);
    }

    std::string png(int width, int height) { return saved(width, height, "picture.png"); }
    // Goes through a file to get encoded bytes, with the format taken from the extension of the
    // name.
    std::string saved(int width, int height, const std::string& name) {
        EXPECT_TRUE(Image(width, height).save(folder / name));
        return *readFile(folder / name);
    }
    template <class T>
    T* show(T* widget) {
        // Adding alone draws nothing. The step gives the reply its chance to arrive, so a test can
        // check the outcome right after this call.
        game.director().runningScene()->add(widget, {.at = Vec2{240, 400}});
        game.step();
        return widget;
    }
    VQSpriteImageDown* showSprite(const std::string& path) {
        return show(VQSpriteImageDown::create(web.url() + path, {72, 72}));
    }
    // A tap reports its beginning as well as its end, so only the end is counted.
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
    // The picture takes the second size given, not the 72 of the widget's box.
    EXPECT_EQ(button->boundingBox().size, (Size{58, 58}));
    // The file keeps the size that the server sent, under the last part of the URL.
    EXPECT_EQ(Image::load(game.director().writablePath() / "banner.png")->width(), 116);
    // The tap on the retry picture must not reach the delegate as a press of the button.
    EXPECT_EQ(taps, 0);
    game.tap(button);
    EXPECT_EQ(taps, 1);
}

TEST_F(PictureDownloadTest, WhatCannotBeShownOrSavedFails) {
    // A folder already holds this name, so a picture that decodes well still cannot be saved. In
    // the list below, 4097 is one more than the longest side allowed.
    create_directories(game.director().writablePath() / "folder.png");
    for (const auto& [name, body] : {std::pair{"text.png", std::string("<html>")},
                                     {"empty.png", ""},
                                     {"huge.png", png(4097, 1)},
                                     {"folder.png", png(1, 1)}}) {
        web.answerWith(ScriptedPeer::http(body));
        auto* sprite = showSprite(name);
        EXPECT_TRUE(game.shows(kRetry)) << name;
        // Otherwise its retry picture would still be showing and would satisfy the check for the
        // next name.
        sprite->removeFromParent();
    }
}

TEST_F(PictureDownloadTest, APictureThatClaimsTooMuchIsRefusedBeforeItIsDecoded) {
    // At four bytes a pixel, 8192 by 8192 would need 256 MiB and 65535 by 65535 nearly 16 GiB. The
    // text chunk is given its length of 9 because a zero byte in the middle would end a plain C
    // string.
    const std::vector<std::pair<std::string, std::string>> pictures = {
        {"claims-65535.png", blackPng(65535, 65535, 1)},
        {"bomb.png", blackPng(8192, 8192, 8192)},
        {"claims-60000.jpg", claiming(saved(8, 8, "small.jpg"), 60000, 60000)},
        {"claims-16383.webp", webPClaiming(16383, 16383)},
        {"text-claims-a-gibibyte.png", pngClaimingAGibibyte("tEXt", std::string("Comment\0a", 9))},
        // Formats whose size is not read first.
        {"claims-30000.bmp", "BM" + littleEndian(54) + littleEndian(0) + littleEndian(54) + littleEndian(40) +
                                 littleEndian(30000) + littleEndian(30000) + littleEndian(1, 2) +
                                 littleEndian(24, 2) + std::string(24, '\0')},
        {"claims-30000.gif",
         "GIF89a" + littleEndian(30000, 2) + littleEndian(30000, 2) + std::string(8, '\0')},
    };
    for (const auto& [name, body] : pictures) {
        // Bodies below 1 MiB keep the download itself from accounting for the memory measured
        // below.
        EXPECT_LT(body.size(), 1u << 20) << name;
        web.answerWith(ScriptedPeer::http(body));
        // The peak is reset before the current use is read, so the difference is what this one
        // picture added. The limit of 8 << 10 KiB is 8 MiB.
        forgetResidentPeak();
        const long before = residentKib("VmRSS");
        auto* sprite = showSprite(name);
        EXPECT_TRUE(game.waitFor(kRetry, 1s)) << name;
        EXPECT_LT(residentKib("VmHWM") - before, 8 << 10) << name;
        sprite->removeFromParent();
    }
    // A refused picture must not leave a file behind either.
    EXPECT_TRUE(is_empty(game.director().writablePath()));
}

// The limit on a side is inclusive: 4096 passes here, both as a width and as a height, where 4097
// fails above.
TEST_F(PictureDownloadTest, APictureOf4096ASideShowsInEachFormat) {
    for (const auto& [name, body, side] : {std::tuple{"long.png", png(4096, 1), 4096},
                                           {"tall.jpg", saved(1, 4096, "tall.jpg"), 4096},
                                           {"small.webp", webP({16, 12, Color{128, 128, 128, 128}}), 16}}) {
        web.answerWith(ScriptedPeer::http(body));
        auto* sprite = showSprite(name);
        EXPECT_FALSE(game.shows(kRetry)) << name;
        // The file is stored at full size even though the widget shows a version fitted to its
        // box.
        const auto saved = Image::load(game.director().writablePath() / name);
        EXPECT_EQ(std::max(saved->width(), saved->height()), side) << name;
        EXPECT_EQ(sprite->boundingBox().size, (Size{72, 72})) << name;
        // Shrunk or grown to the pixels that it covers, so that the renderer draws it at its own size.
        EXPECT_EQ(sprite->picture().size(), (Size{72, 72})) << name;
        sprite->removeFromParent();
    }
}

// Shown at their own sizes, which tell them apart.
// A catalog's pictures may be kept on another server, which its own sends the game to.
TEST_F(PictureDownloadTest, APictureShowsFromTheServerThatARedirectNames) {
    // A second server with its own URL. The first one answers only with the redirect, so a picture
    // can come from nowhere else.
    ScriptedPeer store(ScriptedPeer::http(png(116, 87)));
    web.answerWith(ScriptedPeer::redirectTo(store.url() + "icons/1.png"));
    auto* sprite = showSprite("icon.png");
    EXPECT_FALSE(game.shows(kRetry));
    EXPECT_NE(sprite->picture().texture, nullptr);
}

// Both URLs end in icon.png and so give the same file name. With no size given the widget takes
// the picture's own, so a width of 10 on the second pass would mean that it showed the first one's
// picture.
TEST_F(PictureDownloadTest, UrlsThatEndAlikeShowTheirOwnPictures) {
    for (const int side : {10, 20}) {
        web.answerWith(ScriptedPeer::http(png(side, side)));
        EXPECT_EQ(show(VQSpriteImageDown::create(web.url() + fmt::format("{}/icon.png", side), {}))->width(),
                  side);
    }
}

TEST_F(PictureDownloadTest, NoUrlNamesAFileOutsideTheDownloads) {
    EXPECT_EQ(PictureDownload::fileName("http://a/b/c.png?v=2"), "c.png?v=2");
    // Names that are empty, mean a folder, hold a separator or a control character, or are too
    // long for a file are replaced by a made-up one.
    for (const std::string& end :
         std::vector<std::string>{"", ".", "..", "..\\x", "a\nb", std::string(300, 'x')}) {
        EXPECT_THAT(PictureDownload::fileName("http://a/" + end),
                    testing::MatchesRegex("picture-[0-9a-f]+\\.png"));
    }
}

TEST_F(PictureDownloadTest, AWidgetGivenUpBreaksItsFetchOffAndChangesNothing) {
    web.answerWith(ScriptedPeer::http(png(8, 8)));
    // Held before the first request, so that no answer can slip through before the widgets are
    // given up.
    web.hold();
    // Each is given up once its request has reached the server, which answers only once both have been.
    const auto reached = [&](std::size_t requests) {
        ASSERT_TRUE(eventually([&] { return web.requests().size() == requests; }));
    };
    VQSpriteImageDown::create(web.url() + "dropped.png", {72, 72});
    reached(1);
    // The first widget was never added to a scene, so emptying the autorelease pool destroys it in
    // the middle of its fetch.
    releaseAutoreleased();
    auto* detached = VQSpriteImageDown::create(web.url() + "detached.png", {72, 72});
    reached(2);
    // The second widget lives on but no longer wants its reply, which is the other way to give up
    // a fetch.
    detached->stopResponseCallBack();
    // The server is still holding its answers, so the lines can only have been closed from the
    // game's side.
    EXPECT_EQ(web.openLines(5s), 0);
    web.release();
    // Showing it runs a frame, in which a late reply would be delivered. The spinner that stays
    // and the unchanged request count show that none was, and that it does not fetch again.
    show(detached);
    EXPECT_EQ(web.requests().size(), 2u);
    EXPECT_TRUE(game.shows(kSpinner));
    EXPECT_TRUE(is_empty(game.director().writablePath()));
}

// Wherever memory runs out as the player taps retry, the download fails or goes on; the game goes on.
TEST_F(PictureDownloadTest, RunningOutOfMemoryAsADownloadStartsFailsIt) {
    // Each pass lets one more allocation succeed before memory runs out: the first fails at once,
    // the next after one success, and so on until a retry finishes without running out.
    for (long successes = 0;; ++successes) {
        web.answerWith(ScriptedPeer::http("", 404));
        // A new name each pass, so that a picture kept from an earlier one cannot be shown without
        // a fetch.
        auto* sprite = showSprite(fmt::format("{}.png", successes));
        web.answerWith(ScriptedPeer::http(png(8, 8)));
        // Found beforehand, so that the search is not itself starved of memory.
        const Vec2 retry = Driver::middleOf(*game.sprite(kRetry));
        game.touch(TouchPhase::Began, retry);
        bool ranOut = false;
        {
            // The shortage lasts for this block only, and whether it struck is read before the
            // object goes.
            const memory::RunsOut scarce(successes);
            game.touch(TouchPhase::Ended, retry);
            ranOut = scarce.happened();
        }
        game.step();
        // Exactly one of the two must hold: the retry picture shows, or the widget has its
        // texture. Both or neither would be a broken state.
        EXPECT_NE(game.shows(kRetry), sprite->picture().texture != nullptr) << successes;
        sprite->removeFromParent();
        if (!ranOut) break;
    }
}

TEST_F(PictureDownloadTest, APictureShownOnceShowsAgainAtOnceAtTheSizeItWasShown) {
    web.answerWith(ScriptedPeer::http(png(116, 87)));
    auto* first = showSprite("icon.png");
    ASSERT_EQ(web.requests().size(), 1u);

    // Built again, as a row that comes back into sight, it shows its picture before any frame is drawn.
    auto* again =
        game.director().runningScene()->add(VQSpriteImageDown::create(web.url() + "icon.png", {72, 72}));
    // The second widget was added without a step, so its picture must have been set as it was
    // created.
    EXPECT_FALSE(game.shows(kSpinner) || game.shows(kRetry));
    EXPECT_EQ(again->picture().texture, first->picture().texture);
    EXPECT_EQ(again->boundingBox().size, (Size{72, 72}));
    auto* button = VQButtonImageDown::create(web.url() + "icon.png", {72, 72}, {72, 72}, false);
    button->delegate = this;
    show(button);
    game.tap(button);
    EXPECT_EQ(taps, 1);
    // The same URL at the same shown size served two sprites and a button with one request.
    EXPECT_EQ(web.requests().size(), 1u);

    // At another size, or at its own as the image ad is, it is fetched again.
    show(VQSpriteImageDown::create(web.url() + "icon.png", {40, 40}));
    EXPECT_EQ(web.requests().size(), 2u);
    web.answerWith(ScriptedPeer::http(png(480, 800)));
    // Two showings of the same ad make two requests, which brings the count from 2 to 4.
    for (int shown = 0; shown < 2; ++shown)
        show(VQButtonImageDown::create(web.url() + "ad.png", {480, 800}, {}, true));
    EXPECT_EQ(web.requests().size(), 4u);
}

// A picture that the renderer cannot take fails as one that cannot be decoded, and is not kept as shown.
TEST_F(PictureDownloadTest, APictureTheRendererCannotTakeFailsAndIsNotKept) {
    web.answerWith(ScriptedPeer::http(png(116, 87)));
    auto* refused = game.director().runningScene()->add(
        VQSpriteImageDown::create(web.url() + "icon.png", {72, 72}), {.at = Vec2{240, 400}});
    // Refused for just the frame in which the reply becomes a texture, so that the second try
    // below can succeed.
    texturesRefused = true;
    game.step();
    texturesRefused = false;
    EXPECT_TRUE(game.shows(kRetry));
    EXPECT_EQ(refused->picture().texture, nullptr);
    EXPECT_THAT(game.takeWarnings(), testing::ElementsAre(testing::HasSubstr("cannot make a texture")));

    auto* again = showSprite("icon.png");
    // The second request shows that the failed picture was not kept for reuse.
    EXPECT_EQ(web.requests().size(), 2u);
    EXPECT_NE(again->picture().texture, nullptr);
}

// Quitting drops the pictures that wait for their turn, and stops those being decoded where they are.
TEST_F(PictureDownloadTest, QuittingWaitsForNoPicture) {
    web.answerWith(ScriptedPeer::http(blackPng(4096, 4096, 4096)));
    // Waiting for replies would block here, as no picture can be decoded while the test holds the
    // turns.
    game.awaitsReplies = false;
    auto& gate = DecodeGate::instance();
    // Takes all the turns that the gate gives at once, so that each picture has to queue.
    std::vector<DecodeGate::Turn> turns;
    while (turns.size() < DecodeGate::kAtOnce) turns.push_back(*gate.enter({}));
    constexpr int kPictures = 12;
    for (int picture = 0; picture < kPictures; ++picture) showSprite(fmt::format("{}.png", picture));
    eventually([&] { return gate.waiting() == kPictures; });
    // Giving the turns back lets the first pictures start. Once the queue has shrunk by kAtOnce,
    // some are being decoded while others wait, and quitting has to deal with both.
    turns.clear();
    eventually([&] { return gate.waiting() <= kPictures - DecodeGate::kAtOnce; });

    const auto start = std::chrono::steady_clock::now();
    HttpClient::instance().abandonAll();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    EXPECT_EQ(gate.waiting(), 0);
    // Files already finished may stay, but only under their final names.
    for (const auto& file : std::filesystem::directory_iterator(game.director().writablePath()))
        EXPECT_THAT(file.path().filename().string(), testing::MatchesRegex("[0-9]+\\.png"));
}

struct TallPhonePictureTest : PictureDownloadTest {
    TallPhonePictureTest() : PictureDownloadTest({.frame = kFrames[2]}) {}
};

// A lobby icon is 58 units, 131 pixels here. Fine squares sampled at so few points would show moiré.
TEST_F(TallPhonePictureTest, FineSquaresShrinkToAnEvenGrey) {
    web.answerWith(ScriptedPeer::http(bitPng(2048, 2048, 2048, true)));
    auto* button = show(VQButtonImageDown::create(web.url() + "squares.png", {72, 72}, {58, 58}, false));
    // The button's own size is in pixels of the screen, and its bounding box in units of the
    // scene.
    EXPECT_EQ(button->size(), (Size{131, 131}));
    EXPECT_FLOAT_EQ(button->boundingBox().size.width, 58);

    const Image frame = game.director().screenshot();
    const float perUnit = game.director().view().pixelsPerUnit();
    const Rect icon = button->boundingBox();
    double sum = 0;
    // The sum of the squared greys, from which the spread around the mean is worked out in one
    // pass.
    double squares = 0;
    int count = 0;
    // Pixels left out on each side, so that the blending at the icon's border does not count.
    constexpr int kEdge = 3;
    // The picture's rows run downwards while the scene's y runs upwards, so the icon's top edge,
    // maxY, gives the first row.
    for (int y = static_cast<int>(frame.height() - icon.maxY() * perUnit) + kEdge;
         y < frame.height() - icon.minY() * perUnit - kEdge; ++y) {
        for (int x = static_cast<int>(icon.minX() * perUnit) + kEdge; x < icon.maxX() * perUnit - kEdge;
             ++x) {
            const double grey = frame.pixel(x, y).r;
            sum += grey;
            squares += grey * grey;
            ++count;
        }
    }
    const double mean = sum / count;
    // Halfway between black at 0 and white at 255. Squares left unblended would have the same mean
    // but a deviation near 127, which is why the spread is checked as well.
    EXPECT_NEAR(mean, 127.5, 4);
    EXPECT_LT(std::sqrt(squares / count - mean * mean), 6);
}

}  // namespace
