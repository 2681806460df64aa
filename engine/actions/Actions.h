#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

/// The kinds of action. Times are in seconds and angles in degrees clockwise. Each ends exactly on its
/// target, and time left over carries into the next step.
namespace engine::act {

// Moves, jumps and curves on one node add up.
ActionRef moveTo(double seconds, Vec2 position);
ActionRef moveBy(double seconds, Vec2 offset);
ActionRef jumpTo(double seconds, Vec2 position, float height, int jumps = 1);
ActionRef bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end);

ActionRef scaleTo(double seconds, float scale);
ActionRef scaleTo(double seconds, float scaleX, float scaleY);
ActionRef rotateBy(double seconds, float degrees);
/// Turns the shorter way round.
ActionRef rotateTo(double seconds, float degrees);
/// Turns about the upright axis, as a spinning coin does.
ActionRef orbit(double seconds, float degrees);

// Fades start from the present opacity.
ActionRef fadeTo(double seconds, int opacity);
ActionRef fadeIn(double seconds);
ActionRef fadeOut(double seconds);
/// Leaves the node as visible as it found it.
ActionRef blink(double seconds, int blinks);
/// Shows the named pictures on a sprite one after another.
ActionRef animate(const std::vector<std::string>& pictures, double secondsEach);

ActionRef delay(double seconds);
ActionRef show();
ActionRef hide();
/// For sprites.
ActionRef flipX(bool flipped);
ActionRef removeSelf();
ActionRef call(std::function<void()> function);

ActionRef sequence(std::vector<ActionRef> steps);
/// All at the same time, for as long as the longest.
ActionRef spawn(std::vector<ActionRef> parts);
ActionRef repeat(int times, ActionRef action);
ActionRef forever(ActionRef action);
/// Progress t becomes t^rate.
ActionRef easeIn(ActionRef action, double rate);
/// Progress t becomes t^(1/rate).
ActionRef easeOut(ActionRef action, double rate);

template <class... Rest>
ActionRef sequence(ActionRef first, ActionRef second, Rest... rest) {
    return sequence({first, second, rest...});
}

template <class... Rest>
ActionRef spawn(ActionRef first, ActionRef second, Rest... rest) {
    return spawn({first, second, rest...});
}

/// Repeats the sequence of the steps.
template <class... Rest>
ActionRef forever(ActionRef first, ActionRef second, Rest... rest) {
    return forever(sequence(first, second, rest...));
}

}  // namespace engine::act
