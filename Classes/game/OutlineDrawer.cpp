/*
 * Walks through the world's bodies and their fixtures at each draw and outlines each shape in a
 * colour for its body's state. cornersOf() gives a shape's corners in the body's own space; draw()
 * takes them to world points, then to design units, and joins them into a closed line. The world
 * is read and not changed.
 */
#include "game/OutlineDrawer.h"

#include "engine/media/Canvas.h"

using namespace engine;

namespace {

constexpr Color kMoving{0, 255, 0}, kStanding{255, 0, 255}, kInactive{0, 200, 255};
constexpr int kCircleCorners = 20;

std::vector<b2Vec2> cornersOf(const b2Shape& shape) {
    if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        return {polygon.m_vertices, polygon.m_vertices + polygon.m_count};
    }
    if (shape.GetType() == b2Shape::e_edge) {
        const auto& edge = static_cast<const b2EdgeShape&>(shape);
        return {edge.m_vertex1, edge.m_vertex2};
    }
    // What is neither polygon nor edge is read as a circle, so a chain shape would need a case of
    // its own. The spokes stand 360 / 20 = 18 degrees apart.
    std::vector<b2Vec2> corners;
    for (float i = 0; i < kCircleCorners; ++i) {
        const b2Vec2 spoke = b2Rot(2 * b2_pi * i / kCircleCorners).GetXAxis();
        corners.push_back(static_cast<const b2CircleShape&>(shape).m_p + shape.m_radius * spoke);
    }
    return corners;
}

}  // namespace

void OutlineDrawer::draw(Canvas& canvas, const Transform& transform) {
    for (const b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
        // Disabled is tested first, so a disabled static body counts as inactive.
        const Color color = !body->IsEnabled()                 ? kInactive
                            : body->GetType() == b2_staticBody ? kStanding
                                                               : kMoving;
        const auto place = [&](b2Vec2 corner) { return physics::toUnits(body->GetWorldPoint(corner)); };
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            const auto corners = cornersOf(*fixture->GetShape());
            for (std::size_t i = 0; i < corners.size(); ++i) {
                canvas.line(transform, place(corners[i]), place(corners[(i + 1) % corners.size()]), color);
            }
        }
    }
}
