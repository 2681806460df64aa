/*
 * Builds actions out of other actions: one after another, side by side, or with their time bent.
 * Each composite takes its duration from its children and turns the time it is given into a time
 * for them. Chains and groups remember how far they have come, so start() must run before each
 * playing, and the times passed to seek() must not go back in between. Repeating is a chain with a
 * single step.
 */
#include <limits>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

// As a count of rounds this keeps both `finished_ < stepCount_` and `time < duration()` true, so
// such a chain has no end.
constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Plays its steps one after another, for a number of rounds.
class Chain final : public Action {
public:
    Chain(std::vector<ActionRef> steps, double rounds)
        : Action(total(steps) * rounds),
          steps_(std::move(steps)),
          stepCount_(static_cast<double>(steps_.size()) * rounds) {}

    void start(Node&) override {
        finished_ = 0;
        stepStart_ = 0;
        stepStarted_ = false;
    }

    void seek(const Target& target, double time) override {
        // One long frame may finish several steps. With two steps of 1 s, a jump to 1.25 seeks the
        // first to 1, then starts the second and seeks it to 0.25. An empty chain has a step count
        // of 0 and never reaches the modulo.
        while (static_cast<double>(finished_) < stepCount_ && !target.stopped) {
            Action& step = *steps_[finished_ % steps_.size()];
            if (!std::exchange(stepStarted_, true)) step.start(target.node);
            // At the very end every step ends, however the sum of their durations was rounded.
            const double stepTime = time - stepStart_;
            if (stepTime < step.duration() && time < duration()) return step.seek(target, stepTime);
            step.seek(target, step.duration());
            stepStart_ += step.duration();
            stepStarted_ = false;
            ++finished_;
        }
    }

private:
    static double total(const std::vector<ActionRef>& steps) {
        double seconds = 0;
        for (const ActionRef& step : steps) seconds += step->duration();
        return seconds;
    }

    std::vector<ActionRef> steps_;
    double stepCount_;
    std::size_t finished_ = 0;
    double stepStart_ = 0;
    bool stepStarted_ = false;
};

class Spawn final : public Action {
public:
    // Needs at least one part, since the longest of none is undefined.
    explicit Spawn(std::vector<ActionRef> parts)
        : Action(std::ranges::max(parts, {}, &Action::duration)->duration()), parts_(std::move(parts)) {}

    void start(Node& node) override {
        // Less than a duration of 0, so that even a part that takes no time gets its one seek.
        lastTime_ = -1;
        for (const ActionRef& part : parts_) part->start(node);
    }

    void seek(const Target& target, double time) override {
        for (const ActionRef& part : parts_) {
            // A part gets one last seek, at exactly its duration, and then no more. A part of 1 s
            // sought at 0.9, 1.1 and 1.3 sees 0.9 and 1.
            if (lastTime_ < part->duration() && !target.stopped)
                part->seek(target, std::min(time, part->duration()));
        }
        lastTime_ = time;
    }

private:
    std::vector<ActionRef> parts_;
    double lastTime_ = -1;
};

class Ease final : public Action {
public:
    Ease(ActionRef inner, double exponent)
        : Action(inner->duration()), inner_(std::move(inner)), exponent_(exponent) {}

    void start(Node& node) override { inner_->start(node); }
    void seek(const Target& target, double time) override {
        // With exponent 2 and a duration of 4, time 2 becomes 0.5² * 4 = 1. From the end on, time
        // passes unbent, so the inner action ends exactly and a zero duration is never divided by.
        inner_->seek(target, time < duration() ? std::pow(time / duration(), exponent_) * duration() : time);
    }

private:
    ActionRef inner_;
    double exponent_;
};

}  // namespace

ActionRef sequence(std::vector<ActionRef> steps) {
    return new Chain(std::move(steps), 1);
}

ActionRef spawn(std::vector<ActionRef> parts) {
    return new Spawn(std::move(parts));
}

ActionRef repeat(int times, ActionRef action) {
    return new Chain({std::move(action)}, times);
}

ActionRef forever(ActionRef action) {
    // Rounds that take no time would never let the frame end.
    if (action->duration() == 0) action = sequence(action, delay(1.0 / 60));
    return new Chain({std::move(action)}, kEndless);
}

ActionRef easeIn(ActionRef action, double rate) {
    return new Ease(std::move(action), rate);
}

ActionRef easeOut(ActionRef action, double rate) {
    return new Ease(std::move(action), 1 / rate);
}

}  // namespace engine::act
