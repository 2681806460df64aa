#pragma once

#include "Main/VQCCLayer.h"
#include "tests/support/Driver.h"

/// Plays the stage in front with a thumb on the joystick. It looks, but never reaches into the game.
///
/// Points are in stage coordinates. Once the attempt is over, whatever is left of a route does nothing.
class Autoplayer {
public:
    explicit Autoplayer(Driver& driver);
    ~Autoplayer() { release(); }

    /// Runs to each point in turn, and keeps the thumb down. Gives up on the rest when he has been stuck
    /// for a second or the stick is taken away, and returns whether he arrived.
    bool walk(const std::vector<engine::Vec2>& waypoints, float pace = 1);
    /// Holds the stick over for one frame. A length of 1 is full speed.
    void steer(engine::Vec2 direction);
    /// Holds the stick over until the condition comes true; returns whether it did.
    bool push(engine::Vec2 direction, const std::function<bool()>& until, Seconds limit = 10s);
    /// Lifts the thumb.
    void release();

    // These three lift the thumb first.
    void wait(Seconds time);
    bool waitUntil(const std::function<bool()>& condition, Seconds limit = 20s);
    /// Taps a picture as soon as it shows.
    void tap(const std::string& picture);

    engine::Vec2 position() const { return placeOf(*stage_->prisoner().sprite); }
    /// Where a node's anchor is.
    static engine::Vec2 placeOf(const engine::Node& node);
    /// The prisoner's top speed, in units a second.
    float speed() const { return stage_->stick().topSpeed() * physics::kUnitsPerMetre; }
    bool isOver() const;
    const VQCCLayer& stage() const { return *stage_; }

    Driver& game;

private:
    bool walkTo(engine::Vec2 target, float pace);

    engine::Ref<VQCCLayer> stage_;
    bool thumbDown_ = false;
};
