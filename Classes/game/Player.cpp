/*
 * Keeps the prisoner's picture, animation and body in step with his gait and look. playerInit()
 * has to come first, since it makes the sprites that the later calls use; from then on changes of
 * gait or look go through switchTo(), which restarts the animation and, with hasBody, replaces the
 * body. Box2D locks its world during a step, so none of the calls that make or destroy a body may
 * come from a contact callback.
 */
#include "game/Player.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "framework/AppManager.h"
#include "framework/VQEnvironment.h"
#include "network/MemberInfo.h"
#include "shapes/ShapeCache.h"

using namespace engine;

namespace {
constexpr double kFrameSeconds = 0.1;
constexpr Vec2 kShacklesPlace{48, 14};
constexpr auto kShape = "body_player";
constexpr auto kCappedShape = "body_player_cap";
}  // namespace

std::string Player::charName(int costume, int frame) {
    const bool dented = MemberInfo::curChar == MemberInfo::kArmour &&
                        VQEnvironment::getInstance()->IronManLife == VQEnvironment::kLifeSpent;
    return fmt::format("player{}_{}{}.png", costume, frame, dented ? "_d" : "");
}

void Player::playerInit(PLAYER_TYPE look) {
    sprite = add(make<Sprite>(), {.at = screen::centre()});
    cap = sprite->add(Sprite::create("player_cap.png"), {.at = kCapPlace, .visible = false});
    shackles = sprite->add(Sprite::create("shackles0.png"), {.at = kShacklesPlace});
    shackles->run(
        act::forever(act::animate({"shackles0.png", "shackles1.png", "shackles2.png"}, kFrameSeconds)));
    // Unset equals neither walking nor standing, so a setWalking() that follows will switch either
    // way.
    switchTo(Gait::Unset, look);
}

void Player::setWalking(bool walking) {
    const Gait wanted = walking ? Gait::Walking : Gait::Standing;
    if (gait_ != wanted) switchTo(wanted, type);
}

void Player::switchTo(Gait gait, PLAYER_TYPE look) {
    gait_ = gait;
    type = look;
    shackles->setVisible(look == PLAYER_TYPE::Shackled);
    if (look == PLAYER_TYPE::Capped) cap->setVisible(true);

    const std::string rest = charName(MemberInfo::curChar, 0);
    const std::string stir = charName(MemberInfo::curChar, gait == Gait::Walking ? 1 : 2);
    sprite->setPicture(rest);
    // Otherwise the loop of the last gait would go on beside the new one.
    sprite->stopAllActions();
    sprite->run(act::forever(act::animate({rest, stir}, kFrameSeconds)));
    if (hasBody) createBody();
}

void Player::createBody() {
    destroyBody();
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = physics::toMetres(sprite->position());
    definition.fixedRotation = true;
    // A static body that is moved onto a sleeping one makes no contact: cops would walk through him.
    definition.allowSleep = false;
    body = world_.CreateBody(&definition);
    physics::carry(*body, sprite);

    const char* shape = type == PLAYER_TYPE::Capped ? kCappedShape : kShape;
    ShapeCache::sharedShapeCache()->addFixturesToBody(body, shape, *sprite);
    // The frame step puts the sprite at the body's place, so the anchor has to come from the shape
    // for picture and outline to match.
    sprite->setAnchor(ShapeCache::sharedShapeCache()->anchorPointForShape(shape));
}

void Player::destroyBody() {
    // The pointer is cleared with the body, so a second call does nothing and playerSetPosition()
    // moves the sprite alone.
    if (body) world_.DestroyBody(std::exchange(body, nullptr));
}

void Player::playerSetPosition(Vec2 position) {
    sprite->setPosition(position);
    if (body) body->SetTransform(physics::toMetres(position), 0);
}

// Call it only while he has a body. The sprite's own position is left to the frame step.
void Player::playerSetScale(float scale, Vec2 position) {
    if (std::exchange(lastScalePoint_, position) == position) return;
    sprite->setScale(scale);
    ShapeCache::sharedShapeCache()->setFixturesToBody(body, kShape, scale);
    body->SetTransform(physics::toMetres(position), 0);
}
