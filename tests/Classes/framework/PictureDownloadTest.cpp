#include "framework/VQButtonImageDown.h"
#include "framework/VQSpriteImageDown.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScriptedPeer.h"

using namespace engine;

namespace {

constexpr auto kSpinner = "images/progress_img.png";
constexpr auto kRetry = "images/refresh_img.png";

struct PictureDownloadTest : GameTest, VQButtonImageDownDelegate {
    PictureDownloadTest() { game.open(make<Scene>); }

    std::string png(int width, int height) {
        EXPECT_TRUE(Image(width, height).save(folder / "picture.png"));
        return *readFile(folder / "picture.png");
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
    VQSpriteImageDown::create(web.url() + "dropped.png", {72, 72});
    releaseAutoreleased();
    auto* detached = VQSpriteImageDown::create(web.url() + "detached.png", {72, 72});
    detached->stopResponseCallBack();
    show(detached);
    EXPECT_EQ(web.requests().size(), 2u);
    EXPECT_TRUE(game.shows(kSpinner));
    EXPECT_TRUE(is_empty(game.director().writablePath()));
}

}  // namespace
