/*
 * Reads collision shapes from property lists into a map by name and puts them on Box2D bodies.
 * addShapesWithFile checks the file and hands each fixture entry to readFixture, which converts
 * pixels to metres and stores ready-made definitions. The other methods look a name up through
 * find, so a file must be loaded before its shapes are used. The order of a shape's fixtures
 * matters, because setFixturesToBody pairs them with the body's own list.
 */
#include "shapes/ShapeCache.h"

#include <ranges>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kFormat = 1;
/// In square metres; a hundredth of a square pixel.
constexpr float kSmallestArea = 1e-5f;

// Only logs, in spite of the wording of the message: the caller has to return or skip by itself.
void refuse(std::string_view reason) {
    log::warn("Assert failed: {}", reason);
}

// Logs the first missing key only, so an entry that lacks several shows them one at a time.
bool hasKeys(const Plist& entry, std::initializer_list<const char*> keys) {
    const auto missing = std::ranges::find_if(keys, [&](const char* key) { return !entry.find(key); });
    if (missing != keys.end()) refuse(fmt::format("missing key {}", *missing));
    return missing == keys.end();
}

// Files hold pixels and Box2D works in metres: at a ratio of 32, the point (64, 16) becomes (2,
// 0.5).
b2Vec2 readPoint(const Plist& text, float ptmRatio) {
    const Vec2 point = text.point() / ptmRatio;
    return {point.x, point.y};
}

/// Box2D aborts the process on a polygon whose corners coincide or lie on one line.
bool isDegenerate(const std::vector<b2Vec2>& points) {
    float largestTriangle = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!points[i].IsValid()) return true;
        for (std::size_t j = 0; j < i; ++j) {
            if (b2Distance(points[i], points[j]) < b2_linearSlop) return true;
            // Triangles that share corner 0 are enough: if the points lie on one line, every one
            // of them has no area. The corners (0, 0), (1, 0) and (0, 1) give 0.5.
            const float area = std::abs(b2Cross(points[i] - points[0], points[j] - points[0])) / 2;
            largestTriangle = std::max(largestTriangle, area);
        }
    }
    // Fewer than three corners, or none at all, leave the largest area at zero and so are refused
    // too.
    return largestTriangle < kSmallestArea;
}

std::optional<b2PolygonShape> readPolygon(const Plist& corners, float ptmRatio) {
    std::vector<b2Vec2> points;
    for (const Plist& corner : corners.items) points.push_back(readPoint(corner, ptmRatio));
    // Must come before Set, since Box2D's polygon holds its corners in an array of this fixed
    // size.
    if (points.size() > b2_maxPolygonVertices) {
        refuse("polygonArray->count() <= b2_maxPolygonVertices");
        return {};
    }
    if (isDegenerate(points)) {
        refuse("degenerate polygon");
        return {};
    }
    b2PolygonShape polygon;
    polygon.Set(points.data(), static_cast<int32>(points.size()));
    return polygon;
}

}  // namespace

ShapeCache* ShapeCache::sharedShapeCache() {
    static ShapeCache cache;
    return &cache;
}

void ShapeCache::addShapesWithFile(const std::string& path) {
    const auto text = readFile(Director::instance().resources() / path);
    if (!text) return refuse("Shape-file not found: " + path);
    const auto root = Plist::parse(*text);
    if (!root || root->items.empty()) return refuse("plist file empty or not existing: " + path);
    const Plist& metadata = (*root)["metadata"];
    if (!hasKeys(*root, {"metadata", "bodies"}) || !hasKeys(metadata, {"ptm_ratio"})) return;

    const float ptmRatio = metadata["ptm_ratio"].real();
    log::info("ptmRatio = {:f}", ptmRatio);
    if (metadata["format"].integer() != kFormat) refuse("Format not supported");

    for (const Plist& entry : (*root)["bodies"].items) {
        if (!hasKeys(entry, {"anchorpoint"})) continue;
        // Assigning a fresh definition drops the fixtures of an earlier one with this name, so
        // that loading a file twice doesn't double them. The reference stays good while fixtures
        // are added, as nothing is inserted into the map meanwhile.
        BodyDef& body = shapeObjects_[entry.key] = {entry["anchorpoint"].point()};
        for (const Plist& fixture : entry["fixtures"].items) readFixture(fixture, ptmRatio, body);
    }
}

