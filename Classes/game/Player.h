#pragma once

#include "engine/scene/Sprite.h"
#include "game/Physics.h"

enum class PLAYER_TYPE { Shackled, Free, Capped };

/// The prisoner: his sprite in the worn costume, and the body that carries it.
class Player final : public engine::Node {
public:
    /// Where the cap sits on the sprite.
    static constexpr engine::Vec2 kCapPlace{18, 75};

    explicit Player(b2World& world) : world_(world) {}

    /// The name of a costume's frame: 0 standing, 1 striding, 2 breathing. Spent armour looks dented.
    static std::string charName(int costume, int frame);

    void playerInit(PLAYER_TYPE look);
    /// These two stop whatever else the sprite was doing, and with `hasBody` give him a new body, at rest.
    void playerStop(PLAYER_TYPE look) { switchTo(Gait::Standing, look); }
    void playerMove(PLAYER_TYPE look) { switchTo(Gait::Walking, look); }
    /// Calls one of those two if he is not doing so already.
    void setWalking(bool walking);

    void playerSetPosition(engine::Vec2 position);
    /// Scales the sprite and the outline, unless the last call was for the same place.
    void playerSetScale(float scale, engine::Vec2 position);
    /// Takes him out of the world, for a climb or a fall: from now on only actions move the sprite.
    void destroyBody();

    /// Null until playerInit().
    engine::Sprite* sprite = nullptr;
    engine::Sprite* cap = nullptr;
    engine::Sprite* shackles = nullptr;
    b2Body* body = nullptr;
    PLAYER_TYPE type = PLAYER_TYPE::Shackled;
    /// Cleared before playerInit(), he gets no body; cleared after it, he keeps the first one.
    bool hasBody = true;
    /// While set, the joystick does not switch between walking and standing.
    bool freeze = false;

private:
    enum class Gait { Unset, Standing, Walking };

    void switchTo(Gait gait, PLAYER_TYPE look);
    void createBody();

    b2World& world_;
    Gait gait_ = Gait::Unset;
    engine::Vec2 lastScalePoint_;
};
