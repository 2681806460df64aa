#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Touch.h"

namespace engine {

class Canvas;

inline constexpr int kNoTag = -1;
inline constexpr int kTopmost = 2147483647;

/// How Node::add sets a child up; what is left out stays as the child has it.
struct Placement {
    std::optional<Vec2> at;
    std::optional<Vec2> anchor;
    int z = 0;
    std::optional<int> tag;
    std::optional<float> scale;
    std::optional<int> opacity;
    std::optional<bool> visible;
};

/// An element of the scene graph. Children are placed from their parent's bottom-left corner, y up.
///
/// A node's actions, updates and listeners wait until it is part of the running scene, and end when it is
/// removed. Any of them may remove the node or replace the scene.
class Node : public Object {
public:
    ~Node() override;

    // Hierarchy. Lower z draws first, equal z in order of adding, negative z behind the parent.

    template <std::derived_from<Node> T>
    T* add(T* child, const Placement& placement = {}) {
        attach(*child, placement);
        return child;
    }
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// The first child with that tag, if it is a T.
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    /// Calls `visit` for this node and all below it, in drawing order. It must not change the tree.
    void walk(const std::function<void(Node&)>& visit);

    int z() const { return z_; }
    void setZ(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Geometry. The anchor, a fraction of the size, is the point that is placed, turned and scaled about.

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    void setSize(Size size) { size_ = size; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    /// Degrees clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Narrows the drawing as a turn about the upright axis would; the bounding box stays.
    void setOrbit(float degrees) { narrowing_ = std::cos(degrees * kRadiansPerDegree); }

    Transform toParent() const { return transform(1); }
    Transform toScene() const;
    /// The upright rectangle around the node, in its parent's space.
    Rect boundingBox() const { return toParent().bounds({{}, size_}); }
    bool contains(Vec2 scenePoint) const;

    // Looks.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether it is in the running scene, and neither it nor an ancestor is hidden.
    bool isShown() const;
    /// 0 to 255.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = opacity; }
    /// The opacity with that of cascading ancestors applied.
    int drawnOpacity() const;
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    /// Confines the drawing of all below it, and the touches they take, to its rectangle.
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }
    /// Whether a clipping ancestor hides the point.
    bool isClippedAt(Vec2 scenePoint) const;

    // Time.

    /// Returns the action, for stop().
    ActionRef run(ActionRef action);
    /// Does nothing if the action is null or not running here.
    void stop(const ActionRef& action);
    void stopAllActions();
    /// Runs a delay and a call as one action.
    ActionRef after(double seconds, std::function<void()> function);
    /// Switches the per-frame call of update().
    void setUpdating(bool updating) { updating_ = updating; }
    /// Calls `step` with the frame time every frame, after all updates.
    void schedule(std::function<void(float)> step) { step_ = std::move(step); }

    // Input.

    /// Hears every touch that no widget takes.
    void listenToTouches(std::function<void(const Touch&)> listener) { touchListener_ = std::move(listener); }
    /// Hears the back key's release, unless a listener in front of it does.
    void listenToBackKey(std::function<void()> listener) { backListener_ = std::move(listener); }
    /// Silences this node's own listeners, not its children's.
    void setListenersPaused(bool paused) { listenersPaused_ = paused; }

    bool isRunning() const { return running_; }

protected:
    /// Makes position() that of the bottom-left corner, while the node still turns about its anchor.
    void placeByCorner();

    virtual void onEnter() {}
    /// Follows onEnter(), at once or at the end of the scene's fade.
    virtual void onTransitionFinished() {}
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}
    /// Draws the node itself; `transform` leads from its own space to the scene's.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*transform*/) {}

private:
    friend class Director;
    friend class Input;

    struct Run {
        ActionRef action;
        double time = 0;
        bool stopped = false;
    };

    void attach(Node& child, const Placement& placement);
    void insertByZ(Node& child);
    Node* findChild(int tag) const;
    Transform transform(float narrowing) const;

    void enter();
    void finishTransition();
    void leave();
    void advance(Run& run, double seconds);
    void render(Canvas& canvas, const Transform& parentToScene);

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    int z_ = 0;
    int tag_ = kNoTag;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float narrowing_ = 1;
    int opacity_ = 255;

    bool placedByCorner_ = false;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool clipsChildren_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
    bool updating_ = false;
    bool listenersPaused_ = false;

    std::vector<std::shared_ptr<Run>> runs_;
    std::function<void(float)> step_;
    std::function<void(const Touch&)> touchListener_;
    std::function<void()> backListener_;
};

}  // namespace engine
