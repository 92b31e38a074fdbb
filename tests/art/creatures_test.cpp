/*
 * Checks the baked pictures of every mobile kind in the content: that they exist, stand on their
 * pivot and differ from one another. The kinds come from the content itself, so a new one is
 * covered without a change here.
 */
#include <gtest/gtest.h>

#include "art/baked.h"
#include "support/content/test_content.h"

namespace tl {
namespace {

struct Creatures : testing::Test, TestContent {
    std::vector<const ThingType*> MobileKinds() const {
        std::vector<const ThingType*> kinds;
        for (const ThingType& type : content.thingTypes) {
            if (type.isMobile) kinds.push_back(&type);
        }
        return kinds;
    }
};

TEST_F(Creatures, EveryKindHasItsPictures) {
    for (const ThingType* type : MobileKinds()) {
        for (const std::string& name : PicturesOf(*type)) EXPECT_TRUE(IsDrawn(name));
    }
}

TEST_F(Creatures, EveryKindStandsOnItsPivot) {
    constexpr double kHighestHover = 12;
    constexpr double kHalfStance = 30;
    for (const ThingType* type : MobileKinds()) {
        const Bitmap still = LoadBaked(type->technicalName);
        const double x = still.Area().Width() * type->pivot.x;
        // The pivot is measured from the bottom and bitmap rows from the top: a pivot of 0.25 in a
        // height of 100 lies at row 75.
        const double y = still.Area().Height() * (1 - type->pivot.y);
        EXPECT_LE(still.Ink().bottom, y + 1) << type->technicalName;
        // Some ink must lie within 12 above the pivot and 30 to either side, so a figure may hover
        // only slightly.
        EXPECT_FALSE(still.InkWithin({x - kHalfStance, y - kHighestHover, x + kHalfStance, y}).IsEmpty())
            << type->technicalName;
    }
}

// Catches a copied recipe, and a rig that ignores the pose.
TEST_F(Creatures, NoTwoKindsOrPosesAreAlike) {
    std::vector<std::string> names;
    for (const ThingType* type : MobileKinds()) {
        const std::string kind(type->technicalName);
        std::vector<std::string> poses = FramesOf(kind + "_att", type->canAttack ? 2 : 0);
        poses.insert(poses.end(), {kind, kind + "_move_00002", kind + "_move_00006"});
        names.insert(names.end(), poses.begin(), poses.end());
    }
    // All kinds go into one list, so a picture shared between two kinds is caught too.
    ExpectDrawnAndDistinct(names);
}

}  // namespace
}  // namespace tl
