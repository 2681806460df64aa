#pragma once

#include <string>

#include "engine/media/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture, anchored at its centre.
class Sprite : public Node {
public:
    Sprite() { setAnchor(anchor::kCentre); }
    /// `name` is a sheet's frame ("stage2_key.png") or a file ("images/intro.png").
    static Sprite* create(const std::string& name);

    const Picture& picture() const { return picture_; }
    /// Takes the picture's size and keeps the anchor.
    void setPicture(const std::string& name);
    void setPicture(Picture picture);

    /// Flipping mirrors the picture only, not the children.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    void setTint(Color tint) { tint_ = tint; }

protected:
    void draw(Canvas& canvas, const Transform& transform) override;
    Color drawnTint() const { return tint_.withAlpha(drawnOpacity()); }

private:
    Picture picture_;
    Color tint_ = kWhite;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

/// A sprite of any size whose corners keep theirs: the middle third stretches each way.
class NineSlice : public Sprite {
public:
    NineSlice(const std::string& name, Size size);

protected:
    void draw(Canvas& canvas, const Transform& transform) override;
};

/// A sprite that shows its left part only, growing with a percentage.
class ProgressBar : public Sprite {
public:
    explicit ProgressBar(const std::string& name) { setPicture(name); }

    float percentage() const { return percentage_; }
    void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }

protected:
    void draw(Canvas& canvas, const Transform& transform) override;

private:
    float percentage_ = 0;
};

}  // namespace engine
