/*
 * Makes the basic actions out of one class. Its start hands the node to a function that reads the
 * starting state and returns a setter, and each seek passes that setter the progress from 0 to 1.
 * So start must come before the first seek, and starting again reads the node afresh. Motions,
 * timed changes and instant changes are thin layers over this, and the public functions build on
 * those.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

/// Sets a node to a progress from 0 to 1.
using Setter = std::function<void(Node&, float progress)>;

/// An action that reads its starting values from the node and yields the setter that goes on from them.
class Tween final : public Action {
public:
    Tween(double seconds, std::function<Setter(const Node&)> begin)
        : Action(std::max(seconds, 0.0)), begin_(std::move(begin)) {}

    void start(Node& node) override { set_ = begin_(node); }
    void seek(const Target& target, double time) override {
        // With a duration of 2, time 0.5 gives 0.25. The end gives exactly 1, free of rounding,
        // and a duration of 0 goes straight to 1 without a division by zero.
        set_(target.node, time < duration() ? static_cast<float>(time / duration()) : 1);
    }

private:
    std::function<Setter(const Node&)> begin_;
    Setter set_;
};

ActionRef tween(double seconds, std::function<Setter(const Node&)> begin) {
    return new Tween(seconds, std::move(begin));
}

ActionRef timed(double seconds, Setter set) {
    return tween(seconds, [set = std::move(set)](const Node&) { return set; });
}

// With no duration the first seek is also the last, so the change is made once per start.
ActionRef instant(std::function<void(Node&)> change) {
    return timed(0, [change = std::move(change)](Node& node, float) { change(node); });
}

Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

/// Follows `path(start, progress)`, shifted by whatever else has moved the node since the start.
ActionRef travel(double seconds, std::function<Vec2(Vec2 start, float progress)> path) {
    return tween(seconds, [path = std::move(path)](const Node& first) -> Setter {
        const Vec2 start = first.position();
        return [=, last = start, shift = Vec2{}](Node& node, float t) mutable {
            // Whatever moved the node since the last step is added to the shift. If this path left
            // it at 10 and another action took it to 13, the shift becomes 3, and a next path
            // point of 20 puts the node at 23. A restart begins with a shift of zero.
            shift += node.position() - last;
            last = path(start, t) + shift;
            node.setPosition(last);
        };
    });
}

}  // namespace

ActionRef moveTo(double seconds, Vec2 position) {
    // Ends on the position only if nothing else moves the node meanwhile; other movement is added
    // on top.
    return travel(seconds, [=](Vec2 start, float t) { return lerp(start, position, t); });
}

ActionRef moveBy(double seconds, Vec2 offset) {
    return travel(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

ActionRef jumpTo(double seconds, Vec2 position, float height, int jumps) {
    return travel(seconds, [=](Vec2 start, float t) {
        // Each hop is a parabola that peaks at its middle. With 2 jumps, t = 0.25 gives hop 0.5
        // and the full height, while t = 0.5 and t = 1 give hop 0, so the node is back on the
        // straight line.
        const float hop = std::fmod(t * static_cast<float>(jumps), 1.f);
        return lerp(start, position, t) + Vec2{0, 4 * height * hop * (1 - hop)};
    });
}

ActionRef bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(seconds, [=](Vec2 start, float t) {
        // A cubic curve by repeated interpolation. For x values 0, 0, 8, 8 at t = 0.5 the middle
        // is 4, the two outer points are 2 and 6, and the result is 4.
        const Vec2 middle = lerp(control1, control2, t);
        return lerp(lerp(lerp(start, control1, t), middle, t), lerp(middle, lerp(control2, end, t), t), t);
    });
}

ActionRef scaleTo(double seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionRef scaleTo(double seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](const Node& first) -> Setter {
        return [=, from = first.scale()](Node& node, float t) {
            node.setScale(lerp(from, {scaleX, scaleY}, t));
        };
    });
}

ActionRef rotateBy(double seconds, float degrees) {
    return tween(seconds, [=](const Node& first) -> Setter {
        return [=, from = first.rotation()](Node& node, float t) { node.setRotation(from + degrees * t); };
    });
}

ActionRef rotateTo(double seconds, float degrees) {
    return tween(seconds, [=](const Node& first) -> Setter {
        // The remainder lies between -180 and 180, which picks the shorter way. From 350 to 10 the
        // turn is 20, so the rotation runs from -10, which looks the same as 350, up to 10.
        const float turn = std::remainder(degrees - first.rotation(), 360.f);
        return [=](Node& node, float t) { node.setRotation(degrees - turn * (1 - t)); };
    });
}

ActionRef orbit(double seconds, float degrees) {
    // Counts from 0 at each start, whatever orbit the node had before.
    return timed(seconds, [=](Node& node, float t) { node.setOrbit(degrees * t); });
}

ActionRef fadeTo(double seconds, int opacity) {
    return tween(seconds, [=](const Node& first) -> Setter {
        return [=, from = first.opacity()](Node& node, float t) {
            // Rounded to the nearest step instead of cut off: halfway from 255 to 0 is 127.5,
            // which becomes 128.
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, t))));
        };
    });
}

ActionRef fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

ActionRef fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

ActionRef blink(double seconds, int blinks) {
    return tween(seconds, [=](const Node& first) -> Setter {
        return [=, wasVisible = first.isVisible()](Node& node, float t) {
            // Each blink is hidden for its first half and shown for its second. With 2 blinks, t =
            // 0.2 gives 0.4 and hides the node, and t = 0.3 gives 0.6 and shows it. At 1 the
            // visibility from the start returns.
            node.setVisible(t == 1 ? wasVisible : std::fmod(t * static_cast<float>(blinks), 1.f) > 0.5f);
        };
    });
}

ActionRef animate(const std::vector<std::string>& pictures, double secondsEach) {
    std::vector<ActionRef> steps;
    for (const std::string& name : pictures) {
        // The picture is looked up when the action is built, so a Director must exist by then. A
        // node that is not a sprite makes the cast throw when the step runs.
        steps.push_back(instant([picture = Director::instance().pictures().find(name)](Node& node) {
            dynamic_cast<Sprite&>(node).setPicture(picture);
        }));
        // The last picture is held as well, so three pictures at 0.1 seconds take 0.3 in all.
        steps.push_back(delay(secondsEach));
    }
    return sequence(std::move(steps));
}

ActionRef delay(double seconds) {
    return timed(seconds, [](Node&, float) {});
}

ActionRef show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionRef hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionRef flipX(bool flipped) {
    return instant([=](Node& node) { dynamic_cast<Sprite&>(node).setFlippedX(flipped); });
}

ActionRef removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

ActionRef call(std::function<void()> function) {
    // The function is stored in the action, so anything it refers to must live for as long as the
    // action can run.
    return instant([function = std::move(function)](Node&) { function(); });
}

}  // namespace engine::act
