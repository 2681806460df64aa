#include "engine/ui/ScrollView.h"

#include "engine/actions/Actions.h"

namespace engine {
namespace {

/// A finger may wander this far and still be pressing a child.
constexpr float kDragThreshold = 8;
/// Just past an end the content follows the finger by this share, and by less the further it is pulled.
constexpr float kOverscrollGrip = 0.4f;
/// Neither a fling nor a finger takes the content further past an end than this share of the view's
/// height.
constexpr float kReach = 0.2f;
/// In units a second. Slower than this the content is at rest: a coast ends there, and a touch presses
/// what is under it. At this speed a row moves one unit in a twelfth of a second.
constexpr float kRestingSpeed = 12;
/// However long the content, the bar stays this long, or as long as its track where that is shorter.
constexpr float kShortestBar = 24;
/// A faint dark rim lets a pale bar show on pale content too.
constexpr float kBarRim = 1;
constexpr Color kBarRimColor = kBlack.withAlpha(90);

// Rates per second at which a quantity dies away.
constexpr float kVelocityMemory = 30;
constexpr float kFriction = 3;
constexpr float kOverscrollFriction = 35;
constexpr float kSpring = 12;

float remainingAfter(float seconds, float rate) {
    return std::exp(-rate * seconds);
}

/// How much further past an end content shows that a finger pulls this far further at the grip's share:
/// ever more stiffly, nearing `room` and never passing it.
float stiffened(float gripped, float room) {
    return room > 0 ? gripped / (1 + gripped / room) : 0;
}

}  // namespace

ScrollView::ScrollView(Size size) : content_(add(make<Node>())) {
    placeByCorner();
    setSize(size);
    setClipsChildren(true);
    setUpdating(true);
    content_->setSize(size);
}

void ScrollView::setContentHeight(float contentHeight) {
    stopFling();
    content_->setSize({width(), std::max(contentHeight, height())});
    setOffset(topOffset());
}

void ScrollView::setOffset(float offset) {
    content_->setPosition({0, offset});
    onScrolled();
    if (const auto listener = listener_) listener();
}

void ScrollView::scrollToPercent(float percent, float seconds) {
    stopFling();
    glide_ = Glide{offset(), topOffset() * (1 - percent / 100), seconds};
}

void ScrollView::stopFling() {
    velocity_ = 0;
    draggedThisFrame_ = 0;
    glide_.reset();
}

void ScrollView::setScrollBar(float barWidth, float inset, Color color) {
    bar_ = add(make<ColorLayer>(color, Size{barWidth, 0}), {.z = 1, .opacity = 0});
    bar_->setCascadesOpacity(true);
    barRim_ = bar_->add(make<ColorLayer>(kBarRimColor), {.at = Vec2{-kBarRim, -kBarRim}, .z = -1});
    barInset_ = inset;
    barOpacity_ = color.a;
}

bool ScrollView::stealsTouch(const Touch& touch) const {
    return std::abs(touch.location.y - touch.start.y) > kDragThreshold;
}

void ScrollView::onTouch(const Touch& touch) {
    held_ = !touch.isOver();
    if (touch.phase == TouchPhase::Began) {
        fingerFrom_ = touch.previous;
        way_ = 0;
        caught_ = {offset(), overshoot(), way_};
    }
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Cancelled) return stopFling();
    const float way = toScene().inverse().direction(touch.location - fingerFrom_).y;
    if (way == way_) return;
    // Set elsewhere while the finger holds it, as a list that pages does, the content goes on from there.
    if (offset() != shownAt(way_)) caught_ = {offset(), overshoot(), way_};
    way_ = way;
    const float to = shownAt(way);
    draggedThisFrame_ += to - offset();
    setOffset(to);
    showScrollBar();
}

