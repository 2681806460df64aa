#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Widget.h"

namespace engine {

/// A window, placed by its bottom-left corner, onto taller content. It clips, flings and bounces, stops
/// for a touch that lands while it moves, and cancels a child's press once it drags. Disabling it stops the
/// dragging, not its children.
class ScrollView : public Widget {
public:
    explicit ScrollView(Size size);

    /// The parent of everything that scrolls.
    Node& content() { return *content_; }
    /// Makes the content that high, but no lower than the view, and shows its top.
    void setContentHeight(float height);

    /// The content's y in the view: 0 with its bottom in sight, negative above that, positive past it.
    float offset() const { return content_->y(); }
    void setOffset(float offset);
    /// Glides to a place between 0, the top, and 100, the bottom.
    void scrollToPercent(float percent, float seconds);
    /// Ends a fling where it is.
    void stopFling();

    /// Shows a bar at the right edge while the content moves, with a faint dark rim that shows it on pale
    /// content.
    void setScrollBar(float width, float inset, Color color);
    /// Keeps the bar's travel clear of this much of the view's top, which something drawn over it hides.
    void setScrollBarHiddenTop(float height) { barHiddenTop_ = height; }
    void setScrollListener(std::function<void()> listener) { listener_ = std::move(listener); }

protected:
    virtual void onScrolled() {}
    void onTouch(const Touch& touch) override;
    bool stealsTouch(const Touch& touch) const override;
    /// A touch that lands while the content moves, or while a finger drags it, presses nothing under it; the
    /// first stops it.
    bool claimsNewTouch() const override;
    void update(float seconds) override;

private:
    struct Glide {
        float from;
        float to;
        float duration;
        float time = 0;
    };
    /// Where a finger took the content: where it stood, how far of that past an end, and the finger's way
    /// then.
    struct Catch {
        float offset = 0;
        float excess = 0;
        float way = 0;
    };

    float topOffset() const { return height() - content_->height(); }
    /// How far the content is pulled beyond either end, with the sign of the offset.
    float overshoot() const { return excessAt(offset()); }
    float excessAt(float offset) const { return offset - std::clamp(offset, topOffset(), 0.f); }
    /// How far past an end the content may go.
    float reach() const;
    /// How fast the content moves on its own: coasting, springing back from past an end, or gliding.
    float speed() const;
    /// Where the content shows when the finger's way has come to this.
    float shownAt(float way) const;
    void coast(float seconds);
    void showScrollBar();

    Node* content_;
    ColorLayer* bar_ = nullptr;
    ColorLayer* barRim_ = nullptr;
    float barInset_ = 0;
    float barHiddenTop_ = 0;
    int barOpacity_ = 0;
    std::function<void()> listener_;

    bool held_ = false;
    /// The finger's way is how far it has moved the content as if nothing resisted, from where it landed or,
    /// on a touch taken over from a child, from where it was before the move that took it over.
    Vec2 fingerFrom_;
    float way_ = 0;
    /// Taken as the touch begins, and again when something else sets the content while the finger holds it.
    Catch caught_;
    float draggedThisFrame_ = 0;
    float velocity_ = 0;
    std::optional<Glide> glide_;
};

}  // namespace engine
