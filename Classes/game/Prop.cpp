/*
 * Gives a static body the outline of a named shape and answers the first touch. moveTo() and
 * catchUp() shift the body, setShape() and setScale() change its fixtures, and touch() acts once
 * until forgetTouch() is called.
 */
#include "game/Prop.h"

#include "framework/VQUtils.h"
#include "shapes/ShapeCache.h"

using namespace engine;

Prop::Prop(b2World& world, std::string shape, Vec2 position) {
    b2BodyDef definition;
    definition.position = physics::toMetres(position);
    body_ = world.CreateBody(&definition);
    setShape(std::move(shape));
}

Prop& Prop::onTouch(std::function<void()> listener) {
    listener_ = std::move(listener);
    return *this;
}

Prop& Prop::soundOnTouch(const char* effect) {
    effect_ = effect;
    return *this;
}

Prop& Prop::follow(Node* node) {
    leader_ = node;
    return *this;
}

void Prop::moveTo(Vec2 position) {
    body_->SetTransform(physics::toMetres(position), 0);
}

void Prop::setShape(std::string shape) {
    shape_ = std::move(shape);
    while (b2Fixture* fixture = body_->GetFixtureList()) body_->DestroyFixture(fixture);
    ShapeCache::sharedShapeCache()->addFixturesToBody(body_, shape_);
}

void Prop::setScale(float scale) {
    ShapeCache::sharedShapeCache()->setFixturesToBody(body_, shape_, scale);
}

void Prop::catchUp() {
    if (leader_ && leader_->position() != physics::toUnits(body_->GetPosition())) moveTo(leader_->position());
}

void Prop::touch() {
    // The flag is set before the listener runs, so a listener that calls forgetTouch() leaves the
    // prop ready for the next touch.
    if (std::exchange(touched_, true)) return;
    if (effect_) VQUtils::playEffect(effect_);
    if (listener_) listener_();
}
