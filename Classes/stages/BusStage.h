#pragma once

#include "Main/VQCCLayer.h"

/// A stage at a bus stop. The bus drives in from the left and opens its door; the stage sends it on.
class BusStage : public VQCCLayer {
protected:
    /// The fail reason for being in the traffic's way, at either stop.
    static constexpr int kRunOver = 1;

    struct BusStop {
        /// What the names of the stop's pictures and outlines begin with.
        const char* pictures;
        const char* shapes;
        /// Seconds until the bus comes into sight.
        double wait;
        /// Where its middle halts, in stage coordinates.
        float x;
    };

    /// Adds the stop's sign and the bus, and returns the bus's outline.
    Prop& addBusStop(const BusStop& stop);
    bool busArrived() const { return busArrived_; }
    /// The door's own outline slides with it, and is not solid until this says so.
    void setDoorSolid(bool solid) { doorOutline_->setActive(solid); }
    /// Shuts the door, and a moment later drives off to the right.
    void sendBusOff();

    virtual void onBusStopped() {}
    virtual void onDoorOpened() {}
    virtual void onDoorClosed() {}
    virtual void onBusGone() {}
    void onDone() override;

private:
    /// The sliding door, and the stretch of the bus's side that it slides behind.
    struct Side {
        engine::Sprite* door;
        engine::Sprite* front;
    };

    void stopBus();
    void driveOff();
    void showStandingSide(bool standing);

    std::string shapes_;
    engine::Sprite* bus_ = nullptr;
    /// One rides on the bus. While the bus stands, its twin takes over and hides a prisoner who is inside.
    Side ridingSide_{};
    Side standingSide_{};
    engine::Vec2 shutDoor_;
    Prop* busOutline_ = nullptr;
    Prop* doorOutline_ = nullptr;
    bool busArrived_ = false;
};
