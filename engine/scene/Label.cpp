#include "engine/scene/Label.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {
/// A label that pulses within this factor stretches its rendering instead of making a new one.
constexpr float kStretchLimit = 1.2f;
}  // namespace

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
    setAnchor(anchor::kCentre);
    layOut();
}

Label* Label::create(std::string text, TextStyle style) {
    return make<Label>(std::move(text), std::move(style));
}

void Label::setText(const std::string& text) {
    if (std::exchange(text_, text) != text) layOut();
}

void Label::setStyle(const TextStyle& style) {
    if (std::exchange(style_, style) != style) layOut();
}

void Label::setColor(Color color) {
    if (std::exchange(style_.color, color) != color) density_ = 0;
}

void Label::setFontSize(float size) {
    if (std::exchange(style_.size, size) != size) layOut();
}

void Label::shrinkToWidth(float width) {
    if (this->width() > width) setScale(width / this->width());
}

void Label::layOut() {
    layout_ = Director::instance().typesetter().layOut(text_, style_);
    const Size box = style_.dimensions;
    setSize(
        {box.width > 0 ? box.width : layout_.size.width, box.height > 0 ? box.height : layout_.size.height});
    density_ = 0;
}

void Label::draw(Canvas& canvas, const Transform& transform) {
    const float density = canvas.pixelsPerUnit() * transform.yAxis.length();
    if (text_.empty() || drawnOpacity() == 0 || density * style_.size < 1) return;
    if (density > density_ * kStretchLimit || density < density_ / kStretchLimit) {
        density_ = density;
        rendering_ = canvas.upload(Director::instance().typesetter().render(layout_, style_, density));
    }

    const Vec2 alignment{static_cast<float>(style_.align) / 2, 1 - static_cast<float>(style_.valign) / 2};
    const float margin = Typesetter::kMargin / density_;
    const Size drawn{rendering_.size().width / density_, rendering_.size().height / density_};
    const Size ink{drawn.width - 2 * margin, drawn.height - 2 * margin};
    const Vec2 corner = size().pointAt(alignment) - ink.pointAt(alignment) - Vec2{margin, margin};
    canvas.draw(rendering_, transform, {corner, drawn}, kWhite.withAlpha(drawnOpacity()));
}

}  // namespace engine