void ShapeCache::readFixture(const Plist& entry, float ptmRatio, BodyDef& body) {
    if (!hasKeys(entry, {"filter_categoryBits", "filter_maskBits", "filter_groupIndex", "friction", "density",
                         "restitution", "isSensor", "fixture_type"})) {
        return;
    }
    b2FixtureDef fixture;
    fixture.filter.categoryBits = static_cast<uint16>(entry["filter_categoryBits"].integer());
    fixture.filter.maskBits = static_cast<uint16>(entry["filter_maskBits"].integer());
    fixture.filter.groupIndex = static_cast<int16>(entry["filter_groupIndex"].integer());
    fixture.friction = entry["friction"].real();
    fixture.density = entry["density"].real();
    fixture.restitution = entry["restitution"].real();
    fixture.isSensor = entry["isSensor"].integer() != 0;

    const std::string& type = entry["fixture_type"].text;
    if (type == "POLYGON") {
        if (!hasKeys(entry, {"polygons"})) return;
        // One entry may hold several polygons. Each becomes a fixture of its own with the same
        // friction, filter and other settings, and a polygon that is refused doesn't stop the
        // rest.
        for (const Plist& corners : entry["polygons"].items) {
            if (const auto polygon = readPolygon(corners, ptmRatio))
                body.fixtures.push_back({fixture, *polygon});
        }
    } else if (type == "CIRCLE") {
        if (!hasKeys(entry["circle"], {"radius", "position"})) return;
        b2CircleShape circle;
        circle.m_radius = entry["circle"]["radius"].real() / ptmRatio;
        circle.m_p = readPoint(entry["circle"]["position"], ptmRatio);
        body.fixtures.push_back({fixture, circle});
    } else {
        refuse("Unknown fixtureType");
    }
}

// An unknown name yields an empty definition that lives as long as the program, so callers need no
// check: they add no fixtures and get the centre as anchor.
const ShapeCache::BodyDef& ShapeCache::find(const std::string& name) const {
    static const BodyDef kNothing;
    const auto found = shapeObjects_.find(name);
    if (found != shapeObjects_.end()) return found->second;
    refuse("pos != shapeObjects.end(): missing shape " + name);
    return kNothing;
}

void ShapeCache::addFixturesToBody(b2Body* body, const std::string& name) const {
    for (const FixtureDef& definition : find(name).fixtures) {
        // The shape pointer is set on a copy just before use. Stored beside the shape, it would go
        // stale when the vector moved its elements. CreateFixture clones the shape, so the cached
        // one stays untouched.
        b2FixtureDef fixture = definition.fixture;
        std::visit([&](const b2Shape& shape) { fixture.shape = &shape; }, definition.shape);
        body->CreateFixture(&fixture);
    }
}

void ShapeCache::addFixturesToBody(b2Body* body, const std::string& name, const Node& sprite) const {
    if (sprite.scale() == Vec2{1, 1}) addFixturesToBody(body, name);
}

Vec2 ShapeCache::anchorPointForShape(const std::string& name) const {
    return find(name).anchorPoint;
}

void ShapeCache::setFixturesToBody(b2Body* body, const std::string& name, float scale) const {
    // A body lists its fixtures newest first.
    b2Fixture* fixture = body->GetFixtureList();
    // For fixtures stored as A, B, C the body lists C, B, A, hence the reversed walk. It relies on
    // the body holding the fixtures of this shape alone, in the order in which addFixturesToBody
    // made them.
    for (const FixtureDef& definition : find(name).fixtures | std::views::reverse) {
        if (!fixture) break;
        const auto* outline = std::get_if<b2PolygonShape>(&definition.shape);
        if (outline && fixture->GetType() == b2Shape::e_polygon) {
            // Starts again from the cached outline, so scales don't build up: 2 and then 3 gives
            // three times the size, not six. The normals need no change, as an even scaling keeps
            // the directions of the edges.
            auto& polygon = *static_cast<b2PolygonShape*>(fixture->GetShape()) = *outline;
            for (int32 i = 0; i < polygon.m_count; ++i) polygon.m_vertices[i] *= scale;
            polygon.m_centroid *= scale;
        }
        // Circles keep their size, but are stepped over to keep both lists in line.
        fixture = fixture->GetNext();
    }
    // The broad phase learns of the new bounds only through a move.
    body->SetTransform(body->GetPosition(), body->GetAngle());
}

void ShapeCache::setFilterToBody(b2Body* body, uint16 categoryBits, uint16 maskBits, int16 groupIndex) {
    b2Filter filter;
    filter.categoryBits = categoryBits;
    filter.maskBits = maskBits;
    filter.groupIndex = groupIndex;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->SetFilterData(filter);
}
