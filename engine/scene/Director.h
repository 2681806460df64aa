#pragma once

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Random.h"
#include "engine/host/View.h"
#include "engine/media/Audio.h"
#include "engine/media/PictureCache.h"
#include "engine/media/RecentPictures.h"
#include "engine/media/Typesetter.h"
#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"

namespace engine {

/// What the director needs from the machine. Tests bring their own.
struct Platform {
    std::filesystem::path resources;
    /// Holds the settings and the downloads.
    std::filesystem::path dataFolder;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Random> random;
    std::unique_ptr<Audio> audio;
    std::function<std::unique_ptr<View>(const std::string& title)> openView;
};

/// Runs the frames, and owns the scene and the services that it uses. There is one at a time.
class Director {
public:
    static constexpr float kFrameSeconds = 1.f / 60;
    static constexpr float kLongestFrameSeconds = 1.f / 15;

    explicit Director(Platform platform);
    ~Director();
    static Director& instance();

    /// Opens the view unless there is one. Nothing can be shown before.
    View& openView(const std::string& title);
    View& view() { return *view_; }
    Size visibleSize() const { return view_->visibleSize(); }

    Input& input() { return input_; }
    PictureCache& pictures() { return *pictures_; }
    /// Downloaded pictures as they were last shown.
    RecentPictures& recentPictures() { return recentPictures_; }
    Typesetter& typesetter() { return typesetter_; }
    Audio& audio() { return *platform_.audio; }
    const Clock& clock() const { return *platform_.clock; }
    Random& random() { return *platform_.random; }
    const std::filesystem::path& resources() const { return platform_.resources; }
    /// The folder for downloads, which holds nothing else.
    std::filesystem::path writablePath() const { return platform_.dataFolder / "downloads"; }

    Scene* runningScene() const { return scene_; }
    /// The scene that runs once this frame is over: the one that is to replace the running scene, if any.
    Scene* sceneInFront() const { return (nextScene_ ? nextScene_ : scene_).get(); }
    /// Takes effect after this frame's logic; of several requests the last wins. In a fade through black
    /// the new scene runs at once, shows from half-time on, and takes no input until the end.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    bool isFading() const { return fade_.has_value(); }
    /// The host's own layer: above every scene, first in line for input, and untouched by scene changes.
    Node& overlay() { return *overlay_; }
    /// The host's answers to the game. They run at the start of a frame, even a paused one.
    MainQueue& hostAnswers() { return hostAnswers_; }

    /// A paused director still takes input, changes scene and draws, and runs nothing else.
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }
    /// While not animating, as in the background, frames do nothing at all.
    void setAnimating(bool animating) { animating_ = animating; }
    bool isAnimating() const { return animating_; }
    /// Asks the main loop to quit.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    enum class Drawing { On, Off };
    void runFrame(float seconds, Drawing drawing = Drawing::On);
    /// Draws the present state and returns its pixels.
    Image screenshot();
    /// Draws one node alone on black, as if its parent were the scene.
    Image portrait(Node& node);

private:
    struct Fade {
        /// The scene that has left, drawn as it last stood.
        Ref<Scene> previous;
        float duration;
        float time = 0;
    };

    void runActions(float seconds);
    void runUpdates(float seconds);
    void advanceFade(float seconds);
    void changeScene();
    void draw();

    Platform platform_;
    std::unique_ptr<View> view_;
    std::optional<PictureCache> pictures_;
    RecentPictures recentPictures_;  // After the view, so that its textures go first.
    Typesetter typesetter_;
    Input input_{*this};
    MainQueue hostAnswers_;

    Ref<Node> overlay_;
    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
    float nextFadeSeconds_ = 0;
    std::optional<Fade> fade_;

    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

}  // namespace engine
