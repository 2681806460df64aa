#include "engine/scene/Label.h"

#include <algorithm>
#include <iterator>
#include <ranges>

#include "engine/core/Utf8.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {
/// A label that pulses within this factor stretches its rendering instead of making a new one.
constexpr float kStretchLimit = 1.2f;
constexpr std::string_view kCutMark = "…";

/// The lines that hold text, without the blank ones around them: those are nothing to show.
std::string_view withoutBlankLines(std::string_view text) {
    const auto blank = [](std::string_view line) {
        return std::ranges::all_of(utf8::decode(line), utf8::isSpace);
    };
    for (std::size_t end; (end = text.find('\n')) != text.npos && blank(text.substr(0, end));)
        text.remove_prefix(end + 1);
    for (std::size_t start; (start = text.rfind('\n')) != text.npos && blank(text.substr(start + 1));)
        text.remove_suffix(text.size() - start);
    return text;
}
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

void Label::fitToWidth(float width) {
    // The width is the parent's, and the label may be scaled already: a sharpened label is drawn at half.
    const float room = width / std::abs(scale().x);
    if (const std::string_view shown = withoutBlankLines(text_); shown.size() != text_.size())
        setText(std::string(shown));
    const bool cut = layout_.lines.size() > 1 || this->width() * kLeastShrink > room;
    if (!cut && this->width() <= room) return;
    setScale(scale() * (cut ? kLeastShrink : room / this->width()));
    if (cut) setText(cutToWidth(room / kLeastShrink));
}

std::string Label::cutToWidth(float width) const {
    const std::u32string text = utf8::decode(std::string_view(text_).substr(0, text_.find('\n')));
    Typesetter& typesetter = Director::instance().typesetter();
    const auto cut = [&](std::size_t length) {
        return utf8::encode(std::u32string_view(text).substr(0, length)).append(kCutMark);
    };
    // The mark follows no white space.
    std::vector<std::size_t> cuts = utf8::cutPoints(text);
    std::erase_if(cuts, [&](std::size_t at) { return at > 0 && utf8::isSpace(text[at - 1]); });
    // The longest start that fits, found by halves: each more only widens the text. The mark may stand alone.
    const auto over = std::ranges::partition_point(cuts | std::views::drop(1), [&](std::size_t length) {
        return typesetter.layOut(cut(length), style_).size.width <= width;
    });
    return cut(*std::prev(over));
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
        rendering_ = canvas.upload(Director::instance().typesetter().render(layout_, style_, density));
        // Without a texture, as when the renderer's memory has run out, it is made again at the next draw.
        density_ = rendering_.texture ? density : 0;
    }
    if (!rendering_.texture) return;

    const Vec2 alignment{static_cast<float>(style_.align) / 2, 1 - static_cast<float>(style_.valign) / 2};
    const float margin = Typesetter::kMargin / density_;
    const Size drawn{rendering_.size().width / density_, rendering_.size().height / density_};
    const Size ink{drawn.width - 2 * margin, drawn.height - 2 * margin};
    const Vec2 corner = size().pointAt(alignment) - ink.pointAt(alignment) - Vec2{margin, margin};
    canvas.draw(rendering_, transform, {corner, drawn}, kWhite.withAlpha(drawnOpacity()));
}

}  // namespace engine
