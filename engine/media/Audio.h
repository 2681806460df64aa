#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// Names one playing of an effect; 0 names none.
using EffectId = std::uint32_t;

/// Plays one piece of music and any mix of effects, named by resource path. Safe on any thread.
/// A missing file is logged and plays nothing.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual EffectId playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsPaused(bool paused) = 0;

    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual bool isMusicPlaying() const = 0;
};

/// Sound on the machine's audio device, or silence where it has none.
std::unique_ptr<Audio> openSpeakers(std::filesystem::path resources);

}  // namespace engine
