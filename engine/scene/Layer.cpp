/*
 * Sizes layers to the director's view, which must therefore be open before one is made, and builds
 * scenes and colour fills on them.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    placeByCorner();
    setSize(Director::instance().visibleSize());
}

Scene* Scene::with(Node* layer, int tag) {
    auto* scene = make<Scene>();
    scene->add(layer, {.tag = tag});
    return scene;
}

ColorLayer::ColorLayer(Color color) : color_(color) {
    // The alpha lives on as opacity, and draw() puts the drawn opacity in its place, so it is not
    // counted twice.
    setOpacity(color.a);
}

ColorLayer::ColorLayer(Color color, Size size) : ColorLayer(color) {
    setSize(size);
}

void ColorLayer::draw(Canvas& canvas, const Transform& transform) {
    canvas.fill(transform, {{}, size()}, color_.withAlpha(drawnOpacity()));
}

}  // namespace engine
