/*
 * Lets a cop creep towards the prisoner's starting point until the prisoner first moves, and then
 * sends him once round a fixed route. Each step checks the cop, then the droppings, and last the
 * wall that is the way out, so a loss beats an escape in the same step. The gratings are props
 * with a picture laid in front.
 */
#include "stages/Stage6.h"

#include "engine/actions/Actions.h"
#include "game/BySpeed.h"

using namespace engine;

namespace {
constexpr Vec2 kStart{380, 660};
constexpr double kCreepSeconds = 13;
constexpr int kSteppedInIt = 2;

struct Dropping {
    Vec2 at;
    float scale;
};
constexpr Dropping kDroppings[] = {{{300, 400}, 0.7f}, {{280, 290}, 0.6f}, {{446, 222}, 0.6f}};

struct Leg {
    /// x counts from the screen's edge, so the gaps in the gratings are wide enough for any margin.
    Vec2 to;
    double seconds;
    /// On these the cop gives a slow prisoner more time.
    bool crossesYard = false;
};
// The legs add up to 8.1 seconds. Three of them cross the yard, so a grace of 1.0 stretches the
// round to 11.1 and one of 0.4 to 9.3.
constexpr Leg kPatrol[] = {
    {{410, 660}, 1.3},       {{64, 645}, 1.3, true}, {{98, 445}, 0.8},        {{40, 450}, 0.3},
    {{399, 455}, 1.3, true}, {{380, 234}, 0.8},      {{126, 220}, 1.3, true}, {{0, 240}, 1}};

double graceSeconds() {
    return bySpeed(1.0, 0.4, 0.0);
}
}  // namespace

void Stage6::init() {
    VQCCLayer::init();
    subInit(6);
    addBackground("images/game/stage6_bg.png");
    exitWall_ = addSprite("stage6_wall.png", {240, -30}, {.anchor = anchor::kBottom});
    addPlayer(PLAYER_TYPE::Free, kStart);
    addFailLayer({"stage2_fail1", "stage6_fail2"});

    // He is given no chase, so he goes where the moves in this stage send him.
    cop_ = addCop(Cop::create(2), {474, 734}, std::nullopt);
    cop_->go(act::moveTo(kCreepSeconds, onStage(kStart)));

    addGrating("stage6_grating1", {240, 540});
    addGrating("stage6_grating2", {240, 360});
    for (const auto& [at, scale] : kDroppings) {
        addSprite("stage6_poop.png", at, {.scale = scale});
        droppings_.push_back(&addProp("stage6_poop", onStage(at)));
        // The outline is placed by position and not tied to the picture, so it needs the same
        // scale to match what is seen.
        droppings_.back()->setScale(scale);
    }
}

void Stage6::addGrating(const std::string& name, Vec2 at) {
    addShapedSprite(name, at, kFrontZ);
    addProp(name, onStage(at));
}

void Stage6::play() {
    // The left side is tested first, so the flag stays false until he has moved, and the round
    // starts just once.
    if (playerHasMoved() && !std::exchange(patrolling_, true)) copAction();
    if (copsCatchPlayer()) return showFail(kCaught);
    if (std::ranges::any_of(droppings_, &Prop::touched)) return showFail(kSteppedInIt);
    if (playerMeets(exitWall_)) return leave();
}

void Stage6::copAction() {
    std::vector<ActionRef> legs;
    for (const Leg& leg : kPatrol) {
        const double seconds = leg.seconds + (leg.crossesYard ? graceSeconds() : 0);
        // Adds the banner's height alone and not onStage(), since these x values count from the
        // screen's edge.
        legs.push_back(act::moveTo(seconds, leg.to + Vec2{0, screen::banner()}));
    }
    cop_->go(act::sequence(std::move(legs)));
}

// The round is a queue of timed moves that would run on by itself after the loss.
void Stage6::onFail(int) {
    cop_->stopAllActions();
}
