/*
 * Tells the closing story, then uncovers the end picture and two buttons. init() builds everything
 * at once, with picture and buttons transparent and the buttons disabled. When the story ends, its
 * onEnd calls lc3CallBack(), which fades them in and enables the buttons. Both buttons lead back
 * to the ranking.
 */
#include "stages/Stage_ending.h"

#include "engine/actions/Actions.h"
#include "engine/io/Preferences.h"
#include "framework/AppManager.h"
#include "framework/Sounds.h"
#include "framework/StoryText.h"
#include "framework/VQUtils.h"

using namespace engine;

namespace {

const std::vector<std::string> kLines = {
    "드디어 무인도에 도착했다.",
    "당분간 여기에 숨어 지내야겠다.",
    "나한테 무슨일이 일어났던거지..!?",
    "일단 몸을 숨기고 단서를 찾아보자..",
};
constexpr double kRevealSeconds = 0.6;

// Runs at the story's last line, not at its end, and flushes so that the cleared flag does not
// wait for a later save.
void tellTheStoryAgainNextRun() {
    Preferences::instance().setBool(kStorySeenKey, false);
    Preferences::instance().flush();
}

void btnReCallBack() {
    VQUtils::playEffect(sound::kButtonClick);
    returnToRanking();
}

void btnDownCallBack() {
    // Leaving for the ranking comes first; what follows uses the environment singleton and nothing
    // of this scene.
    btnReCallBack();
    VQEnvironment& environment = *VQEnvironment::getInstance();
    environment.JniShowAndroidMarket(environment.getPackageName());
}

}  // namespace

void Stage_ending::init() {
    VQEnvironment::getInstance()->setCurSceneScreen(SCREEN_ENDING);
    VQUtils::stopBackgroundMusic();

    auto* story = add(make<StoryText>(kLines));
    story->onLastLine = tellTheStoryAgainNextRun;
    story->onEnd = [this] { lc3CallBack(); };
    endBg_ = add(Sprite::create("images/game/end/end_bg.png"), {.at = screen::centre(), .opacity = 0});

    auto* menu = add(make<Menu>());
    stopItem_ = menu->add(make<StopButton>(*this));
    downItem_ = menu->add(MenuItem::create("images/game/end/end_down", btnDownCallBack),
                          {.at = screen::centre() - Vec2{0, 172}, .opacity = 0});
    replayItem_ = menu->add(MenuItem::create("images/game/end/end_re", btnReCallBack),
                            {.at = Vec2{width() / 2 + 150, 100}, .anchor = anchor::kBottom, .opacity = 0});
    // Transparency is only a matter of looks, so the buttons are also disabled until the story is
    // over. The stop button stays usable meanwhile.
    for (MenuItem* item : {downItem_, replayItem_}) item->setEnabled(false);
}

void Stage_ending::lc3CallBack() {
    VQUtils::playEffect(sound::kLevelUp);
    endBg_->run(act::fadeIn(kRevealSeconds));
    for (MenuItem* item : {downItem_, replayItem_}) {
        item->run(act::fadeIn(kRevealSeconds));
        // Taps count from the start of the fade, not after its 0.6 seconds.
        item->setEnabled(true);
    }
}
