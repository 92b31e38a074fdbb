/*
 * Checks the pictures of things that stand still, landscapes, bridges, props and effects against
 * the catalogues and the tuning constants. IsDrawn serves where ink may reach the canvas edge, and
 * IsDrawnWhole where a margin has to stay free. The tests for rims and bridges turn map distances
 * into pixels and probe single pixels with HasInkAt, so a change of tract size, corridor width or
 * view angle can make existing pictures fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "art/baked.h"
#include "content/tuning.h"
#include "support/content/test_content.h"

namespace tl {
namespace {

constexpr double kMapUnitsPerPixel = 10;
// Dividing by 1000.0 keeps the fraction. Heights on the ground are multiplied by this, widths are
// not.
constexpr double kForeshortening = kAngleY / 1000.0;

// Probes the one pixel that holds the point: 12.7, 3.2 looks at the box from 12, 3 to 13, 4.
bool HasInkAt(const Bitmap& picture, double x, double y) {
    return !picture.InkWithin({std::floor(x), std::floor(y), std::floor(x) + 1, std::floor(y) + 1}).IsEmpty();
}

testing::AssertionResult IsDrawnWhole(const std::string& name) {
    // A picture that fails IsDrawn keeps that message and is not measured for its margin.
    if (testing::AssertionResult drawn = IsDrawn(name); !drawn) return drawn;
    const Bitmap picture = LoadBaked(name);
    const Bounds ink = picture.Ink();
    const Bounds canvas = picture.Area();
    // The comparisons are strict, so ink that touches the edge counts as cut off: on a canvas from
    // 0 to 64, ink may end at 63 but not at 64.
    if (ink.left > canvas.left && ink.top > canvas.top && ink.right < canvas.right && ink.bottom < canvas.bottom) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << name << " is cut off by its canvas";
}

struct Scenery : testing::Test, TestContent {
    // A set, so terrains that share a technical name are checked once.
    std::set<std::string> Landscapes() const {
        std::set<std::string> names;
        for (const TerrainType& terrain : content.terrainTypes)
            names.insert("terrain/" + std::string(terrain.technicalName));
        return names;
    }
};

TEST_F(Scenery, EveryKindThatStandsStillHasItsPictures) {
    for (const ThingType& type : content.thingTypes) {
        if (type.IsBlank() || type.isMobile) continue;
        for (const std::string& name : PicturesOf(type)) EXPECT_TRUE(IsDrawn(name));
    }
}

TEST_F(Scenery, WallPiecesAndGatesFitTheirCanvases) {
    for (const ThingType& type : content.thingTypes) {
        if (!type.isWall) continue;
        for (const char* piece : {"_top", "_bottom", "_side_top", "_side_bottom"}) {
            EXPECT_TRUE(IsDrawnWhole(std::string(type.technicalName) + piece));
        }
    }
    for (const std::string gate : {"gate_top_bottom", "gate_side"}) {
        for (const char* state : {"_open", "_closed"}) EXPECT_TRUE(IsDrawnWhole(gate + state));
    }
}

TEST_F(Scenery, EveryLandscapeHasItsPictures) {
    for (const std::string& landscape : Landscapes()) {
        for (const char* part : {"", "_base", "_tractdetail"}) EXPECT_TRUE(IsDrawnWhole(landscape + part));
        // Bridges are held only to IsDrawn, because the corridor test below demands ink in the
        // last column of the right bridge and the top row of the upward one, which IsDrawnWhole
        // would refuse.
        for (const char* part : {"_bridge_right", "_bridge_base_right", "_bridge_up", "_bridge_base_down"}) {
            EXPECT_TRUE(IsDrawn(landscape + part));
        }
    }
}

TEST_F(Scenery, ThereIsGroundUnderTheWholeRim) {
    constexpr double kRadius = kTractSizeInNodes / kMapUnitsPerPixel / 2;
    for (const std::string& landscape : Landscapes()) {
        const Bitmap disc = LoadBaked(landscape);
        for (int degrees = 0; degrees < 360; ++degrees) {
            const double angle = degrees * std::numbers::pi / 180;
            // Walks an ellipse one pixel inside the rim, measured from the canvas centre. At 0
            // degrees the probe lies kRadius - 1 to the right, at 90 degrees it lies that distance
            // times kForeshortening below. ASSERT ends the test at the first gap, which names the
            // landscape and the angle.
            ASSERT_TRUE(HasInkAt(disc, disc.Area().Width() / 2 + (kRadius - 1) * std::cos(angle),
                                 disc.Area().Height() / 2 + (kRadius - 1) * kForeshortening * std::sin(angle)))
                << landscape << " at " << degrees;
        }
    }
}

TEST_F(Scenery, BridgesMeetTheirNeighboursAcrossTheWholeCorridor) {
    constexpr double kWidth = kConnectionWidth / kMapUnitsPerPixel;
    for (const std::string& landscape : Landscapes()) {
        const Bitmap right = LoadBaked(landscape + "_bridge_right");
        const Bitmap up = LoadBaked(landscape + "_bridge_up");
        // Steps pixel by pixel over the corridor's width. For the right bridge that width runs
        // down the picture and is foreshortened; for the upward bridge it runs sideways and is
        // not.
        for (double across = -kWidth / 2; across <= kWidth / 2; ++across) {
            ASSERT_TRUE(HasInkAt(right, right.Area().Width() - 1, right.Area().Height() / 2 + across * kForeshortening))
                << landscape;
            ASSERT_TRUE(HasInkAt(up, up.Area().Width() / 2 + across, 0)) << landscape;
        }
    }
}

TEST_F(Scenery, PropsHaveTheSizesThatTheRulesSpaceThemBy) {
    for (const PropType& prop : content.propTypes) {
        const std::vector<std::string> names = BakedIn(prop.Folder());
        // Pictures and dimensions are paired by position, so the order in which BakedIn lists
        // names has to match the catalogue. The ASSERT also keeps the index below within
        // dimensions.
        ASSERT_EQ(names.size(), prop.dimensions.size()) << prop.Folder();
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_TRUE(IsDrawn(names[i]));
            const Bounds canvas = LoadBaked(names[i]).Area();
            EXPECT_EQ(canvas.Width(), prop.dimensions[i].x) << names[i];
            EXPECT_EQ(canvas.Height(), prop.dimensions[i].y) << names[i];
        }
    }
}

TEST(Effects, EveryFrameIsDrawnWhole) {
    const std::pair<std::string, int> animations[] = {
        {"flag", 10}, {"explosion_splash", 8}, {"explosion_splash_small", 8}, {"headburn", 7}, {"freeze", 6}};
    for (const auto& [name, count] : animations) {
        for (const std::string& frame : FramesOf("ingame_extras/" + name, count)) EXPECT_TRUE(IsDrawnWhole(frame));
    }
}

}  // namespace
}  // namespace tl
