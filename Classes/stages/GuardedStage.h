#pragma once

#include "Main/VQCCLayer.h"
#include "stages/Cop.h"

/// A stage with cops who keep their eyes on the prisoner and catch him by touch.
class GuardedStage : public VQCCLayer {
protected:
    /// The fail reason for being caught, in every such stage.
    static constexpr int kCaught = 1;

    /// How a cop follows the prisoner once he has left his start: in straight dashes, aimed anew every so
    /// often.
    struct Chase {
        /// In units a second.
        int speed;
        int framesPerDash;
    };

    /// `post` is in stage coordinates. Flip the cop first to have him face right.
    Cop* addCop(Cop* cop, engine::Vec2 post, std::optional<Chase> chase, int z = 1);
    /// The cops' part of a frame. Returns whether one of them has caught the prisoner.
    [[nodiscard]] bool copsCatchPlayer();
    void haltCops();
    void onDone() override { haltCops(); }

private:
    struct Guard {
        Cop* cop;
        Prop* outline;
        std::optional<Chase> chase;
        int framesToNextDash = 0;
    };

    void pursue(Guard& guard);
    void copFliP(const Guard& guard);

    std::vector<Guard> guards_;
    bool chasing_ = false;
};
