#pragma once

#include "engine/core/Object.h"

namespace engine {

class Node;

/// A change to a node that takes time. It runs on one node at a time; Actions.h has the kinds.
class Action : public Object {
public:
    /// The node being acted on, and whether a callback has stopped the action meanwhile.
    struct Target {
        Node& node;
        const bool& stopped;
    };

    /// In seconds; infinite for one that repeats forever.
    double duration() const { return duration_; }

    /// Begins, or begins again, from the node's present state.
    virtual void start(Node&) {}
    /// Brings the node to `time` seconds after the start. Time only grows, and reaches duration() once.
    virtual void seek(const Target& target, double time) = 0;

protected:
    explicit Action(double duration) : duration_(duration) {}

private:
    double duration_;
};

using ActionRef = Ref<Action>;

}  // namespace engine
