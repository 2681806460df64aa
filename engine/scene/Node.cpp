/*
 * Keeps the tree of nodes, with children sorted by z, and passes entering, leaving, visiting and
 * drawing down through it. Parents hold their children by reference, while a child only points
 * back, so that link is cut whenever the two part. Leaving drops a node's actions, updates and
 * listeners; a node that is added again must set them up anew.
 */
#include "engine/scene/Node.h"

#include <cassert>

#include "engine/actions/Actions.h"
#include "engine/media/Canvas.h"

namespace engine {
namespace {

/// Visits the children behind a node, the node itself, then the children in front of it.
void inDrawingOrder(const std::vector<Ref<Node>>& children, auto&& visitChild, auto&& visitSelf) {
    // Relies on the sorting by z: with children at -1, 0 and 2, the order is -1, the node, 0, 2.
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) visitChild(**child);
    visitSelf();
    for (; child != children.end(); ++child) visitChild(**child);
}

}  // namespace

Node::~Node() {
    // A child held elsewhere outlives its parent and must not point to it any more.
    for (const auto& child : children_) child->parent_ = nullptr;
}

// Placement values left empty keep what the child has, except z, which is taken as given. The
// child is linked before it enters, so its hooks can already see the parent.
void Node::attach(Node& child, const Placement& placement) {
    assert(!child.parent_);
    child.position_ = placement.at.value_or(child.position_);
    child.anchor_ = placement.anchor.value_or(child.anchor_);
    child.tag_ = placement.tag.value_or(child.tag_);
    child.opacity_ = placement.opacity.value_or(child.opacity_);
    child.visible_ = placement.visible.value_or(child.visible_);
    if (placement.scale) child.setScale(*placement.scale);
    child.z_ = placement.z;
    child.parent_ = this;
    insertByZ(child);
    if (running_) child.enter();
    if (transitionFinished_) child.finishTransition();
}

void Node::insertByZ(Node& child) {
    // Goes in after siblings of equal z, so the one added last is drawn on top.
    children_.insert(std::ranges::upper_bound(children_, child.z_, {}, &Node::z), &child);
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The parent's reference may be the last one, and erasing it would destroy this node in the
    // middle of the call.
    const Ref<Node> keep = this;
    leave();
    // Checked again, because an exit hook may have removed the node already.
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::setZ(int z) {
    z_ = z;
    if (!parent_) return;
    const Ref<Node> keep = this;
    // Even an unchanged z moves the node in front of its equals, as it is inserted anew.
    std::erase(parent_->children_, this);
    parent_->insertByZ(*this);
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag);
    return found == children_.end() ? nullptr : found->get();
}

void Node::walk(const std::function<void(Node&)>& visit) {
    inDrawingOrder(
        children_, [&](Node& child) { child.walk(visit); }, [&] { visit(*this); });
}

void Node::placeByCorner() {
    placedByCorner_ = true;
    anchor_ = anchor::kCentre;
}

Transform Node::transform(float narrowing) const {
    const float radians = std::fmod(rotation_, 360.f) * kRadiansPerDegree;
    // Positive angles turn clockwise with y pointing up: 90 degrees sends the right-hand axis to
    // (0, -1).
    const Vec2 right = radians == 0 ? Vec2{1, 0} : Vec2{std::cos(radians), -std::sin(radians)};
    Transform result{right * (scale_.x * narrowing), Vec2{-right.y, right.x} * scale_.y, position_};
    const Vec2 pivot = size_.pointAt(anchor_);
    // Puts the anchor at the position or, when placed by corner, where it would lie unscaled. For
    // a centred 100 by 40 node at scale 2, the origin is the position less (100, 40), or less (50,
    // 20) by corner.
    result.origin += (placedByCorner_ ? pivot : Vec2{}) - result.direction(pivot);
    return result;
}

Transform Node::toScene() const {
    return parent_ ? parent_->toScene() * toParent() : toParent();
}

bool Node::contains(Vec2 scenePoint) const {
    const Transform transform = toScene();
    // A node scaled to nothing has no inverse transform and contains no point.
    return transform.determinant() != 0 && Rect{{}, size_}.contains(transform.inverse()(scenePoint));
}

bool Node::isShown() const {
    return running_ && visible_ && (!parent_ || parent_->isShown());
}

int Node::drawnOpacity() const {
    // 128 under a parent drawn at 128 gives 64. The chain ends at the first parent that does not
    // cascade.
    return parent_ && parent_->cascadesOpacity_ ? opacity_ * parent_->drawnOpacity() / 255 : opacity_;
}

bool Node::isClippedAt(Vec2 scenePoint) const {
    return parent_ &&
           ((parent_->clipsChildren_ && !parent_->contains(scenePoint)) || parent_->isClippedAt(scenePoint));
}

ActionRef Node::run(ActionRef action) {
    action->start(*this);
    runs_.push_back(std::make_shared<Run>(Run{action}));
    return action;
}

void Node::stop(const ActionRef& action) {
    const auto found = std::ranges::find_if(runs_, [&](const auto& run) { return run->action == action; });
    if (found == runs_.end()) return;
    (*found)->stopped = true;
    runs_.erase(found);
}

void Node::stopAllActions() {
    // The flag matters as well as the removal, since a frame's pass may still hold these runs.
    for (const auto& run : std::exchange(runs_, {})) run->stopped = true;
}

ActionRef Node::after(double seconds, std::function<void()> function) {
    return run(act::sequence(act::delay(seconds), act::call(std::move(function))));
}

void Node::advance(Run& run, double seconds) {
    if (run.stopped) return;
    // Capped so that the last seek lands exactly on the end, which also lets the comparison below
    // succeed: 0.95 plus 0.1 of a 1 second action becomes 1.
    run.time = std::min(run.time + seconds, run.action->duration());
    run.action->seek({*this, run.stopped}, run.time);
    if (run.time == run.action->duration() && !run.stopped) stop(run.action);
}

// The hooks may add and remove children, so these three walk a copy of the list.

void Node::enter() {
    // Set before the hooks run, so a child added by one enters through attach(), and a second call
    // does nothing.
    if (std::exchange(running_, true)) return;
    for (const auto& child : std::vector(children_)) {
        // A sibling's hook may have taken this child out since the copy was made.
        if (child->parent_ == this) child->enter();
    }
    onEnter();
}

void Node::finishTransition() {
    if (!running_ || std::exchange(transitionFinished_, true)) return;
    for (const auto& child : std::vector(children_)) child->finishTransition();
    onTransitionFinished();
}

void Node::leave() {
    transitionFinished_ = false;
    if (std::exchange(running_, false)) onExit();
    for (const auto& child : std::vector(children_)) child->leave();
    // Comes after onExit(), so that actions started there are dropped too.
    stopAllActions();
    updating_ = false;
    step_ = nullptr;
    touchListener_ = nullptr;
    backListener_ = nullptr;
}

void Node::render(Canvas& canvas, const Transform& parentToScene) {
    if (!visible_) return;
    const Transform toScene = parentToScene * transform(narrowing_);
    // The clip covers the node's own drawing as well as its children.
    if (clipsChildren_) canvas.pushClip(toScene, {{}, size_});
    inDrawingOrder(
        children_, [&](Node& child) { child.render(canvas, toScene); }, [&] { draw(canvas, toScene); });
    if (clipsChildren_) canvas.popClip();
}

}  // namespace engine
