#pragma once

#include <functional>
#include <string>

#include "game/Physics.h"

/// An outline that stands in a stage's world and remembers that the prisoner touched it.
class Prop {
public:
    Prop(b2World& world, std::string shape, engine::Vec2 position);
    Prop(const Prop&) = delete;

    bool touched() const { return touched_; }
    /// Makes the next touch a first one again.
    void forgetTouch() { touched_ = false; }
    /// Called after the world's step in which the prisoner first touches it, so it may do anything.
    Prop& onTouch(std::function<void()> listener);
    /// The first touch plays this effect.
    Prop& soundOnTouch(const char* effect);

    /// While the stage is in play, the outline is moved to the node before each step.
    Prop& follow(engine::Node* node);
    void moveTo(engine::Vec2 position);
    /// An inactive outline neither blocks nor feels anything.
    void setActive(bool active) { body_->SetEnabled(active); }
    bool isActive() const { return body_->IsEnabled(); }
    void setShape(std::string shape);
    void setScale(float scale);

    b2Body* body() const { return body_; }

private:
    friend class VQCCLayer;
    void catchUp();
    void touch();

    b2Body* body_;
    std::string shape_;
    engine::Ref<engine::Node> leader_;
    std::function<void()> listener_;
    const char* effect_ = nullptr;
    bool touched_ = false;
};
