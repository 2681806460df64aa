/*
 * Feeds property-list text to a ShapeCache and checks the Box2D fixtures that end up on a body.
 * The string helpers each build one fixture entry; load() wraps them in a document with a ratio of
 * 32, writes it to disk, reads it back through the cache and attaches the shapes to the body. The
 * tests then probe the body with points in metres and compare the logged lines in order, so the
 * order of bad entries in the document matters.
 */
#include "shapes/ShapeCache.h"

#include <gmock/gmock.h>

#include "tests/support/BareEngine.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string fixture(const std::string& type, const std::string& outline) {
    std::string xml = "<dict><key>fixture_type</key><string>" + type + "</string><key>isSensor</key><true/>";
    for (const char* key : {"filter_categoryBits", "filter_maskBits", "filter_groupIndex", "friction",
                            "density", "restitution"}) {
        xml += fmt::format("<key>{}</key><integer>1</integer>", key);
    }
    return xml + outline + "</dict>";
}

std::string polygon(std::initializer_list<const char*> points) {
    std::string xml = "<key>polygons</key><array><array>";
    // Doubled braces are fmt's escape for literal ones, so "0,0" becomes <string>{ 0,0 }</string>.
    for (const char* point : points) xml += fmt::format("<string>{{ {} }}</string>", point);
    return fixture("POLYGON", xml + "</array></array>");
}

struct ShapeCacheTest : testing::Test, Warnings, BareEngine {
    void load(const std::string& fixtures) {
        ASSERT_TRUE(engine::replaceFile(folder / "shapes.plist", R"(<plist><dict>
            <key>metadata</key><dict><key>format</key><integer>1</integer><key>ptm_ratio</key><real>32</real></dict>
            <key>bodies</key><dict><key>thing</key><dict><key>anchorpoint</key><string>{ 0.25,1 }</string>
            <key>fixtures</key><array>)" + fixtures + "</array></dict></dict></dict></plist>"));
        shapes.addShapesWithFile(folder / "shapes.plist");
        shapes.addFixturesToBody(body, "thing");
    }

    ShapeCache shapes;
    b2World world{{0, 0}};
    b2BodyDef definition;
    // Members initialise in declaration order, so world and definition must stay above body, whose
    // initialiser uses both.
    b2Body* body = world.CreateBody(&definition);
};

TEST_F(ShapeCacheTest, OutlinesArriveInMetresAndRescaleFromTheirOriginal) {
    load(polygon({"0,0", "64,0", "0,64"}) +
         fixture("CIRCLE",
                 "<key>circle</key><dict><key>radius</key><real>16</real><key>position</"
                 "key><string>{-64,16}</string></dict>"));
    EXPECT_EQ(shapes.anchorPointForShape("thing"), (engine::Vec2{0.25f, 1}));
    // Box2D puts a new fixture at the head of the list, so the circle, added last, comes first.
    const b2Fixture* circle = body->GetFixtureList();
    const b2Fixture* triangle = circle->GetNext();
    // At 32 to the metre the centre is (-2, 0.5) and the radius 0.5, so the left edge lies at x =
    // -2.5, between the two probes.
    EXPECT_TRUE(circle->IsSensor() && circle->TestPoint({-2.4f, 0.5f}) && !circle->TestPoint({-2.6f, 0.5f}));

    // The repeated 0.5 would shrink the outline again if scales compounded. The side of 64 is 2 m,
    // so at 0.5 it ends at 1 m, between probes at 0.9 and 1.05. The triangle pointer is kept
    // throughout, so rescaling must alter the fixture in place.
    for (const float scale : {0.5f, 0.5f, 1.f}) {
        shapes.setFixturesToBody(body, "thing", scale);
        EXPECT_TRUE(triangle->TestPoint({1.8f * scale, 0.05f}));
        EXPECT_FALSE(triangle->TestPoint({2.1f * scale, 0.05f}));
    }
    EXPECT_THAT(lines, testing::IsEmpty());
}

TEST_F(ShapeCacheTest, WhatIsMalformedOrUnknownIsLoggedAndSkipped) {
    // In order: three points on a line, a repeated point that leaves two distinct ones, nine
    // vertices against Box2D's default limit of eight, a type in the wrong case, and an empty
    // entry. The sound triangle comes last to show that loading goes on after each rejection.
    load(polygon({"0,0", "9,9", "18,18"}) + polygon({"0,0", "0,0", "9,1"}) +
         polygon({"0,0", "1,1", "2,4", "3,9", "4,16", "5,25", "6,36", "7,49", "8,64"}) +
         fixture("polygon", "") + "<dict/>" + polygon({"0,0", "9,0", "0,9"}));
    shapes.addShapesWithFile("nothing.plist");
    EXPECT_EQ(shapes.anchorPointForShape("other"), engine::anchor::kCentre);
    EXPECT_EQ(body->GetFixtureList()->GetNext(), nullptr);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("degenerate"), HasSubstr("degenerate"),
                                   HasSubstr("b2_maxPolygonVertices"), HasSubstr("Unknown fixtureType"),
                                   HasSubstr("missing key"), HasSubstr("Shape-file not found"),
                                   HasSubstr("pos != shapeObjects.end()")));
}

}  // namespace
