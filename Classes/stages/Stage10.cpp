/*
 * Sets up a way past marksmen, pounding rams and stones, and ends the stage when the player
 * reaches the exit or meets a hazard. His first move hides the hint and starts the bullets, which
 * appear one by one. Touching the switch runs exAction() on every marksman, and hidden cops and
 * bullets no longer count as hazards. The rams, the near stones and the switch work through
 * outlines, while play() tests the other hazards by their sprites.
 */
#include "stages/Stage10.h"

#include "engine/actions/Actions.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"
#include "game/BySpeed.h"

using namespace engine;

namespace {
constexpr Vec2 kStart{430, 50};
constexpr Vec2 kSwitch{466, 705};
constexpr Zone kExit{.maxX = 72, .minY = 616};
constexpr int kShot = 1;
constexpr int kHitStone = 2;
constexpr int kCrushed = 3;

constexpr int kMarksmen = 7;
constexpr Vec2 kFirstPost{70, 50};
constexpr Vec2 kToMuzzle{16, 0};
constexpr Vec2 kToCharge{50, 0};

constexpr int kLowestHousing = 300;
constexpr int kHousingHeights = 200;
constexpr float kStroke = 70;

struct Stone {
    Vec2 topLeft;
    float scale;
};
/// These lie beside the way to the exit, and have outlines.
constexpr Stone kNearStones[] = {{{120, 705}, 1}, {{208, 694}, 0.5f}, {{285, 690}, 0.6f}};
constexpr Stone kFarStones[] = {{{160, 755}, 1}, {{240, 810}, 0.7f}};

/// A crusher's endless round: up in half a beat, then a beat each to stand, to sink and to rest.
ActionRef obstacleAction(double beat) {
    // With a beat of 0.5 a round takes 0.25 + 0.5 + 0.5 + 0.5 = 1.75 seconds. The two strokes are
    // equal and opposite, so each round ends where it began.
    return act::forever(act::easeOut(act::moveBy(beat / 2, {0, kStroke}), 2), act::delay(beat),
                        act::easeIn(act::moveBy(beat, {0, -kStroke}), 2), act::delay(beat));
}
}  // namespace

void Stage10::init() {
    VQCCLayer::init();
    subInit(10);
    addBackground("stage10_bg.png");
    addWalls("stage10_margins");
    addPlayer(PLAYER_TYPE::Free, kStart);
    // The names follow the order of the fail reasons, from kShot at 1 to kCrushed at 3.
    addFailLayer({"stage10_fail1", "stage10_fail2", "stage4_fail2"});

    addSprite("stage10_exit.png", {10, 715}, {.anchor = anchor::kTopLeft});
    addStones();
    addCrusher(437, obstacleAction(0.5));
    addCrusher(254, obstacleAction(0.6));
    addMarksmen();
    addSwitch();
    hint_ = addSprite("stage10_info.png", {110, 400}, {.anchor = anchor::kLeft, .scale = 0.7f});
}

void Stage10::addStones() {
    const auto lay = [this](const Stone& stone) {
        return addSprite("stage10_stone.png", stone.topLeft,
                         {.anchor = anchor::kTopLeft, .scale = stone.scale});
    };
    for (const Stone& stone : kNearStones)
        addProp("stage10_stone", lay(stone)).onTouch([this] { showFail(kHitStone); }).setScale(stone.scale);
    // These have no outline to report a touch, so play() needs the list to test them itself.
    for (const Stone& stone : kFarStones) farStones_.push_back(lay(stone));
}

void Stage10::addCrusher(float x, ActionRef pounding) {
    const auto y = static_cast<float>(VQUtils::getArc4random(kHousingHeights, kLowestHousing));
    Sprite* housing = addSprite("stage10_obstacle_bg.png", {x, y});
    const float rim = y - housing->height() / 2;
    // The foot of the ram starts 70 below the rim and rises by 70, so at the top of its stroke it
    // is level with the rim.
    Sprite* ram = addSprite("stage10_obstacle.png", {x, rim - kStroke}, {.anchor = anchor::kBottom});
    addSprite("stage10_obstacle_bg_cover.png", {x, rim + 1}, {.anchor = anchor::kTop});
    // The ram's height is stored before the pounding starts, because canStrike() compares against
    // it to tell a ram at rest.
    crushers_.push_back({housing, ram, &addProp("stage10_obstacle", ram), ram->y()});
    ram->run(std::move(pounding));
}

