/*
 * Touching one of two houses lights it up and, a second later, replaces the scene with the first
 * stage of that branch. The choice travels as a plain function pointer from play() through
 * enterHouse() to the timer.
 */
#include "stages/Stage22.h"

#include "engine/scene/Director.h"
#include "stages/Shark.h"
#include "stages/Stage23_fishing.h"
#include "stages/Stage23_ship.h"

using namespace engine;

namespace {
constexpr Vec2 kStart{60, 60};
constexpr double kWelcomeSeconds = 1;
// Counts within this stage's own list of fail pictures: the same picture is number 3 in Stage21.
constexpr int kFellIn = 1;
}  // namespace

void Stage22::init() {
    VQCCLayer::init();
    subInit(22);
    addBackground("stage22_bg.png");
    addWalls("stage22_bg").onTouch([this] { showFail(kFellIn); });
    addPlayer(PLAYER_TYPE::Capped, kStart);
    addFailLayer({"stage21_fail3"});

    add(make<Shark>("stage22_shark.png", Vec2{70, 470}, Vec2{410, 490}));
    shipHouse_ = addSprite("stage22_house_ship_n.png", {120, 368});
    fishingHouse_ = addSprite("stage22_house_fishing_n.png", {402, 378});
}

void Stage22::play() {
    if (playerMeets(shipHouse_)) return enterHouse(*shipHouse_, "stage22_house_ship_s.png", nextStageShip);
    if (playerMeets(fishingHouse_))
        return enterHouse(*fishingHouse_, "stage22_house_fishing_s.png", nextStageFishing);
}

void Stage22::enterHouse(Sprite& house, const std::string& litPicture, void (*branch)()) {
    house.setPicture(litPicture);
    // Takes the exit without leave(), because the next scene depends on the house.
    takeExit();
    after(kWelcomeSeconds, branch);
}

void Stage22::nextStageShip() {
    Director::instance().replaceScene(Stage23_ship::scene());
}

void Stage22::nextStageFishing() {
    Director::instance().replaceScene(Stage23_fishing::scene());
}
