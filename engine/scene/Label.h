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
    /// Scales the label down, if need be, so that it is no wider than `width`.
    void shrinkToWidth(float width);

protected:
    void draw(Canvas& canvas, const Transform& transform) override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    Picture rendering_;
    /// The pixels to a unit that `rendering_` was made with; 0 while it is out of date.
    float density_ = 0;
};

}  // namespace engine
