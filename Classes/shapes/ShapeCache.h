#pragma once

#include <box2d/box2d.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
struct Plist;
}  // namespace engine

/// The collision outlines of the shape files, by name. Whatever is malformed or unknown is logged and
/// skipped.
class ShapeCache {
public:
    static ShapeCache* sharedShapeCache();

    /// A name that an earlier file defined is replaced.
    void addShapesWithFile(const std::string& path);
    void reset() { shapeObjects_.clear(); }

    void addFixturesToBody(b2Body* body, const std::string& name) const;
    /// Adds nothing unless the sprite is at its natural size.
    void addFixturesToBody(b2Body* body, const std::string& name, const engine::Node& sprite) const;
    /// Where the shape's picture must be anchored to cover it.
    engine::Vec2 anchorPointForShape(const std::string& name) const;

    /// Resizes the polygons of a body that was given this shape to `scale` times their outline in the file.
    void setFixturesToBody(b2Body* body, const std::string& name, float scale) const;
    static void setFilterToBody(b2Body* body, uint16 categoryBits, uint16 maskBits, int16 groupIndex);

private:
    struct FixtureDef {
        b2FixtureDef fixture;
        std::variant<b2PolygonShape, b2CircleShape> shape;
    };
    struct BodyDef {
        engine::Vec2 anchorPoint = engine::anchor::kCentre;
        std::vector<FixtureDef> fixtures;
    };

    static void readFixture(const engine::Plist& entry, float ptmRatio, BodyDef& body);
    const BodyDef& find(const std::string& name) const;

    std::map<std::string, BodyDef> shapeObjects_;
};
