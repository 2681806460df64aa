#pragma once

#include <array>

#include "engine/scene/Sprite.h"

/// The floating stick: it appears under a finger in the lower half of the screen and turns the finger's
/// offset into the prisoner's velocity.
class Joystick final : public engine::Node {
public:
    /// The offset at which the stick gives its full speed.
    static constexpr float kReach = 23;

    /// In metres per second.
    engine::Vec2 getVelocity() const { return velocity_; }
    float topSpeed() const { return speed_; }
    bool isMove() const { return touchId_.has_value(); }
    bool isTouchEnable() const { return touchEnabled_; }
    /// While disabled the stick stays as it is, so pair this with handleLastTouch().
    void setTouchEnable(bool enabled) { touchEnabled_ = enabled; }
    /// Lets go of the stick, and tells whether it was held.
    bool handleLastTouch();

    void joyShow();
    void joyHide();
    void joyFadeOut();

private:
    /// A quarter of the ring.
    struct Piece {
        engine::Sprite* normal;
        engine::Sprite* lit;
    };

    void init() override;
    void onTouch(const engine::Touch& touch);
    void updateVelocity(engine::Vec2 finger);
    void placeRing(engine::Vec2 centre);
    void lightPiece(float degrees);

    /// Up, right, down, left.
    std::array<Piece, 4> pieces_{};
    engine::Sprite* thumb_ = nullptr;
    /// Where the finger came down, and the ring is drawn.
    engine::Vec2 centerPos_;
    /// What the offset is measured from. It trails a far finger, so that turning back takes no long swipe.
    engine::Vec2 basePos_;
    engine::Vec2 velocity_;
    float speed_ = 5;
    std::optional<int> touchId_;
    bool touchEnabled_ = true;
};
