/*
 * The stage is a one-way chain in which each step starts the next: the player walks to the jetty's
 * end, hops to a rock, casts, waits for a bite and then fights the fish. In the fight he must
 * press the keys in the order of the arrows before the clock runs out. Clearing the last arrow
 * wins; a wrong key, the clock or the water leads to lose().
 */
#include "stages/Stage23_fishing.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"
#include "stages/Stage24_fishing.h"

using namespace engine;

namespace {

constexpr Vec2 kStart{430, 100};
constexpr Zone kJettyEnd{.minY = 326};
constexpr Vec2 kSteppingStone{68, 456};
constexpr Vec2 kRock{114, 492};
constexpr Vec2 kCapFacingRight{31, 75};
constexpr double kBiteSeconds = 3.5;
constexpr int kArrows = 6;
constexpr Vec2 kFirstArrow{60, 630};
constexpr float kClockScale = 0.8f;
constexpr int kClockShakesFrom = 2;
constexpr int kFellIn = 1;

struct Direction {
    // Also part of the file names of the arrow and the key, so it must match the pictures.
    const char* name;
    /// Where its key is from the down key, counted in keys.
    Vec2 keySlot;
};
constexpr Direction kDirections[] = {{"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, 0}}};
constexpr int kDirectionCount = std::size(kDirections);
constexpr Vec2 kDownKey{240, 120};
constexpr float kKeyGap = 10;

std::string frame(std::string_view name, const auto& variant) {
    return fmt::format("stage23_fishing_{}{}.png", name, variant);
}

void animate(Sprite* sprite, std::string_view name, int frameCount, double secondsEach) {
    std::vector<std::string> frames;
    for (int i = 0; i < frameCount; ++i) frames.push_back(frame(name, i));
    sprite->setPicture(frames.front());
    sprite->run(act::forever(act::animate(frames, secondsEach)));
}

ActionRef hopTo(Vec2 place) {
    return act::sequence(act::call([] { VQUtils::playEffect(sound::kJump); }),
                         act::jumpTo(0.5, onStage(place), 40));
}

}  // namespace

void Stage23_fishing::init() {
    VQCCLayer::init();
    subInit(23);
    addBackground("images/game/stage23_fishing_bg.png");
    addWalls("stage23_fishing_bg").onTouch([this] { lose(); });
    addPlayer(PLAYER_TYPE::Capped, kStart);
    addFailLayer({"stage23_fishing_fail1"});

    fish_ =
        addSprite("stage23_fishing_fish.png", {131, 477}, {.anchor = anchor::kBottomLeft, .visible = false});
    fish_->setRotation(-120);
    // Holds the dolphin, the needle, the clock and the arrows, so showing this one node reveals
    // the whole fight. The keys are in a menu of their own and have to be shown and hidden
    // separately.
    fight_ = add(make<Node>(), {.visible = false});
    auto* dolphin = fight_->add(make<Sprite>(), {.at = onStage({320, 470}), .anchor = anchor::kTopLeft});
    dolphin->setRotation(30);
    animate(dolphin, "dolphin", 3, 0.08);
    animate(fight_->add(make<Sprite>(), {.at = onStage({296, 427}), .anchor = anchor::kBottomLeft}), "needle",
            2, 0.1);
    addKeys();
    addClock();
    drawArrows();
}

void Stage23_fishing::addKeys() {
    keyMenu_ = add(make<Menu>(), {.z = 10, .visible = false});
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        const auto& [name, slot] = kDirections[direction];
        auto* key = keyMenu_->add(MenuItem::create(fmt::format("stage23_fishing_k_{}", name),
                                                   [this, direction] { keyAction(direction); }));
        // One slot is a key's size plus the gap. With keys 60 square, left would stand at {170,
        // 120} and up at {240, 190}.
        key->setPosition(onStage(kDownKey) + key->size().pointAt(slot) + slot * kKeyGap);
    }
}

void Stage23_fishing::addClock() {
    clock_ = fight_->add(Sprite::create("stage23_fishing_clock.png"), {.scale = kClockScale});
    clock_->setPosition({width() - clock_->width() / 2 + 4, screen::banner() + 70});
    // The number is a sibling of the clock, not its child, so it stays upright when the clock
    // shakes.
    clockNumber_ = fight_->add(make<Sprite>(), {.at = clock_->position() - Vec2{0, 4}, .scale = kClockScale});
}

void Stage23_fishing::drawArrows() {
    Vec2 place = onStage(kFirstArrow);
    for (int i = 0; i < kArrows; ++i) {
        // Drawn anew for each arrow, so a direction may repeat or be missing. The index into
        // kDirections is what keyAction() compares.
        const int direction = VQUtils::getArc4random(kDirectionCount);
        auto* sprite =
            fight_->add(Sprite::create(frame("arrow_", kDirections[direction].name)), {.at = place});
        arrows_.push_back({direction, sprite});
        place.x += sprite->width() + 1;
    }
}

void Stage23_fishing::play() {
    // jumpToRock() clears hasBody, so the jump starts only once although he stays beyond the
    // jetty's end.
    if (player->hasBody && playerIn(kJettyEnd)) jumpToRock();
}

void Stage23_fishing::jumpToRock() {
    // His way now crosses the water, whose outline calls lose() on touch, so his body has to go
    // before the first hop.
    player->destroyBody();
    player->hasBody = false;
    setControl(false);
    player->playerStop(PLAYER_TYPE::Capped);
    player->sprite->setFlippedX(true);
    player->cap->setFlippedX(true);
    // Flipping turns the cap's picture but does not move it to the other side of his head.
    player->cap->setPosition(kCapFacingRight);
    player->sprite->run(act::sequence(hopTo(kSteppingStone), act::delay(0.1), hopTo(kRock),
                                      act::call([this] { playerCallBack(); })));
}

void Stage23_fishing::playerCallBack() {
    joystick->setVisible(false);
    fish_->setVisible(true);
    // The fish was turned to -120 degrees in init(), so this swings it level, gathering speed.
    fish_->run(act::sequence(act::easeIn(act::rotateTo(0.7, 0), 2),
                             act::call([this] { fishingSprite1CallBack1(); })));
}

void Stage23_fishing::fishingSprite1CallBack1() {
    fish_->run(act::forever(act::rotateBy(0.5, 10), act::rotateBy(0.5, -10)));
    fish_->after(kBiteSeconds, [this] { fishingSprite1CallBack2(); });
}

void Stage23_fishing::fishingSprite1CallBack2() {
    // Ends the rocking, which would otherwise go on beneath the new animation.
    fish_->stopAllActions();
    animate(fish_, "fish", 2, 0.1);
    fight_->setVisible(true);
    keyMenu_->setVisible(true);
    clockSoundId_ = VQUtils::playEffect(sound::kClock);
    clockCallBack();
}

// Shows the count, lowers it and calls itself again a second later. At 2 the clock starts to shake
// and shows 2, then comes 1, and the call after that finds 0 and loses, so the 1 also gets its
// full second.
void Stage23_fishing::clockCallBack() {
    if (clockCount_ < 1) return lose();
    if (clockCount_ == kClockShakesFrom)
        clock_->run(act::forever(act::rotateTo(0.1, -10), act::rotateTo(0.1, 10)));
    clockNumber_->setPicture(frame("num_", clockCount_--));
    clock_->after(1, [this] { clockCallBack(); });
}

void Stage23_fishing::keyAction(int direction) {
    VQUtils::playEffect(sound::kButtonClick);
    if (direction != arrows_.front().direction) return lose();
    // The arrow is only hidden, so the others keep their places; the queue is what moves on.
    arrows_.front().sprite->setVisible(false);
    arrows_.pop_front();
    if (arrows_.empty()) leave();
}

void Stage23_fishing::onDone() {
    // After a win arrows_ is empty, and keyAction() reads its front without checking, so the keys
    // must stop answering.
    keyMenu_->setEnabled(false);
    clock_->stopAllActions();
    VQUtils::stopEffect(clockSoundId_);
}

void Stage23_fishing::lose() {
    showFail(kFellIn);
    // The keys and sounds go only if showFail() really put the failure up.
    if (!VQEnvironment::getInstance()->getIsShowFail()) return;
    keyMenu_->setVisible(false);
    VQUtils::stopAllEffects();
}

void Stage23_fishing::nextStage() {
    VQUtils::stopAllEffects();
    Director::instance().replaceScene(Stage24_fishing::scene());
}
