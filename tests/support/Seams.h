/*
 * Replaces the clock, the random numbers, the sound and the host, so that a test controls what the
 * game is given and can ask what it did. The clock and the generator make runs repeatable. The
 * audio records calls and also passes them on to another engine::Audio if it owns one, while the
 * overridden host calls end in the record.
 */
#pragma once

#include <algorithm>
#include <atomic>
#include <mutex>
#include <random>
#include <vector>

#include "desktop/DesktopHost.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/media/Audio.h"

// What the driver puts in place of the machine.

struct SimulatedClock final : engine::Clock {
    // Fractions of a millisecond are cut off: 2.0007 seconds gives 2000.
    std::int64_t millisecondsSinceEpoch() const override { return static_cast<std::int64_t>(seconds * 1000); }

    // Nothing here advances it, so time stands still until someone sets it.
    double seconds = 1'800'000'000;
};

// The same seed gives the same draws, since the standard fixes the sequence of std::mt19937.
struct SeededRandom final : engine::Random {
    explicit SeededRandom(unsigned seed) : generator(seed) {}
    std::uint32_t next() override { return generator(); }

    std::mt19937 generator;
};

/// Remembers everything, and plays nothing unless it is given speakers to play on. An effect counts as
/// playing until it is stopped.
class RecordedAudio final : public engine::Audio {
public:
    explicit RecordedAudio(std::unique_ptr<engine::Audio> speakers = nullptr)
        : speakers_(std::move(speakers)) {}

    void preloadEffect(const std::string& path) override {
        check(path);
        if (speakers_) speakers_->preloadEffect(path);
    }
    engine::EffectId playEffect(const std::string& path, bool loop) override {
        check(path);
        const std::lock_guard lock(mutex_);
        effects_.push_back({path, speakers_ ? speakers_->playEffect(path, loop) : 0});
        // An id is the effect's place in effects_ counted from 1, so the first gets 1 and 0 stays
        // free for "no effect". Entries are never removed, which keeps earlier ids valid.
        return static_cast<engine::EffectId>(effects_.size());
    }
    void stopEffect(engine::EffectId id) override {
        const std::lock_guard lock(mutex_);
        // 0 is ignored, but an id that was never given out makes at() throw std::out_of_range.
        if (id == 0) return;
        Effect& effect = effects_.at(id - 1);
        effect.stopped = true;
        if (speakers_) speakers_->stopEffect(effect.played);
    }
    void stopAllEffects() override {
        const std::lock_guard lock(mutex_);
        for (Effect& effect : effects_) effect.stopped = true;
        if (speakers_) speakers_->stopAllEffects();
    }
    // Leaves `stopped` alone, so isPlaying() still holds for a paused effect.
    void setEffectsPaused(bool paused) override {
        effectsPaused = paused;
        if (speakers_) speakers_->setEffectsPaused(paused);
    }

    void preloadMusic(const std::string& path) override {
        check(path);
        if (speakers_) speakers_->preloadMusic(path);
    }
    void playMusic(const std::string& path, bool loop) override {
        check(path);
        musicOn_ = true;
        ++musicStarts;
        if (speakers_) speakers_->playMusic(path, loop);
    }
    void stopMusic() override {
        musicOn_ = false;
        if (speakers_) speakers_->stopMusic();
    }
    // Kept apart from musicOn_, so a pause outlasts stopMusic() and playMusic(): music started
    // meanwhile counts as playing only once the pause is lifted.
    void setMusicPaused(bool paused) override {
        musicPaused_ = paused;
        if (speakers_) speakers_->setMusicPaused(paused);
    }
    bool isMusicPlaying() const override { return musicOn_ && !musicPaused_; }

    // Counts effects that have since been stopped, too.
    int timesPlayed(const std::string& path) const {
        const std::lock_guard lock(mutex_);
        return static_cast<int>(std::ranges::count(effects_, path, &Effect::path));
    }
    bool isPlaying(const std::string& path) const {
        const std::lock_guard lock(mutex_);
        return std::ranges::any_of(
            effects_, [&](const Effect& effect) { return effect.path == path && !effect.stopped; });
    }

    int musicStarts = 0;
    bool effectsPaused = false;

private:
    struct Effect {
        std::string path;
        /// What the speakers call it.
        engine::EffectId played = 0;
        bool stopped = false;
    };

    // Only warns: the caller goes on to record the sound and pass it to the speakers.
    static void check(const std::string& path) {
        if (!exists(engine::resourcesBesideProgram() / path)) engine::log::warn("missing sound {}", path);
    }

    // Guards effects_, and is held while the speakers start or stop an effect, so that list and
    // speakers change together. Mutable, so that the const queries can lock it.
    mutable std::mutex mutex_;
    std::vector<Effect> effects_;
    std::atomic<bool> musicOn_ = false;
    bool musicPaused_ = false;
    std::unique_ptr<engine::Audio> speakers_;
};

/// The desktop's host, dialogs and all, with a record of the calls that leave no trace on screen.
struct RecordedHost final : desktop::DesktopHost {
    using DesktopHost::DesktopHost;

    bool initialise() override { return ready; }
    void loadFullScreenAd() override { ++fullScreenAdsLoaded; }
    void showFullScreenAd() override { ++fullScreenAdsShown; }
    void showBannerAd(bool shown) override { bannerShown = shown; }
    void checkOfferwallPoints() override { ++pointChecks; }
    void startApp(const std::string& packageName) override { startedApps.push_back(packageName); }
    // Reports success though no browser is started.
    bool startBrowser(const std::string& url) override {
        openedLinks.push_back(url);
        return true;
    }

    bool ready = true;
    bool bannerShown = false;
    int fullScreenAdsLoaded = 0;
    int fullScreenAdsShown = 0;
    int pointChecks = 0;
    std::vector<std::string> startedApps;
    std::vector<std::string> openedLinks;
};
