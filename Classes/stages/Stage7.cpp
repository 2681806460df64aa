/*
 * Starts a leap when the prisoner touches the low wall, and makes its outcome hang on a tap on him
 * in mid-air. Touch listeners are paused except during that leap; a hit sets `tapped_`, which
 * jumpActionCallBack() reads when the leap ends. A hit brings up the white layer with its pictures
 * and Next button, and that button leads out, while a leap without one ends in the fail picture.
 */
#include "stages/Stage7.h"

#include "engine/actions/Actions.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"
#include "network/MemberInfo.h"

using namespace engine;

namespace {
constexpr Vec2 kStart{130, 130};
constexpr double kCreepSeconds = 13;
/// x counts from the screen's edge.
constexpr Vec2 kLanding{370, 600};
constexpr double kJumpSeconds = 1;
constexpr float kJumpHeight = 130;
constexpr double kRunOffSeconds = 0.7;
constexpr int kTouchedWires = 2;
constexpr int kLandedOnHead = 3;
}  // namespace

void Stage7::init() {
    VQCCLayer::init();
    subInit(7);
    addBackground("images/game/stage7_bg.png");
    addPlayer(PLAYER_TYPE::Free, kStart);
    addFailLayer({"stage2_fail1", "stage7_fail2", "stage7_fail3"});

    Cop* cop = Cop::create(2);
    cop->setFlippedX(true);
    addCop(cop, {0, 0}, Chase{180 - MemberInfo::copSpeed, 20});
    cop->go(act::moveTo(kCreepSeconds, onStage(kStart)));

    addSprite("images/game/stage7_wall.png", {240, 353});
    addSprite("stage7_wall_p_img.png", {80, 450});
    // Where the two parts meet he may touch both in one step: the first touch decides.
    addProp("stage7_wall1", onStage({0, 390})).onTouch([this] {
        // When he touches the low wall as well, nothing is done here, and play() makes him jump.
        // `lowWall_` is set just below, so init() has to finish before a touch is reported.
        if (!lowWall_->touched()) showFail(kTouchedWires);
    });
    lowWall_ = &addProp("stage7_wall2", onStage({480, 128}));
    coin_ = add(make<BonusCoin>(), {.at = onStage({60, 320})});

    tapHand_ = addSprite("stage7_hand0.png", {420, 90}, {.z = 1, .visible = false});
    // The animation already runs while the hand is hidden, so showing it later is enough.
    tapHand_->run(act::forever(act::animate({"stage7_hand0.png", "stage7_hand1.png"}, 0.08)));
    addDoneLayer();

    listenToTouches([this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) onTouchesBegan(touch.location);
    });
    // Taps, and with them the back key, are heard only while he is in the air.
    setListenersPaused(true);
}

void Stage7::addDoneLayer() {
    doneLayer_ =
        add(make<ColorLayer>(kWhite), {.at = Vec2{0, screen::banner()}, .z = kScreenZ, .visible = false});
    // The pictures join this layer later without a z of their own, and the 10 keeps the button in
    // front of them.
    doneLayer_->add(make<Menu>(), {.z = 10})
        ->add(MenuItem::create("stage7_btn_next", [this] { nextBtnCallBack(); }),
              {.at = Vec2{width() - 106, 80}});
}

void Stage7::play() {
    if (copsCatchPlayer()) return showFail(kCaught);
    // Comes after the cops, so he cannot jump out of the hands of one who has caught him in this
    // step.
    if (lowWall_->touched()) return jumpAction();
    if (playerMeets(coin_)) coin_->pickUp();
}

// Everything here lasts one second: the arc, the full turn, and the growing and shrinking, whose
// 0.6 and 0.4 must add up to kJumpSeconds. If they took longer, the spawn would end late and so
// would the verdict, which leaves more time to tap.
void Stage7::jumpAction() {
    setListenersPaused(false);
    stageDone();
    tapHand_->setVisible(true);
    player->destroyBody();
    player->sprite->run(
        act::sequence(act::spawn(act::jumpTo(kJumpSeconds, kLanding + Vec2{0, screen::banner()}, kJumpHeight),
                                 act::rotateBy(kJumpSeconds, 360),
                                 act::sequence(act::scaleTo(0.6, 1.3f), act::scaleTo(0.4, 0.7f))),
                      act::call([this] { jumpActionCallBack(); })));
}

void Stage7::onTouchesBegan(Vec2 point) {
    // The tap must fall within his picture where it is at that moment. A miss costs nothing, and
    // he can be tapped again until he lands.
    if (!player->sprite->boundingBox().contains(point)) return;
    tapped_ = true;
    // One hit is enough, so further taps are shut out at once, and the landing is shown without
    // waiting for the end of the leap.
    setListenersPaused(true);
    showLanding();
}

void Stage7::jumpActionCallBack() {
    // After a hit the landing is already on show, so just the hand is left to put away.
    if (tapped_) return tapHand_->setVisible(false);
    setListenersPaused(true);
    showFail(kLandedOnHead);
}

// Two pictures flash by, and the third stays.
void Stage7::showLanding() {
    // The delays all count from this moment: the first picture lasts until 0.07 seconds, the
    // second from there to 0.17, and the third appears at 0.17.
    doneLayer_->setVisible(true);
    doneLayer_->add(Sprite::create("stage7_done0.png"), {.at = Vec2{100, 670}})
        ->run(act::sequence(act::delay(0.07), act::hide()));
    doneLayer_->add(Sprite::create("stage7_done1.png"), {.at = Vec2{210, 480}, .visible = false})
        ->run(act::sequence(act::delay(0.07), act::show(), act::delay(0.1), act::hide()));
    doneLayer_->add(Sprite::create("stage7_done2.png"), {.at = Vec2{235, 270}, .visible = false})
        ->run(act::sequence(act::delay(0.17), act::show()));
}

void Stage7::nextBtnCallBack() {
    VQUtils::playEffect(sound::kButtonClick);
    // The jump had already ended play with stageDone(), but the exit is taken here, once the
    // button is pressed.
    takeExit();
    // The white layer has to go, or it would cover his run, which lasts 0.7 seconds before the
    // next stage is called.
    doneLayer_->setVisible(false);
    player->sprite->run(act::sequence(act::spawn(act::easeIn(act::moveBy(kRunOffSeconds, {150, 100}), 2),
                                                 act::scaleTo(kRunOffSeconds, 0.3f)),
                                      act::call([this] { nextStage(); })));
}
