#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window-sized group of nodes, placed by its bottom-left corner. It blocks no touches.
class Layer : public Node {
public:
    Layer();
};

/// The root of everything on one screen.
class Scene : public Layer {
public:
    /// A scene whose only child is `layer`.
    static Scene* with(Node* layer, int tag = kNoTag);
};

/// A layer filled with one colour, whose alpha is its first opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

protected:
    void draw(Canvas& canvas, const Transform& transform) override;

private:
    Color color_;
};

}  // namespace engine
