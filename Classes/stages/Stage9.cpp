/*
 * Hangs four lines in a drawn order and judges the player by the line he meets and how low he is.
 * init() swaps the player's outline for a climbing one after addPlayer() has made the body, then
 * hangs the lines. play() looks for a win or a fall first, and if there is neither, switches
 * between walking and climbing by height.
 */
#include "stages/Stage9.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "framework/VQUtils.h"
#include "network/MemberInfo.h"
#include "shapes/ShapeCache.h"

using namespace engine;

namespace {
constexpr Vec2 kStart{240, 668};
constexpr Zone kClifftop{.minY = 650};
constexpr Zone kPastFrayedEnd{.maxY = 94};
constexpr Zone kGround{.maxY = 34};
constexpr float kLineSpacing = 96;
constexpr auto kClimberShape = "player";
constexpr int kRanOutOfLine = 1;
}  // namespace

void Stage9::init() {
    VQCCLayer::init();
    subInit(9);
    addBackground("stage9_bg.png");
    addWalls("stage9_bg");
    addPlayer(PLAYER_TYPE::Free, kStart);
    giveClimbingOutline();
    addFailLayer({"stage9_fail1"});
    hangLines();
}

void Stage9::giveClimbingOutline() {
    const ShapeCache& shapes = *ShapeCache::sharedShapeCache();
    // Box2D hands out the head of the fixture list and null once it is empty, so the loop strips
    // each old fixture before the climbing shape goes on. The sprite then takes that shape's
    // anchor, to keep picture and outline together.
    player->hasBody = false;
    while (b2Fixture* fixture = player->body->GetFixtureList()) player->body->DestroyFixture(fixture);
    shapes.addFixturesToBody(player->body, kClimberShape);
    player->sprite->setAnchor(shapes.anchorPointForShape(kClimberShape));
}

void Stage9::hangLines() {
    const auto hang = [this](const char* picture) {
        return add(Sprite::create(picture), {.anchor = anchor::kBottom});
    };
    // The pointer, not the slot, marks the whole line, so the swaps below cannot lose track of it.
    intactLine_ = lines_.front() = hang("stage9_line.png");
    std::generate(lines_.begin() + 1, lines_.end(), [&] { return hang("stage9_line_broken.png"); });

    const int count = std::ssize(lines_);
    for (int slot = count - 1; slot >= 0; --slot)
        std::swap(lines_[slot], lines_[VQUtils::getArc4random(count)]);
    // Positions follow the shuffle, which makes the array order the order on screen: x is 96, 192,
    // 288 and 384.
    for (int slot = 0; slot < count; ++slot)
        lines_[slot]->setPosition(onStage({kLineSpacing * (slot + 1), 0}));
}

void Stage9::play() {
    for (const Sprite* line : lines_) {
        // At y 60 a broken line already means a fall, while the whole one carries him on down to
        // 34.
        if (!playerMeets(line)) continue;
        if (line == intactLine_ && playerIn(kGround)) return leave();
        if (line != intactLine_ && playerIn(kPastFrayedEnd)) return showFail(kRanOutOfLine);
    }
    setClimbing(!playerIn(kClifftop));
}

void Stage9::setClimbing(bool climbing) {
    // Stores the new state and compares it with the old one, so the animation starts on a change
    // and is not restarted by each call.
    if (std::exchange(player->freeze, climbing) == climbing) return;
    if (climbing) {
        playerBack();
    } else {
        player->playerMove(player->type);
    }
}

void Stage9::playerBack() {
    const auto frame = [](int number) {
        return fmt::format("player_back_{}_{}.png", MemberInfo::curChar, number);
    };
    player->sprite->setPicture(frame(0));
    player->sprite->stopAllActions();
    player->sprite->run(act::forever(act::animate({frame(0), frame(1)}, 0.1)));
}
