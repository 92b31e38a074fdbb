#include "engine/label_places.h"

#include <gmock/gmock.h>

namespace tl {
namespace {

using testing::ElementsAre;

constexpr Rect kTall{0, -500, 100, 1000};

TEST(LabelPlaces, NeighboursStackInTheOrderOfTheirSerials) {
    LabelPlaces places;
    const Rect box{0, 0, 80, 30};
    const std::vector<LabelWish> wishes{{.serial = 3, .box = box, .moves = LabelMoves::Up},
                                        {.serial = 1, .box = box, .moves = LabelMoves::Up},
                                        {.serial = 2, .box = box, .moves = LabelMoves::Up}};
    EXPECT_THAT(places.Place(wishes, {}), ElementsAre(Vec2{0, -64}, Vec2{}, Vec2{0, -32}));
}

TEST(LabelPlaces, ALabelKeepsItsSideWhileItServesAndComesBackWhenItIsFree) {
    LabelPlaces places;
    const auto shiftAt = [&](float left, std::vector<Rect> keptClear) {
        const LabelWish wish{.box = {left, 0, 40, 20}};
        return places.Place(std::span(&wish, 1), keptClear).front();
    };
    EXPECT_EQ(shiftAt(25, {kTall}), Vec2(-67, 0));
    // Stepping right would now be shorter, but it would jump across.
    EXPECT_EQ(shiftAt(35, {kTall}), Vec2(-77, 0));
    EXPECT_EQ(shiftAt(35, {}), Vec2());
    EXPECT_EQ(shiftAt(35, {kTall}), Vec2(67, 0));
}

}  // namespace
}  // namespace tl
