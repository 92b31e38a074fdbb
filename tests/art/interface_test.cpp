/*
 * Checks that the interface's pictures exist, differ from one another and fit their use. The tests
 * build lists of picture names, some from the catalogues that TestContent supplies and some
 * written out by hand, and pass them to ExpectDrawnAndDistinct. Cursors and treasures are also
 * loaded with LoadBaked, to look at where their ink lies and how large they are.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>

#include "art/baked.h"
#include "support/content/test_content.h"

namespace tl {
namespace {

using Names = std::vector<std::string>;

// Works on its own copy of the list, so the caller's names stay as they were: "ui/" and {"logo"}
// give {"ui/logo"}.
Names Prefixed(const std::string& prefix, Names names) {
    for (std::string& name : names) name.insert(0, prefix);
    return names;
}

bool HasInkNear(const Bitmap& picture, double x, double y) {
    // The box is clamped at zero: around 0, 0 it spans 0 to 3 both ways, around 7, 8 it spans 4 to
    // 10 by 5 to 11.
    constexpr double kReach = 3;
    return !picture.InkWithin({std::max(0.0, x - kReach), std::max(0.0, y - kReach), x + kReach, y + kReach}).IsEmpty();
}

struct InterfaceArt : testing::Test, TestContent {};

TEST_F(InterfaceArt, EveryLeaderHuntModeAndTechnologyHasAPictureOfItsOwn) {
    Names names;
    const auto add = [&](std::string_view folder, const auto& record) {
        names.push_back(fmt::format("{}/{}", folder, record.technicalName));
    };
    for (const Race& leader : content.races) {
        // The ghost is the one leader from whom no picture is demanded.
        if (leader.id != race::Ghost) add("ui", leader);
    }
    for (const MonsterHuntType& hunt : content.monsterHuntTypes) add("ui/huntable", hunt);
    for (const GameMode& gameMode : content.gameModes) add("ui", gameMode);
    for (const TechType& tech : content.techTypes) add("ui/tech", tech);
    // One call for the four catalogues, so a hunt may not share its picture with a leader or a
    // technology either.
    ExpectDrawnAndDistinct(names);
}

TEST_F(InterfaceArt, EveryIconIsDrawn) {
    const std::map<std::string, Names> families{
        {"ui/", {"logo", "cover", "menu_background", "hint_arrow", "move_marker"}},
        {"ui/icon_",
         {"wood", "food",    "gold",    "workers",    "tracts", "damage",   "damage_ranged", "armor",   "hp",
          "xp",   "upgrade", "ability", "extra_life", "menu",   "zoom_in",  "zoom_out",      "cancel",  "arrow",
          "lock", "video",   "check",   "trash",      "alert",  "settings", "vault",         "language"}},
        {"ui/icon_faction_",
         {"monsters_64", "kingdom_64", "barbars_64", "bandits_64", "you_64", "invaders_64", "cult_64", "rebels_64"}},
        {"ui/command_", {"back", "more", "close", "unload", "deconstruct", "repair", "upgrade", "attack_move"}},
        {"ui/cursor_", {"attack", "default", "build", "top_edge", "left_edge", "right_edge", "bottom_edge"}},
        {"treasury/", {"background", "door_left", "door_right", "halo", "sparkle"}},
    };
    // Each family has a call of its own, so likeness is looked for within a family and not between
    // two.
    for (const auto& [prefix, names] : families) ExpectDrawnAndDistinct(Prefixed(prefix, names));
}

TEST_F(InterfaceArt, ACursorPointsWithItsHotspot) {
    EXPECT_TRUE(HasInkNear(LoadBaked("ui/cursor_default"), 0, 0));
    EXPECT_TRUE(HasInkNear(LoadBaked("ui/cursor_attack"), 0, 0));
    EXPECT_TRUE(HasInkNear(LoadBaked("ui/cursor_build"), 7, 8));
}

TEST_F(InterfaceArt, EveryTreasureHasPicturesOfASizeThatHeapsUp) {
    Names kinds{"copper_chunk", "silver_chunk", "gold_chunk"};
    const std::map<std::string, int> series{{"crown", 6}, {"goblet", 3}, {"gem_semi", 5}, {"gem", 4}, {"shield", 2}};
    for (const auto& [name, count] : series) {
        // Numbers start at 1: {"goblet", 3} adds goblet_1, goblet_2 and goblet_3.
        for (int number = 1; number <= count; ++number) kinds.push_back(fmt::format("{}_{}", name, number));
    }

    Names pictures;
    for (const std::string& folder : Prefixed("treasury/", kinds)) {
        const Names variants = BakedIn(folder);
        // An empty folder adds nothing to the pictures, so without this check a missing treasure
        // would pass unseen.
        EXPECT_FALSE(variants.empty()) << folder;
        pictures.insert(pictures.end(), variants.begin(), variants.end());
    }
    ExpectDrawnAndDistinct(pictures);
    for (const std::string& name : pictures) {
        const Bounds area = LoadBaked(name).Area();
        // Only the longer side counts: 30 by 60 passes, 30 by 35 is too small.
        EXPECT_GE(std::max(area.Width(), area.Height()), 40) << name;
        EXPECT_LE(std::max(area.Width(), area.Height()), 110) << name;
    }
}

}  // namespace
}  // namespace tl
