#include "engine/ui/ScrollView.h"

#include "engine/actions/Actions.h"

namespace engine {
namespace {

/// A finger may wander this far and still be pressing a child.
constexpr float kDragThreshold = 8;
/// Past an end the content follows the finger by this share.
constexpr float kOverscrollGrip = 0.4f;
/// A fling carries the content past an end by no more than this share of the view's height.
constexpr float kFlingReach = 0.2f;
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
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Cancelled) return stopFling();
    const float moved = toScene().inverse().direction(touch.delta()).y;
    if (moved == 0) return;
    // Also the part of a move that crosses an end is past it.
    float to = offset() + moved * (overshoot() == 0 ? 1 : kOverscrollGrip);
    if (overshoot() == 0) to -= excessAt(to) * (1 - kOverscrollGrip);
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
    // Past an end, friction stops the content within its reach; at a speed that would carry it further,
    // it stops at the reach, or where a finger left it beyond, and springs back from there.
    const float reach = kFlingReach * height();
    const float fastest = reach * kOverscrollFriction;
    if (excess != 0) velocity_ = std::clamp(velocity_, -fastest, fastest);
    velocity_ *= remainingAfter(seconds, excess == 0 ? kFriction : kOverscrollFriction);
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
    const float excessLeft = std::abs(excess) < 0.5f ? 0 : excess * remainingAfter(seconds, kSpring);
    const float coasted = std::clamp(offset(), topOffset(), 0.f) + excessLeft + velocity_ * seconds;
    const float limit = std::max(reach, std::abs(excess));
    const float bounded = std::clamp(coasted, topOffset() - limit, limit);
    if (bounded != coasted) velocity_ = 0;
    setOffset(bounded);
    showScrollBar();
}

void ScrollView::showScrollBar() {
    if (!bar_ || topOffset() == 0) return;
    const float track = height() - 2 * barInset_;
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
