/*
 * Runs the tutorial cell as a Box2D room in which the bodies' filters decide what blocks what.
 * play() watches two zones: each entry into the box's zone shakes the drawer, and the second one
 * yields the key. With the key in hand, the door's zone starts the unlocking scene, whose last
 * talk leaves the stage. onBox_, stepsOntoBox_ and holdsKey_ carry this progress from frame to
 * frame.
 */
#include "stages/Stage1.h"

#include "engine/actions/Actions.h"
#include "engine/io/Preferences.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"
#include "shapes/ShapeCache.h"

using namespace engine;

namespace {

constexpr Vec2 kStart{390, 140};
constexpr Vec2 kDrawer{377, 537};
constexpr Vec2 kToilet{68, 382};
constexpr Zone kBox{.minX = 291, .maxX = 352, .minY = 359, .maxY = 367};
constexpr Zone kDoor{.minX = 163, .maxX = 179, .minY = 408, .maxY = 413.3f};

/// The prisoner would shrink to nothing at this height, and grows by his own size every so far below it.
constexpr float kHorizon = 714;
// With no banner, a prisoner at height 414 has a depth of 300 and size 1; at 564 the depth is 150
// and he is half as big.
constexpr float kDepthPerSize = 300;
constexpr int kFramesPerRescale = 2;
/// Below this height of the layer, near the screen's bottom edge, he keeps the size he has.
constexpr float kLowestRescale = 100;
/// The floor has no friction, so whatever slides is stopped this often.
constexpr int kLidFrames = 20;
constexpr int kBallFrames = 150;

// What a body is, for the collision filters.
constexpr uint16 kWallBit = 0x0001;
constexpr uint16 kBoxBit = 0x0002;
constexpr uint16 kLidBit = 0x0004;
constexpr uint16 kToiletBit = 0x0008;
constexpr uint16 kBallBit = 0x0040;
constexpr uint16 kPlayerBit = 0x0100;
constexpr uint16 kFenceBit = 0x1000;
// Box2D lets two bodies collide only if each one's mask holds the other's category, so a change to
// one side of a pair needs a look at the other.
constexpr uint16 kMovers = kPlayerBit | kBallBit | kLidBit;
constexpr uint16 kFurniture = kWallBit | kBoxBit | kToiletBit;

void popUp(const std::array<Sprite*, 2>& bubbles) {
    for (Sprite* bubble : bubbles) {
        // A bubble may still be fading from the last time; unless that fade is stopped, it would
        // go on dimming the bubble just restored to full opacity.
        bubble->stopAllActions();
        bubble->setOpacity(255);
        bubble->run(act::sequence(act::delay(1), act::fadeOut(1)));
    }
}

}  // namespace

void Stage1::Filter::applyTo(b2Body* body) const {
    ShapeCache::setFilterToBody(body, category, mask, 0);
}

void Stage1::init() {
    VQCCLayer::init();
    VQEnvironment::getInstance()->gameInit();
    furnish();

    addPlayer(PLAYER_TYPE::Shackled, kStart);
    applyPerspective();
    Filter{kPlayerBit, kFurniture | kBallBit | kLidBit}.applyTo(player->body);
    // A new body at each change of gait would lose the scale and the filter.
    player->hasBody = false;

    talk_ = add(make<TalkBox>(*joystick), {.z = TalkBox::kZ});
    boxBubbles_ = {addBubble("stage1_box_talk.png", {260, 491}, 26),
                   addBubble("stage1_box_talk.png", {420, 450})};
    keyBubbles_ = {addBubble("stage1_key_talk.png", {220, 430}, -30),
                   addBubble("stage1_key_talk.png", {100, 450})};
}

void Stage1::furnish() {
    constexpr Filter kWall{kWallBit, kMovers};
    addBackground("stage1_bg.png");
    kWall.applyTo(addWalls("stage1_bg").body());
    title_ = addSprite("stage1_title.png", {110, 625}, {.anchor = anchor::kBottomLeft});
    drawer_ = addSprite("stage1_t.png", kDrawer);

    // The bed stands against the screen's edge, wherever that is, so it has an outline of its own.
    const Vec2 bed{width(), screen::banner() + 230};
    add(Sprite::create("stage1_bed.png"), {.at = bed, .anchor = anchor::kRight});
    kWall.applyTo(addProp("stage1_bed", bed).body());
    addSprite("stage1_book.png", {360, 276});

    ball_ = addLooseObject("stage1_baseball", {460, 150}, {kBallBit, kFurniture | kMovers | kFenceBit});
    // This fence's mask names only the ball, so it holds the ball back while the prisoner and the
    // lid pass through.
    Filter{kFenceBit | kBallBit, kBallBit}.applyTo(
        addProp("stage1_baseball_limit", Vec2{screen::left() + 480, 320}).body());
    // The mask leaves out the prisoner, so he can walk onto the box even though his own mask
    // includes it.
    box_ = addObject("stage1_box_n", {220, 342}, {kBoxBit, kBallBit | kLidBit | kToiletBit});
    addObject("stage1_toilet", kToilet, {kToiletBit, kMovers | kFenceBit});
    Filter{kFenceBit, kToiletBit}.applyTo(addProp("stage1_toilet_limit", onStage(kToilet)).body());
    lid_ = addLooseObject("stage1_toilet_b", {22, 358}, {kLidBit, kFurniture | kPlayerBit | kBallBit});
}

