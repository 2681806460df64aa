#pragma once

#include <chrono>

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "framework/GameApp.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/Seams.h"

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// The three frames that every screen is checked on: the design's own, a tablet and a tall phone.
inline constexpr engine::Size kFrames[] = {{480, 800}, {768, 1024}, {1080, 2400}};

/// Runs the real application without a window, on a simulated clock, and does what a player can: touch,
/// type, look and listen. Drawing, physics, files, HTTP and the local server are real.
class Driver {
public:
    /// Whether sounds are decoded and played on the machine's audio device, or only remembered.
    enum class Sound { Recorded, Played };

    /// Launches the game. Without a data folder in the options it gets a scratch one.
    explicit Driver(desktop::Options options = {}, unsigned seed = 1, Sound sound = Sound::Recorded);
    ~Driver();

    /// Quits and launches again on the same data folder.
    void restart() { restart(options_); }
    void restart(desktop::Options options, unsigned seed = 1);

    // Short cuts for setting a scene up.

    /// Does the loading scene's work without decoding every picture, and opens another scene in its place.
    void open(const std::function<engine::Scene*()>& makeScene);
    /// Credits coins on the server.
    void giveCoins(int coins);
    /// Asks the server, leaving the game's own idea of the balance alone.
    int coinsOnServer();

    // Time. Requests are answered within a frame unless `awaitsReplies` is off.

    void step();
    void wait(Seconds time);
    /// Returns whether the condition came true in time.
    bool waitUntil(const std::function<bool()>& condition, Seconds limit = 10s);
    bool waitFor(const std::string& picture, Seconds limit = 10s);
    bool waitForText(const std::string& text, Seconds limit = 10s);
    bool awaitsReplies = true;
    /// Only every so-manieth frame is drawn, to save time; 0 draws none.
    int drawEvery = 120;
    /// Called after every frame.
    std::function<void()> afterFrame;
    /// What the director's last frame took, by the wall clock.
    Seconds frameCost{};

    // Hands. Points are in the scene's space. Only touch() takes no time.

    void touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0);
    void tapAt(engine::Vec2 point);
    /// These three tap the middle of the topmost match, and throw if there is none.
    void tap(const engine::Node* node);
    void tap(const std::string& picture);
    void tapText(const std::string& text);
    void drag(engine::Vec2 from, engine::Vec2 to, Seconds time = 0.3s);
    /// Flicks a list from `from` to `to` and lets it coast, until `arrived` or as often as `flicks` says;
    /// then lets it come to rest. Returns whether it arrived.
    bool flickUntil(engine::Vec2 from, engine::Vec2 to, const std::function<bool()>& arrived, int flicks);
    void press(engine::Key key);
    void back() { press(engine::Key::Back); }
    void type(const std::string& text);

    // Eyes. Something is shown when it is visible and not faded out, though it may be covered.

    std::vector<engine::Sprite*> sprites(const std::string& picture) const;
    /// The topmost, or null.
    engine::Sprite* sprite(const std::string& picture) const;
    /// The topmost label with this very text or, failing that, one that contains it.
    engine::Label* label(const std::string& text) const;
    bool shows(const std::string& picture) const { return sprite(picture); }
    bool showsText(const std::string& text) const { return label(text); }
    /// The shown nodes of a type, in drawing order.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        forEachShown([&](engine::Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
        return found;
    }
    /// How many nodes of a type the running scene holds, shown or not.
    template <class T>
    int nodesInScene() const {
        int count = 0;
        director_->runningScene()->walk(
            [&](engine::Node& node) { count += dynamic_cast<T*>(&node) != nullptr; });
        return count;
    }
    /// The running scene's layer, if it is a T.
    template <class T>
    T* screen() const {
        const engine::Scene* scene = director_->runningScene();
        return scene && !scene->children().empty() ? dynamic_cast<T*>(scene->children().front().get())
                                                   : nullptr;
    }
    static engine::Vec2 middleOf(const engine::Node& node) { return node.toScene()(node.size().centre()); }
    void screenshot(const std::filesystem::path& file);

    // Ears, and the rest of the machine.

    int heard(const std::string& effect) const { return audio_->timesPlayed(effect); }
    RecordedAudio& audio() { return *audio_; }
    RecordedHost& host() { return *host_; }
    SimulatedClock& clock() { return *clock_; }
    engine::Director& director() { return *director_; }
    GameApp& app() { return *app_; }
    const desktop::Options& options() const { return options_; }
    /// The local server's address; empty if the options named another server.
    std::string serverUrl() const { return server_ ? server_->url() : ""; }
    /// Takes the warnings logged so far: missing pictures, frames, shapes and sounds among them.
    std::vector<std::string> takeWarnings();

private:
    void launch(unsigned seed);
    void quit();
    void skipLoading();
    void awaitWorkers();
    void forEachShown(const std::function<void(engine::Node&)>& visit) const;

    ScratchFolder scratch_;
    desktop::Options options_;
    std::mutex warningsMutex_;
    std::vector<std::string> warnings_;

    std::unique_ptr<RecordedHost> host_;
    std::unique_ptr<server::GameServer> server_;
    std::unique_ptr<GameApp> app_;
    std::unique_ptr<engine::Director> director_;
    SimulatedClock* clock_ = nullptr;
    RecordedAudio* audio_ = nullptr;
    long frame_ = 0;
    bool loadingSkipped_ = false;
    Sound sound_;
};