void ScrollView::update(float seconds) {
    if (seconds <= 0) return;
    const float dragged = std::exchange(draggedThisFrame_, 0);
    if (held_ || dragged != 0) {
        velocity_ = std::lerp(dragged / seconds, velocity_, remainingAfter(seconds, kVelocityMemory));
    } else if (glide_) {
        glide_->time += seconds;
        const Glide glide = *glide_;
        const float left = std::max(0.f, 1 - glide.time / glide.duration);
        if (left == 0) glide_.reset();
        setOffset(std::lerp(glide.to, glide.from, left * left * left));
    } else if (velocity_ != 0 || overshoot() != 0) {
        coast(seconds);
    }
}

void ScrollView::coast(float seconds) {
    const float excess = overshoot();
    // Moving away past an end, friction stops the content within its reach; at a speed that would carry
    // it further, it stops at the reach and springs back from there. Toward the rows it coasts as a
    // flick does.
    const float fastest = reach() * kOverscrollFriction;
    const bool outward = excess * velocity_ > 0;
    if (outward) velocity_ = std::clamp(velocity_, -fastest, fastest);
    velocity_ *= remainingAfter(seconds, outward ? kOverscrollFriction : kFriction);
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
    const float excessLeft = std::abs(excess) < 0.5f ? 0 : excess * remainingAfter(seconds, kSpring);
    const float coasted = std::clamp(offset(), topOffset(), 0.f) + excessLeft + velocity_ * seconds;
    const float limit = std::max(reach(), std::abs(excess));
    const float bounded = std::clamp(coasted, topOffset() - limit, limit);
    if (bounded != coasted) velocity_ = 0;
    setOffset(bounded);
    showScrollBar();
}

bool ScrollView::claimsNewTouch() const {
    return held_ || speed() >= kRestingSpeed;
}

float ScrollView::reach() const {
    return kReach * height();
}

float ScrollView::speed() const {
    if (held_) return 0;
    if (glide_) {
        const float left = std::max(0.f, 1 - glide_->time / glide_->duration);
        return 3 * left * left * std::abs(glide_->to - glide_->from) / glide_->duration;
    }
    return std::abs(velocity_) + std::abs(overshoot()) * kSpring;
}

// The content shows the finger's way with its part past an end resisted, so a finger that comes back to
// where it was shows the content exactly where it was then. Content that stood past an end when the finger
// caught it, as a flick's bounce leaves it, follows the finger back from there at the grip's share, as if
// the finger had pulled it out along a straight line; pulled further out, it stiffens in the room left to
// the reach, and at the reach or beyond it stays.
float ScrollView::shownAt(float way) const {
    const auto [from, caught, wayThen] = caught_;
    const float moved = way - wayThen;
    const float outward = caught < 0 ? -moved : moved;
    if (caught != 0 && outward >= 0) {
        const float room = reach() - std::abs(caught);
        return from + std::copysign(stiffened(outward * kOverscrollGrip, room), caught);
    }
    if (caught != 0 && outward * kOverscrollGrip >= -std::abs(caught)) return from + moved * kOverscrollGrip;
    const float end = from - caught;
    const float unresisted = end + caught / kOverscrollGrip + moved;
    const float excess = excessAt(unresisted);
    const float pulled = stiffened(std::abs(excess) * kOverscrollGrip, reach());
    return unresisted - excess + std::copysign(pulled, excess);
}

void ScrollView::showScrollBar() {
    if (!bar_ || topOffset() == 0) return;
    const float track = height() - barHiddenTop_ - 2 * barInset_;
    const float length = std::max(track * height() / content_->height(), std::min(kShortestBar, track));
    const float share = std::clamp(offset() / topOffset(), 0.f, 1.f);
    bar_->setSize({bar_->width(), length});
    barRim_->setSize({bar_->width() + 2 * kBarRim, length + 2 * kBarRim});
    bar_->setPosition({width() - barInset_ - bar_->width(), barInset_ + (track - length) * share});
    bar_->setOpacity(barOpacity_);
    bar_->stopAllActions();
    bar_->run(act::sequence(act::delay(0.3), act::fadeOut(0.2)));
}

}  // namespace engine
