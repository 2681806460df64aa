/*
 * Turns routes and directions into touches on the stage's joystick, one game frame at a time.
 * walk() passes each point to walkTo(), which works out a direction from the prisoner's position
 * for steer() to turn into a thumb offset and a driver step. thumbDown_ remembers a thumb left
 * down between calls, and the waiting methods lift it first. Once the attempt is over, steering
 * and waiting stop.
 */
#include "tests/support/Autoplayer.h"

using namespace engine;

namespace {
/// Clear of every button and talk box.
constexpr Vec2 kThumbRest{240, 200};
constexpr float kCloseEnough = 1;
constexpr int kPatienceFrames = 60;
}  // namespace

Autoplayer::Autoplayer(Driver& driver) : game(driver), stage_(driver.screen<VQCCLayer>()) {
    if (!stage_) throw std::runtime_error("no stage is in front");
    game.waitUntil([this] { return !game.director().isFading(); });
}

Vec2 Autoplayer::placeOf(const Node& node) {
    return node.toScene()(node.size().pointAt(node.anchor())) - onStage({});
}

bool Autoplayer::isOver() const {
    return stage_->outcome() != VQCCLayer::Outcome::Open || !stage_->isRunning();
}

void Autoplayer::steer(Vec2 direction) {
    if (isOver()) return;
    const Vec2 rest = onStage(kThumbRest);
    if (!thumbDown_ || !stage_->stick().isMove()) game.touch(TouchPhase::Began, rest);
    thumbDown_ = true;
    // The inverse of the stick's response, in which an offset r gives r / (2 * reach - r) of the top speed.
    const float pace = direction.length();
    // A pace of 0.5 gives an offset of two thirds of the reach, which the stick answers with (2/3)
    // / (2 - 2/3) = 0.5. Close to full pace the thumb goes 3 past the reach instead.
    const float offset = pace > 0.999f ? Joystick::kReach + 3 : 2 * Joystick::kReach * pace / (1 + pace);
    game.touch(TouchPhase::Moved, pace > 0 ? rest + direction * (offset / pace) : rest);
    game.step();
}

bool Autoplayer::walk(const std::vector<Vec2>& waypoints, float pace) {
    return std::ranges::all_of(waypoints, [&](Vec2 point) { return walkTo(point, pace); });
}

bool Autoplayer::walkTo(Vec2 target, float pace) {
    const float stride = speed() * Director::kFrameSeconds;
    float closest = Zone::kOpen;
    for (int stuck = 0; stuck < kPatienceFrames && !isOver() && stage_->stick().isTouchEnable(); ++stuck) {
        // The stick acts a frame late, so aim from where the present velocity will have taken him.
        const Vec2 drift =
            stage_->stick().getVelocity() * (physics::kUnitsPerMetre * Director::kFrameSeconds);
        const Vec2 way = target - position() - drift;
        if (way.length() < kCloseEnough) return true;
        // Only a gain of more than 0.1 on the best distance so far restarts the count, so
        // trembling against a wall still runs out of patience.
        if (way.length() < closest - 0.1f) {
            closest = way.length();
            stuck = 0;
        }
        // With a stride of 4, a remaining way of 2 asks for half speed, so he slows down at the
        // end rather than overshooting.
        steer((way / stride).limitedTo(pace));
    }
    return false;
}

bool Autoplayer::push(Vec2 direction, const std::function<bool()>& until, Seconds limit) {
    for (Seconds time{}; time < limit && !isOver(); time += Seconds(Director::kFrameSeconds)) {
        if (until()) return true;
        steer(direction.limitedTo(1));
    }
    return false;
}

void Autoplayer::release() {
    if (std::exchange(thumbDown_, false)) game.touch(TouchPhase::Ended, onStage(kThumbRest));
}

void Autoplayer::wait(Seconds time) {
    waitUntil([] { return false; }, time);
}

bool Autoplayer::waitUntil(const std::function<bool()>& condition, Seconds limit) {
    release();
    // An attempt that ends cuts the wait short, and the result is then false even if the condition
    // holds.
    return game.waitUntil([&] { return isOver() || condition(); }, limit) && !isOver();
}

void Autoplayer::tap(const std::string& picture) {
    if (waitUntil([&] { return game.shows(picture); })) game.tap(picture);
}
