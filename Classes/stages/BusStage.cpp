/*
 * Runs a bus through a stage as a chain of actions, each ending in the call that starts the next
 * step. After a wait the bus drives in, and stopBus opens the door; sendBusOff later shuts it, and
 * driveOff takes the bus out on the right. The door and front exist twice, once riding on the bus
 * and once standing in the stage at the player's depth, and one pair is visible at a time.
 */
#include "stages/BusStage.h"

#include "engine/actions/Actions.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"

using namespace engine;

namespace {

constexpr float kLane = 260;
constexpr Vec2 kSign{418, 158};
// From the middle of the bus.
constexpr Vec2 kDoor{8, -20.5f};
constexpr Vec2 kFront{51, -19};
constexpr Vec2 kDoorTravel{60, 0};
constexpr double kDriveSeconds = 2;

ActionRef revUpAfter(double seconds) {
    return act::sequence(act::delay(seconds), act::call([] { VQUtils::playEffect(sound::kBus); }));
}

// Takes an absolute position, so opening and shutting end at exact places wherever the door is.
// The slide lasts 1.5 seconds with its pause.
ActionRef slideDoor(Vec2 to, std::function<void()> then) {
    return act::sequence(act::delay(0.5), act::easeIn(act::moveTo(1, to), 2), act::call(std::move(then)));
}

}  // namespace

Prop& BusStage::addBusStop(const BusStop& stop) {
    const auto picture = [&](const char* part) { return Sprite::create(std::string(stop.pictures) + part); };
    const auto addSide = [&](Node& parent, Vec2 busMiddle, int z) {
        return Side{parent.add(picture("_bus_door.png"), {.at = busMiddle + kDoor, .z = z}),
                    parent.add(picture("_bus_front.png"), {.at = busMiddle + kFront, .z = z})};
    };
    const Vec2 halt = onStage({stop.x, kLane});

    bus_ = add(picture("_bus.png"));
    bus_->setPosition({-bus_->width() / 2, halt.y});
    ridingSide_ = addSide(*bus_, bus_->size().centre(), 0);
    // Placed around the halt just as the riding pair is around the middle of the bus, so the swap
    // doesn't show once the bus has stopped there.
    standingSide_ = addSide(*this, halt, kPlayerZ);
    showStandingSide(false);
    // Read before the door ever slides, as both slides are aimed from here.
    shutDoor_ = standingSide_.door->position();
    add(picture("_sign.png"), {.at = onStage(kSign), .z = kPlayerZ - 1});

    shapes_ = stop.shapes;
    busOutline_ = &addProp(shapes_ + "_bus", bus_);
    doorOutline_ = &addProp(shapes_ + "_bus_door", standingSide_.door);
    setDoorSolid(false);

    bus_->run(act::sequence(revUpAfter(stop.wait), act::easeOut(act::moveTo(kDriveSeconds, halt), 2),
                            act::call([this] { stopBus(); })));
    return *busOutline_;
}

void BusStage::stopBus() {
    busArrived_ = true;
    showStandingSide(true);
    busOutline_->setShape(shapes_ + "_bus_open");
    standingSide_.door->run(slideDoor(shutDoor_ + kDoorTravel, [this] { onDoorOpened(); }));
    onBusStopped();
}

void BusStage::sendBusOff() {
    setDoorSolid(false);
    // Once play is over he is on board, and the closed outline would squeeze him out.
    if (!isDone()) busOutline_->setShape(shapes_ + "_bus");
    standingSide_.door->run(slideDoor(shutDoor_, [this] { driveOff(); }));
}

void BusStage::driveOff() {
    // The riding pair has to be back before the bus moves, or its door and front would stay behind
    // at the stop.
    showStandingSide(false);
    onDoorClosed();
    const Vec2 outOfSight{width() + bus_->width() / 2, bus_->y()};
    bus_->run(act::sequence(revUpAfter(1.3), act::easeIn(act::moveTo(kDriveSeconds, outOfSight), 2),
                            act::call([this] { onBusGone(); })));
}

void BusStage::showStandingSide(bool standing) {
    for (Sprite* part : {ridingSide_.door, ridingSide_.front}) part->setVisible(!standing);
    for (Sprite* part : {standingSide_.door, standingSide_.front}) part->setVisible(standing);
}

// A sequence cut short doesn't reach its closing call, so a drive or slide under way no longer
// leads to stopBus, driveOff or the hooks after them.
void BusStage::onDone() {
    stopAllActions();
    bus_->stopAllActions();
    standingSide_.door->stopAllActions();
    VQUtils::stopAllEffects();
}
