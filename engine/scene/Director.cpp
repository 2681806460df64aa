/*
 * Advances the game frame by frame: host answers, actions, updates, queued calls and the fade run
 * first, then a requested scene swap, then drawing. A scene change is only noted when asked for
 * and carried out at set points of the frame, so the scene stays in place while its own nodes are
 * being called. A fade keeps the old scene for drawing alone, since it has already left.
 */
#include "engine/scene/Director.h"

#include <cassert>

#include "engine/io/Preferences.h"

namespace engine {
namespace {
Director* current = nullptr;
}  // namespace

Director::Director(Platform platform)
    : platform_(std::move(platform)), typesetter_(platform_.resources), overlay_(new Node) {
    assert(!current);
    std::filesystem::create_directories(writablePath());
    Preferences::instance().open(platform_.dataFolder / "settings.xml");
    overlay_->enter();
    current = this;
}

// `current` is cleared last, because exit hooks and cancelled touches may still call instance().
Director::~Director() {
    // Nodes go while the services they use are whole, and the decoders stop before their reports are dropped.
    input_.cancelTouches();
    input_.setFocus(nullptr);
    if (scene_) scene_->leave();
    overlay_->leave();
    fade_.reset();
    scene_ = nextScene_ = nullptr;
    overlay_ = nullptr;
    hostAnswers_.clear();
    releaseAutoreleased();
    pictures_.reset();
    MainQueue::instance().clear();
    current = nullptr;
}

Director& Director::instance() {
    assert(current);
    return *current;
}

View& Director::openView(const std::string& title) {
    if (!view_) {
        view_ = platform_.openView(title);
        // The cache is built on the view's canvas, so pictures() has nothing to return before
        // this.
        pictures_.emplace(view_->canvas(), platform_.resources);
    }
    return *view_;
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    nextScene_ = scene;
    nextFadeSeconds_ = fadeSeconds;
}

void Director::runFrame(float seconds, Drawing drawing) {
    if (!animating_) return;
    // After a stall of 2 seconds the game moves on by 1/15 second only, so nothing leaps.
    seconds = std::min(seconds, kLongestFrameSeconds);
    // With no scene yet, the requested one enters now and gets its actions and updates in this
    // same frame.
    if (!scene_) changeScene();
    hostAnswers_.drain();
    if (!paused_ && scene_) {
        runActions(seconds);
        runUpdates(seconds);
        MainQueue::instance().drain();
        advanceFade(seconds);
    }
    changeScene();
    if (drawing == Drawing::On) {
        draw();
        view_->present();
    }
    releaseAutoreleased();
}

// Each pass first lists who takes part, because the calls may change the tree.

void Director::runActions(float seconds) {
    // The references keep a node and its run alive if an earlier action removes them; advance()
    // then skips the stopped run.
    std::vector<std::pair<Ref<Node>, std::shared_ptr<Node::Run>>> runs;
    scene_->walk([&](Node& node) {
        for (const auto& run : node.runs_) runs.emplace_back(&node, run);
    });
    for (const auto& [node, run] : runs) node->advance(*run, seconds);
}

void Director::runUpdates(float seconds) {
    std::vector<Ref<Node>> nodes;
    scene_->walk([&](Node& node) {
        if (node.updating_ || node.step_) nodes.emplace_back(&node);
    });
    for (const auto& node : nodes) {
        // Read afresh, since a node removed by an earlier call has left, which clears both its
        // update flag and its step.
        if (node->updating_) node->update(seconds);
    }
    for (const auto& node : nodes) {
        if (const auto step = node->step_) step(seconds);
    }
}

void Director::advanceFade(float seconds) {
    if (!fade_) return;
    fade_->time += seconds;
    if (fade_->time < fade_->duration) return;
    fade_.reset();
    scene_->finishTransition();
}

void Director::changeScene() {
    if (!nextScene_) return;
    input_.cancelTouches();
    input_.setFocus(nullptr);
    fade_.reset();
    if (scene_) scene_->leave();
    if (nextFadeSeconds_ > 0) fade_ = Fade{scene_, nextFadeSeconds_};
    // Emptied before enter(), so that a replaceScene() call from an entering node is kept for the
    // next change.
    scene_ = std::exchange(nextScene_, nullptr);
    scene_->enter();
    if (!fade_) scene_->finishTransition();
}

// In a fade of 1 second, 0.25 gives phase -0.5: the old scene under black at alpha 127. At 0.5 the
// new scene takes over under full black, and at 0.75 the black is back to 127. Without a fade the
// phase is 1 and the black is clear.
void Director::draw() {
    Canvas& canvas = view_->canvas();
    canvas.begin(view_->pixelsPerUnit());
    // From -1 to 1 over a fade; darkest at 0, where the scenes swap.
    const float phase = fade_ ? 2 * fade_->time / fade_->duration - 1 : 1;
    if (Scene* shown = phase < 0 ? fade_->previous : scene_) shown->render(canvas, {});
    canvas.fill({}, {{}, visibleSize()}, kBlack.withAlpha(static_cast<int>(255 * (1 - std::abs(phase)))));
    // Drawn after the black, so a fade does not darken the overlay.
    overlay_->render(canvas, {});
}

Image Director::screenshot() {
    draw();
    return view_->canvas().capture();
}

Image Director::portrait(Node& node) {
    view_->canvas().begin(view_->pixelsPerUnit());
    node.render(view_->canvas(), {});
    return view_->canvas().capture();
}

}  // namespace engine
