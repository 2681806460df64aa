/*
 * Tells the story line by line, then opens the first stage. The end of the text and the skip
 * button both lead to lc3CallBack(), which marks the story as seen and changes the scene.
 */
#include "scenes/Intro.h"

#include "engine/io/Preferences.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "framework/AppManager.h"
#include "framework/Screens.h"
#include "stages/Stage1.h"

using namespace engine;

namespace {
const std::vector<std::string> kLines = {
    "?",
    "....???",
    "!?!?!?!?!?!?!?!?!?!?!?!?!?!",
    "깨어나 보니 모든 기억이 사라졌다.",
    "이대로 여기서 지낼수는 없어.",
    "일단 탈출을 시도해보자.",
};
constexpr auto kSkipPicture = "images/intro_skip.png";
constexpr float kFadeSeconds = 1.5f;
}  // namespace

void Intro::init() {
    story_ = add(make<StoryText>(kLines));
    story_->onEnd = [this] { lc3CallBack(); };
    add(make<Menu>(), {.z = 10})
        ->add(MenuItem::create(kSkipPicture, kSkipPicture, [this] { skipBtnCallBack(); }),
              {.at = Vec2{width() - 30, screen::banner() + 40}, .anchor = anchor::kBottomRight});
}

void Intro::skipBtnCallBack() {
    // Interrupts the text before leaving, as its own end would call lc3CallBack() too.
    story_->interrupt();
    lc3CallBack();
}

void Intro::lc3CallBack() {
    // Saved and flushed before the fade begins, so quitting during its 1.5 seconds does not lose
    // the mark.
    Preferences::instance().setBool(kStorySeenKey, true);
    Preferences::instance().flush();
    Director::instance().replaceScene(Stage1::scene(), kFadeSeconds);
}
