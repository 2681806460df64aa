/*
 * Ties each finger to the widget that takes it, or to the listeners if none does, and sends keys
 * and text to the focused widget. begin() picks the holder and stores the finger; later phases
 * look it up by id, may hand it to an ancestor, and deliver it. Handlers may remove nodes or
 * change the focus, so receivers are listed beforehand and held by reference.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

Touch inPhase(Touch touch, TouchPhase phase) {
    touch.phase = phase;
    return touch;
}

bool isUsable(const Widget& widget) {
    return widget.isEnabled() && widget.isShown();
}

/// The nearest usable widget above this one of which `wanted` says yes, or null.
template <class Wanted>
Widget* usableAncestor(const Widget& widget, Wanted wanted) {
    for (Node* node = widget.parent(); node; node = node->parent()) {
        auto* ancestor = dynamic_cast<Widget*>(node);
        if (ancestor && isUsable(*ancestor) && wanted(*ancestor)) return ancestor;
    }
    return nullptr;
}

}  // namespace

void Input::touch(int id, TouchPhase phase, Vec2 scenePoint) {
    if (phase == TouchPhase::Began) return begin(id, scenePoint);
    const auto found = fingers_.find(id);
    // A touch that begin() turned away has no entry, so its moves and its end are dropped here.
    if (found == fingers_.end()) return;

    Finger& finger = found->second;
    finger.touch.previous = std::exchange(finger.touch.location, scenePoint);
    // A holder disabled or hidden since the touch began hears Cancelled in place of the move or
    // the end.
    finger.touch.phase = finger.holder && !isUsable(*finger.holder) ? TouchPhase::Cancelled : phase;
    // The entry goes before the handler runs, so a handler that cancels all touches does not meet
    // this one again.
    if (finger.touch.isOver()) return deliver(std::move(fingers_.extract(found).mapped()));
    if (finger.holder) offerToAncestors(finger);
    deliver(finger);
}

void Input::begin(int id, Vec2 scenePoint) {
    // If the id is still down, its old holder is told of the end before the finger is given away
    // anew.
    touch(id, TouchPhase::Cancelled, scenePoint);
    if (focus_ && !focus_->contains(scenePoint)) setFocus(nullptr);

    Finger finger{{id, TouchPhase::Began, scenePoint, scenePoint, scenePoint}};
    for (const auto& node : audience()) {
        auto* widget = dynamic_cast<Widget*>(node.get());
        if (widget && isUsable(*widget) && widget->wantsTouchAt(scenePoint) &&
            !widget->isClippedAt(scenePoint)) {
            Widget* claimant =
                usableAncestor(*widget, [](const Widget& ancestor) { return ancestor.claimsNewTouch(); });
            finger.holder = claimant ? claimant : widget;
            // A widget holds one finger at a time. A second one on it is ignored entirely, rather
            // than falling through to what lies beneath.
            if (!isFree(*finger.holder)) return;
            break;
        }
    }
    // In a fade only overlay widgets can take a touch. One left to the listeners would reach those
    // of the new scene once the fade ends.
    if (!finger.holder && director_.isFading()) return;
    deliver(fingers_[id] = finger);
}

// Lets a container take over a drag: the holder hears Cancelled, the ancestor hears Began, and
// touch() then delivers the move itself to the ancestor. Ancestors that already hold a finger are
// passed over.
void Input::offerToAncestors(Finger& finger) {
    const Ref<Widget> ancestor = usableAncestor(*finger.holder, [&](const Widget& candidate) {
        return isFree(candidate) && candidate.stealsTouch(finger.touch);
    });
    if (!ancestor) return;
    std::exchange(finger.holder, ancestor)->onTouch(inPhase(finger.touch, TouchPhase::Cancelled));
    ancestor->onTouch(inPhase(finger.touch, TouchPhase::Began));
}

void Input::deliver(Finger finger) {
    if (finger.holder) return finger.holder->onTouch(finger.touch);
    for (const auto& node : audience()) {
        // A copy, because the listener may clear or replace itself while it runs. Nodes removed by
        // an earlier listener have none left.
        const auto listener = node->touchListener_;
        if (listener && !node->listenersPaused_) listener(finger.touch);
    }
}

void Input::cancelTouches() {
    // Starts from the front each time, since every call removes an entry and its handler may
    // change the map.
    while (!fingers_.empty()) {
        const Touch last = fingers_.begin()->second.touch;
        touch(last.id, TouchPhase::Cancelled, last.location);
    }
}

void Input::key(Key key) {
    // The focused widget gets every key, Back included; otherwise only the topmost back listener
    // is called.
    if (const auto widget = focus_) return widget->onKey(key);
    if (key != Key::Back) return;
    for (const auto& node : audience()) {
        const auto listener = node->backListener_;
        if (listener && !node->listenersPaused_) return listener();
    }
}

void Input::text(const std::string& text) {
    if (const auto widget = focus_) widget->onText(text);
}

void Input::composition(const std::string& text) {
    if (const auto widget = focus_) widget->onComposition(text);
}

void Input::setFocus(TextWidget* widget) {
    if (widget == focus_) return;
    if (const auto previous = std::exchange(focus_, widget)) {
        director_.view().stopTextInput();
        previous->onFocusLost();
    }
    // Read again, because the handler for the lost focus may have moved it.
    if (focus_) director_.view().startTextInput(focus_->toScene().bounds({{}, focus_->size()}));
}

bool Input::isFree(const Widget& widget) const {
    return std::ranges::none_of(fingers_, [&](const auto& entry) { return entry.second.holder == &widget; });
}

std::vector<Ref<Node>> Input::audience() const {
    std::vector<Ref<Node>> nodes;
    const auto collect = [&](Node& node) { nodes.emplace_back(&node); };
    if (director_.runningScene() && !director_.isFading()) director_.runningScene()->walk(collect);
    director_.overlay().walk(collect);
    // Drawing order with the overlay last, turned round, puts the overlay and the topmost nodes
    // first.
    std::ranges::reverse(nodes);
    return nodes;
}

}  // namespace engine
