/*
 * The player walks along the pavement to the right edge, and stepping up to y 184 or beyond fails
 * the stage. Each car runs its own endless loop, which play() never looks at.
 */
#include "stages/Stage20.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {
constexpr Vec2 kStart{50, 60};
constexpr Zone kExit{.minX = 455};
constexpr Zone kRoad{.minY = 184};
constexpr int kRunOver = 1;
}  // namespace

/// One car, which waits out of sight and crosses the screen, again and again.
struct Stage20::Lane {
    const char* car;
    // The height above the banner, at which the car stays for the whole drive.
    float y;
    bool leftwards;
    double waitSeconds;
    double driveSeconds;
};

void Stage20::init() {
    VQCCLayer::init();
    subInit(20);
    addBackground("images/game/stage20_bg.png");
    addPlayer(PLAYER_TYPE::Capped, kStart);
    addFailLayer({"stage17_fail1"});
    addTraffic({.car = "images/game/stage20_car1.png",
                .y = 450,
                .leftwards = true,
                .waitSeconds = 3,
                .driveSeconds = 4});
    addTraffic({.car = "images/game/stage20_car2.png",
                .y = 250,
                .leftwards = false,
                .waitSeconds = 2,
                .driveSeconds = 3});
}

// The cars are only scenery: setting foot on the road is what fails.
void Stage20::play() {
    if (playerIn(kExit)) return leave();
    if (playerIn(kRoad)) return showFail(kRunOver);
}

void Stage20::addTraffic(const Lane& lane) {
    Sprite* car = Sprite::create(lane.car);
    // Half a car's width beyond the edge hides it completely: a car 100 wide starts at x -50 and
    // ends 50 past the right edge. Driving leftwards just swaps the two ends.
    Vec2 from{-car->width() / 2, screen::banner() + lane.y};
    Vec2 to{width() + car->width() / 2, from.y};
    if (lane.leftwards) std::swap(from, to);
    // The jump back to the start happens while the car is out of sight. It runs long after this
    // method has returned, so it keeps its own copy of from.
    add(car, {.at = from})
        ->run(act::forever(act::delay(lane.waitSeconds), act::moveTo(lane.driveSeconds, to),
                           act::call([car, from] { car->setPosition(from); })));
}
