/*
 * The player runs for the exit while two cops chase him, and a key appears after one second as an
 * optional prize. Taking it only sets a flag in VQEnvironment, so the exit opens with or without
 * it. Being caught and touching the guards' door are separate failures, and the exit is tested
 * before both.
 */
#include "stages/Stage2.h"

#include "engine/actions/Actions.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"
#include "network/MemberInfo.h"

using namespace engine;

namespace {
constexpr Vec2 kStart{350, 535};
constexpr Vec2 kKey{370, 300};
constexpr Zone kExit{.maxX = 74, .maxY = 63};
constexpr int kWalkedInOnGuards = 2;
}  // namespace

void Stage2::init() {
    VQCCLayer::init();
    VQEnvironment::getInstance()->gameInit();
    subInit(2);
    addBackground("stage2_bg.png");
    addWalls("stage2_bg");
    addPlayer(PLAYER_TYPE::Shackled, kStart);
    addFailLayer({"stage2_fail1", "stage2_fail2"});

    addSprite("stage2_arrow.png", {20, 20}, {.anchor = anchor::kBottomLeft})
        ->run(act::forever(act::delay(3), act::fadeOut(0.5), act::fadeIn(0.5)));
    addSprite("stage2_door_check.png", {97, 558});
    guardsRoom_ = &addWalls("stage2_door").soundOnTouch(sound::kStrike);

    addCop(Cop::create(2), {367, 657}, Chase{200 - MemberInfo::copSpeed, 20})->standStill();
    addCop(Cop::create(1, 0.11), {435, 607}, Chase{150 - MemberInfo::copSpeed, 30})->standStill();

    key_ = addSprite("stage2_key.png", kKey, {.z = 1, .visible = false});
    keyFlash_ = addSprite("stage2_effect.png", kKey, {.z = 1, .visible = false});
    after(1, [this] { showKey(); });
}

void Stage2::play() {
    if (playerIn(kExit)) return leave();
    // The hidden key is in place from the start, so without the visibility test it could be taken
    // before it appears. The test also stops a second pick-up, since takeKey() hides the key.
    if (key_->isVisible() && playerMeets(key_)) takeKey();
    if (copsCatchPlayer()) return showFail(kCaught);
    if (guardsRoom_->touched()) return showFail(kWalkedInOnGuards);
}

void Stage2::showKey() {
    key_->setVisible(true);
    // The star is a child of the key, so it goes out of sight with it when the key is taken.
    key_->add(Sprite::create("stage2_star.png"), {.at = key_->size().centre()})
        ->run(act::forever(act::fadeIn(0.4), act::delay(0.4), act::fadeOut(0.4)));
    // The flash was created hidden, so it has to be shown before it can be seen to fade.
    keyFlash_->run(act::sequence(act::show(), act::fadeOut(2)));
    VQUtils::playEffect(sound::kItemFound);
}

void Stage2::takeKey() {
    VQEnvironment::getInstance()->setIsGetKey(true);
    key_->setVisible(false);
    keyFlash_->setVisible(false);
    VQUtils::playEffect(sound::kKeyPickUp);
}