void Stage10::addMarksmen() {
    Vec2 post = kFirstPost;
    for (int i = 0; i < kMarksmen; ++i) {
        Sprite* cop = addSprite("game_cop3_0.png", post);
        cop->run(act::forever(act::animate({"game_cop3_0.png", "game_cop3_1.png"}, 0.1)));
        marksmen_.push_back({
            .cop = cop,
            .knockedOut = addSprite("images/cop_killing_img.png", post, {.visible = false}),
            .explosion = addSprite("stage10_explosion.png", post + kToCharge, {.visible = false}),
            .bullet = addSprite("images/game/stage10_bullet.png", post + kToMuzzle,
                                {.anchor = anchor::kLeft, .visible = false}),
        });
        // Each post is one picture height above the last: for a cop 90 high they are at 50, 140,
        // 230 and so on. bulletAction() relies on this order from bottom to top.
        post.y += cop->height();
    }
}

void Stage10::addSwitch() {
    Sprite* plunger = addSprite("stage10_bomb1.png", kSwitch, {.anchor = anchor::kTopRight});
    Prop& outline = addProp("stage10_bomb1", plunger).soundOnTouch(sound::kDynamiteSwitch);
    // Capturing the reference binds to the prop itself and not to a local variable, so it stays
    // valid after this function returns, for as long as the prop exists.
    outline.onTouch([this, plunger, &outline] {
        outline.setActive(false);
        plunger->setPicture("stage10_bomb2.png");
        VQUtils::playEffect(sound::kDynamiteBoom);
        std::ranges::for_each(marksmen_, exAction);
    });
}

void Stage10::play() {
    if (playerIn(kExit)) return leave();
    // The visible hint also serves as the sign that the race has not begun, so hiding it ensures
    // that bulletAction() runs once.
    if (hint_->isVisible() && playerHasMoved()) {
        hint_->setVisible(false);
        bulletAction();
    }
    for (const Marksman& marksman : marksmen_) {
        if (isInLineOfFire(marksman)) return showFail(kShot);
    }
    for (const Crusher& crusher : crushers_) {
        if (crusher.outline->touched()) return showFail(kCrushed);
        // Chosen anew in each frame, since both the ram's height and the prisoner's place change.
        crusher.outline->setActive(canStrike(crusher));
    }
    for (const Sprite* stone : farStones_) {
        if (playerMeets(stone)) return showFail(kHitStone);
    }
}

void Stage10::onDone() {
    // Bullets whose turn has not come are still waiting in a delay, and would otherwise appear
    // after the stage is decided.
    for (const Marksman& marksman : marksmen_) marksman.bullet->stopAllActions();
}

bool Stage10::isInLineOfFire(const Marksman& marksman) const {
    // Visibility is the switch for both hazards: a bullet is harmless until it is shown, and a cop
    // once exAction() has hidden him.
    const auto hits = [this](const Sprite* hazard) { return hazard->isVisible() && playerMeets(hazard); };
    return hits(marksman.cop) || hits(marksman.bullet);
}

// The ram spends part of its stroke under the floor, where it must not hit a prisoner who walks over it.
bool Stage10::canStrike(const Crusher& crusher) const {
    // The second condition needs the prisoner's top edge above the middle of the housing: with the
    // housing at 400, a top edge at 390 is spared and one at 410 is not.
    return crusher.ram->y() != crusher.restHeight &&
           crusher.housing->y() < player->sprite->boundingBox().maxY();
}

void Stage10::bulletAction() {
    // A bullet does not fly but appears beside its cop and stays. At an interval of 0.6 the first
    // shows after 0.6 seconds and the seventh after 4.2.
    const double interval = bySpeed(0.6, 0.45, 0.35);
    int turn = 0;
    for (const Marksman& marksman : marksmen_)
        marksman.bullet->run(act::sequence(act::delay(++turn * interval), act::show()));
}

void Stage10::exAction(const Marksman& marksman) {
    for (Sprite* gone : {marksman.cop, marksman.bullet}) {
        // Hiding alone would not do: a bullet still waiting for its turn would be shown again
        // after the blast.
        gone->stopAllActions();
        gone->setVisible(false);
    }
    marksman.knockedOut->setVisible(true);
    // The sprite's pointer is copied because the callback runs some 0.3 seconds later, when the
    // marksman parameter is gone.
    const auto exActionCallBack = [cop = marksman.knockedOut] { cop->setPicture("images/cop_kill_img.png"); };
    marksman.explosion->run(act::sequence(act::show(), act::delay(0.1), act::fadeOut(0.2), act::hide(),
                                          act::call(exActionCallBack)));
}