Sprite* Stage1::addObject(const std::string& shape, Vec2 at, Filter filter) {
    filter.applyTo(addProp(shape, onStage(at)).body());
    return addShapedSprite(shape, at);
}

b2Body* Stage1::addLooseObject(const std::string& shape, Vec2 at, Filter filter) {
    b2Body* body = addProp(shape, onStage(at)).body();
    // Box2D lets collisions push only dynamic bodies, so this is what makes the ball and the lid
    // give way when bumped.
    body->SetType(b2_dynamicBody);
    filter.applyTo(body);
    physics::carry(*body, addShapedSprite(shape, at));
    return body;
}

Sprite* Stage1::addBubble(const std::string& picture, Vec2 at, float rotation) {
    Sprite* bubble = addSprite(picture, at, {.opacity = 0});
    bubble->setRotation(rotation);
    return bubble;
}

void Stage1::onEnter() {
    VQCCLayer::onEnter();
    talk_->talkStart("탈출을 시작해보자.", [this] {
        closeTalk();
        // A glimpse of the stick shows where the thumb goes.
        joystick->joyShow();
        joystick->joyFadeOut();
    });
}

void Stage1::play() {
    ++frame_;
    // Putting a body to sleep sets its velocity to zero in Box2D, and a new bump wakes it again.
    if (frame_ % kLidFrames == 0) lid_->SetAwake(false);
    if (frame_ % kBallFrames == 0) ball_->SetAwake(false);
    if (frame_ % kFramesPerRescale == 0 && playerPosition().y >= kLowestRescale) applyPerspective();

    // True only when he crosses the zone's border, so standing on the box counts as one step, and
    // he must get off and on again for the second.
    if (playerIn(kBox) != onBox_) {
        onBox_ = !onBox_;
        box_->setPicture(onBox_ ? "stage1_box_s.png" : "stage1_box_n.png");
        if (onBox_) stepOntoBox();
    }
    // showUseKey() clears holdsKey_, so the scene starts once, however many frames he spends at
    // the door.
    if (holdsKey_ && playerIn(kDoor)) showUseKey();
}

void Stage1::applyPerspective() {
    const float depth = screen::banner() + kHorizon - playerPosition().y;
    player->playerSetScale(depth / kDepthPerSize, playerPosition());
}

void Stage1::stepOntoBox() {
    popUp(boxBubbles_);
    drawer_->stopAllActions();
    // A shake stopped halfway would leave the drawer up to a unit off its place, and repeated
    // steps could add to that.
    drawer_->setPosition(onStage(kDrawer));
    drawer_->run(act::sequence(act::moveBy(0.1, {1, 0}), act::moveBy(0.1, {-1, 0})));
    VQUtils::playEffect(sound::kDrawerOpen);

    ++stepsOntoBox_;
    // The count runs on past 2, so the title tips once and the key is given once; later steps just
    // shake the drawer.
    if (stepsOntoBox_ == 1) title_->run(act::easeIn(act::rotateBy(1.5, 16), 6));
    if (stepsOntoBox_ == 2) showGetKey();
}

void Stage1::showGetKey() {
    holdsKey_ = true;
    talk_->open();
    talk_->showPicture("stage1_key_get.png", [this] { closeTalk(); });
    after(0.5, [] { VQUtils::playEffect(sound::kGlitter); });
}

void Stage1::showUseKey() {
    holdsKey_ = false;
    talk_->open();
    VQUtils::playEffect(sound::kShowTalk);
    // The target is read now, so the key flies to where he stands as the talk opens.
    const ActionRef flight = act::spawn(act::scaleTo(1.5, 0), act::moveTo(1.5, playerPosition()));
    add(Sprite::create("stage1_key.png"), {.at = talk_->centre(), .z = TalkBox::kZ, .opacity = 0})
        ->run(act::sequence(TalkBox::entrance(), flight,
                            act::call([] { VQUtils::playEffect(sound::kKeyOpen); })));
    // This runs on a timer of its own, not on the end of the flight, so a longer flight or
    // entrance needs a longer wait here.
    after(3.5, [this] { showUseKeyCallBack(); });
}

void Stage1::showUseKeyCallBack() {
    popUp(keyBubbles_);
    talk_->showTalk("열렸다!! 조심히 나가보자.", [this] {
        leave();
        VQUtils::playEffect(sound::kButtonClick);
    });
}

void Stage1::closeTalk() {
    talk_->hideTalk();
    VQUtils::playEffect(sound::kButtonClick);
}

void Stage1::nextStage() {
    // The flag is written out before the scene changes, so the tutorial counts as cleared even if
    // the game is closed during the next stage.
    Preferences::instance().setBool(kTutorialClearedKey, true);
    Preferences::instance().flush();
    VQEnvironment::getInstance()->sceneCallStage2();
}
