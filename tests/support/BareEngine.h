/*
 * Sets up what a test of the engine alone needs. BareEngine wires a director to a simulated clock,
 * seeded random numbers, recorded audio and an offscreen view; its constructor opens the view,
 * puts a scene in and runs one frame. Warnings can stand beside it to catch what the engine logs.
 */
#pragma once

#include "engine/scene/Director.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/Seams.h"

/// The engine without the game: an empty scene, running in a 480 by 800 view.
struct BareEngine {
    BareEngine() {
        director.openView("");
        director.replaceScene(engine::make<engine::Scene>());
        step();
    }

    engine::Scene& scene() { return *director.runningScene(); }
    void step(int frames = 1, float seconds = engine::Director::kFrameSeconds) {
        while (frames-- > 0) director.runFrame(seconds, engine::Director::Drawing::Off);
    }
    void touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0) {
        director.input().touch(finger, phase, point);
    }
    void tap(engine::Vec2 point) {
        touch(engine::TouchPhase::Began, point);
        touch(engine::TouchPhase::Ended, point);
    }
    /// The colour drawn at a point of the scene.
    engine::Color colorAt(int x, int y) { return director.screenshot().pixel(x, 799 - y).withAlpha(255); }

    // Declared before the director, which is given a path inside it, so that the folder is made
    // first and destroyed last.
    ScratchFolder folder;
    engine::Director director{{
        .resources = engine::resourcesBesideProgram(),
        .dataFolder = folder / "data",
        .clock = std::make_unique<SimulatedClock>(),
        .random = std::make_unique<SeededRandom>(1),
        .audio = std::make_unique<RecordedAudio>(),
        .openView =
            [](const std::string&) {
                return std::make_unique<engine::OffscreenView>(engine::Size{480, 800});
            },
    }};
};

/// Collects the engine's warnings for as long as it lives.
struct Warnings {
    Warnings() {
        // The sink holds this object's address, so the destructor has to take it out before the
        // lines are gone.
        engine::log::setSink([this](engine::log::Level level, const std::string& line) {
            if (level == engine::log::Level::Warning) lines.push_back(line);
        });
    }
    ~Warnings() { engine::log::setSink(nullptr); }

    std::vector<std::string> lines;
};
