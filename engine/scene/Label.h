#pragma once

#include "engine/media/Picture.h"
#include "engine/media/Typesetter.h"
#include "engine/scene/Node.h"

namespace engine {

/// A text, anchored at its centre. It is rendered for the pixels it covers, and again only on a change.
class Label : public Node {
public:
    Label(std::string text, TextStyle style);
    static Label* create(std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setColor(Color color);
    void setFontSize(float size);
    /// Keeps the label within `width` of its parent, as scaled: a wider text shrinks, to kLeastShrink of its
    /// size at most; one still too wide, or of several lines, is cut at that size, with "…" at its end. Blank
    /// lines around the text are dropped first.
    void fitToWidth(float width);

    /// How far a fitted text may shrink and still be read.
    static constexpr float kLeastShrink = 0.8f;

protected:
    void draw(Canvas& canvas, const Transform& transform) override;

private:
    void layOut();
    /// The longest start of the text's first line that fits `width` with "…" after it.
    std::string cutToWidth(float width) const;

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    Picture rendering_;
    /// The pixels to a unit that `rendering_` was made with; 0 while it is out of date or has no texture.
    float density_ = 0;
};

}  // namespace engine
