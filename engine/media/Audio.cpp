/*
 * Plays sound effects and music through SDL_mixer, behind the Audio interface. The constructor
 * opens a sound device or falls back to SDL's dummy driver. The play and preload calls take their
 * sounds from two shelves, which load a file on first use and keep it until the destructor. An
 * effect that starts gets a new id, noted against its mixer channel, so that stopEffect() can tell
 * it from a later sound there.
 */
#include "engine/media/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second, a buffer of 1024 lasts about 23 ms.
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 24;
// SDL_mixer takes -1 as the first free channel when playing, and as all channels when halting,
// pausing or resuming.
constexpr int kAllVoices = -1;

/// Hides the standard error stream while it lives: ALSA prints a page there when it finds no sound card.
class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    // A copy would restore and close the same descriptor a second time.
    Hush(const Hush&) = delete;
    ~Hush() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    // Saved by an initialiser, which runs before the constructor's body points the stream
    // elsewhere.
    int saved_ = dup(STDERR_FILENO);
};

bool openDevice(const char* driver) {
    const Hush hush;
    // The override priority beats the environment's SDL_AUDIODRIVER; a null driver leaves the
    // choice to SDL.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, 1, kBufferSamples, nullptr, 0) == 0) return true;
    // Shut down again so that the next attempt initialises afresh, with its own driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// Sounds of one kind, each loaded on first use.
template <class Sound, void (*Free)(Sound*)>
class Shelf {
public:
    template <class Load>
    Sound* get(const std::filesystem::path& file, Load load) {
        const auto [entry, isNew] = sounds_.try_emplace(file, nullptr, Free);
        // A failed load stays as a null entry: later calls warn again but do not retry the file.
        // SDL_TRUE leaves closing the stream to SDL_mixer.
        if (isNew) entry->second.reset(load(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE));
        if (!entry->second) log::warn("missing sound {}", file.string());
        return entry->second.get();
    }

    void clear() { sounds_.clear(); }

private:
    std::map<std::filesystem::path, std::unique_ptr<Sound, void (*)(Sound*)>> sounds_;
};

class Speakers final : public Audio {
public:
    explicit Speakers(std::filesystem::path resources) : resources_(std::move(resources)) {
        // The dummy driver plays into nothing, so a machine without a device needs no code of its own.
        if (!openDevice(nullptr) && !openDevice("dummy")) throw std::runtime_error(SDL_GetError());
        // As many channels as playing_ has entries, so that a channel number can index it.
        Mix_AllocateChannels(kVoices);
    }

    ~Speakers() override {
        // The sounds must go while the mixer is open; the members' own destruction would free them
        // only after Mix_CloseAudio().
        effects_.clear();
        music_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadEffect(const std::string& path) override {
        const std::lock_guard lock(mutex_);
        effect(path);
    }

    EffectId playEffect(const std::string& path, bool loop) override {
        const std::lock_guard lock(mutex_);
        Mix_Chunk* sound = effect(path);
        const int voice = sound ? Mix_PlayChannel(kAllVoices, sound, loop ? -1 : 0) : -1;
        // 0 means that nothing was started, because the sound is missing or no channel is free.
        // Real ids start at 1.
        return voice < 0 ? 0 : playing_[voice] = ++lastId_;
    }

    void stopEffect(EffectId id) override {
        const std::lock_guard lock(mutex_);
        for (int voice = 0; voice < kVoices; ++voice) {
            // A channel reused since then holds a newer id, so an outdated id does not cut off
            // another sound.
            if (playing_[voice] == id) Mix_HaltChannel(voice);
        }
    }

    void stopAllEffects() override { Mix_HaltChannel(kAllVoices); }
    void setEffectsPaused(bool paused) override { paused ? Mix_Pause(kAllVoices) : Mix_Resume(kAllVoices); }

    void preloadMusic(const std::string& path) override {
        const std::lock_guard lock(mutex_);
        music(path);
    }

    void playMusic(const std::string& path, bool loop) override {
        const std::lock_guard lock(mutex_);
        // Music counts plays where an effect counts repeats: 1 here means once, as 0 does there. A
        // missing piece leaves the current music running.
        if (Mix_Music* piece = music(path)) Mix_PlayMusic(piece, loop ? -1 : 1);
    }

    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    // Mix_PlayingMusic() stays true during a pause, hence the second test.
    bool isMusicPlaying() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

private:
    // The caller must hold mutex_. It stays held while the file loads, so a play during a preload
    // waits instead of loading the file twice.
    Mix_Chunk* effect(const std::string& path) { return effects_.get(resources_ / path, Mix_LoadWAV_RW); }
    Mix_Music* music(const std::string& path) { return music_.get(resources_ / path, Mix_LoadMUS_RW); }

    const std::filesystem::path resources_;
    std::mutex mutex_;
    Shelf<Mix_Chunk, Mix_FreeChunk> effects_;
    Shelf<Mix_Music, Mix_FreeMusic> music_;
    std::array<EffectId, kVoices> playing_{};
    EffectId lastId_ = 0;
};

}  // namespace

// Throws std::runtime_error if not even the dummy driver opens.
std::unique_ptr<Audio> openSpeakers(std::filesystem::path resources) {
    return std::make_unique<Speakers>(std::move(resources));
}

}  // namespace engine
