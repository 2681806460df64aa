#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>

/// One attempt at loading every sound, outline, sheet and large picture, so that no screen waits for a file.
/// A file that cannot be read is logged and counts as done. It may be destroyed at any time.
class Preloader {
public:
    /// Hears the number of steps done, each time one more is.
    explicit Preloader(std::function<void(int doneSteps)> onStep);
    ~Preloader();

    /// Each sheet and each picture is one step.
    static int totalSteps();

    /// Returns whether its worker could be started.
    bool loadSound();
    /// Reads the outlines at once, and sends the sheets and pictures to be decoded.
    void loadImages();
    /// Registers one decoded sheet at most. Call it once a frame, and the spinner keeps turning.
    void loadPlist();

    int doneSteps() const { return arrivals_->registeredSheets + arrivals_->images; }
    bool isDone() const { return soundReady_ && doneSteps() == totalSteps(); }

private:
    /// Shared with the decoder's reports, which may come after this attempt is over.
    struct Arrivals {
        void countStep() const {
            if (onStep) onStep(registeredSheets + images);
        }

        int images = 0;
        int registeredSheets = 0;
        std::deque<std::string> sheets;
        std::function<void(int)> onStep;
    };

    const std::shared_ptr<Arrivals> arrivals_ = std::make_shared<Arrivals>();
    std::atomic<bool> soundReady_ = false;
    /// Last, so that it is joined while its flag is still there.
    std::jthread soundWorker_;
};
