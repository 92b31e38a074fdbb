#include "engine/label_places.h"

#include <gmock/gmock.h>

namespace tl {
namespace {

using testing::ElementsAre;
using testing::Lt;
using testing::SizeIs;

constexpr Rect kTall{0, -500, 100, 1000};
constexpr Rect kWideScreen{-10000, -10000, 20000, 20000};

TEST(LabelPlaces, NeighboursStackInTheOrderOfTheirSerials) {
    LabelPlaces places;
    const Rect box{0, 0, 80, 30};
    const std::vector<LabelWish> wishes{{.serial = 3, .box = box, .moves = LabelMoves::Up},
                                        {.serial = 1, .box = box, .moves = LabelMoves::Up},
                                        {.serial = 2, .box = box, .moves = LabelMoves::Up}};
    EXPECT_THAT(places.Place(wishes, {}, kWideScreen), ElementsAre(Vec2{0, -64}, Vec2{}, Vec2{0, -32}));
}

TEST(LabelPlaces, ALabelKeepsItsSideWhileItServesAndComesBackWhenItIsFree) {
    LabelPlaces places;
    const auto shiftAt = [&](float left, std::vector<Rect> keptClear) {
        const LabelWish wish{.box = {left, 0, 40, 20}};
        return places.Place(std::span(&wish, 1), keptClear, kWideScreen).front();
    };
    EXPECT_EQ(shiftAt(25, {kTall}), Vec2(-67, 0));
    // Stepping right would now be shorter, but it would jump across.
    EXPECT_EQ(shiftAt(35, {kTall}), Vec2(-77, 0));
    EXPECT_EQ(shiftAt(35, {}), Vec2());
    EXPECT_EQ(shiftAt(35, {kTall}), Vec2(67, 0));
}

// Under the top of the screen a stack has no room, so its labels stand aside instead.
TEST(LabelPlaces, LabelsWishedOnTheScreenStayOnItAndClearOfOneAnother) {
    LabelPlaces places;
    const Rect screen{0, 0, 300, 100};
    const Rect box{110, 5, 80, 30};
    const std::vector<LabelWish> wishes{{.serial = 1, .box = box, .moves = LabelMoves::Up},
                                        {.serial = 2, .box = box, .moves = LabelMoves::Up},
                                        {.serial = 3, .box = box, .moves = LabelMoves::Up}};
    const std::vector<std::optional<Vec2>> shifts = places.Place(wishes, {}, screen);
    EXPECT_EQ(shifts[0], Vec2());
    for (std::size_t i = 0; i < shifts.size(); ++i) {
        ASSERT_TRUE(shifts[i]) << i;
        const Rect placed = Rect::At(box.Min() + *shifts[i], box.Size());
        EXPECT_EQ(placed.Overlap(screen), placed) << i;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_TRUE(placed.Overlap(Rect::At(box.Min() + *shifts[j], box.Size())).Empty()) << i << " and " << j;
        }
    }
}

// One that its owner has taken to the edge may stand as far out as it wished, and no further.
TEST(LabelPlaces, ALabelOverTheEdgeGoesNoFurtherOut) {
    LabelPlaces places;
    const Rect screen{0, 0, 300, 100};
    const Rect box{110, -10, 80, 30};
    const std::vector<LabelWish> wishes{{.serial = 1, .box = box, .moves = LabelMoves::Up},
                                        {.serial = 2, .box = box, .moves = LabelMoves::Up}};
    const std::optional<Vec2> shift = places.Place(wishes, {}, screen)[1];
    ASSERT_TRUE(shift);
    EXPECT_GE(box.y + shift->y, box.y);
    EXPECT_NE(shift, Vec2());
}

// A crowd that the screen cannot hold: each label finds room on it or is let go, rather than pushed out of sight.
TEST(LabelPlaces, ACrowdTooLargeForTheScreenLetsGoOfThoseWithoutRoom) {
    LabelPlaces places;
    const Rect screen{0, 0, 300, 100};
    const Rect box{110, 35, 80, 30};
    std::vector<LabelWish> wishes;
    for (std::uint64_t serial = 1; serial <= 20; ++serial) wishes.push_back({.serial = serial, .box = box});
    const std::vector<std::optional<Vec2>> shifts = places.Place(wishes, {}, screen);
    EXPECT_EQ(shifts[0], Vec2());
    std::vector<Rect> placed;
    for (std::size_t i = 0; i < shifts.size(); ++i) {
        if (!shifts[i]) continue;
        placed.push_back(Rect::At(box.Min() + *shifts[i], box.Size()));
        EXPECT_FALSE(placed.back().Overlap(screen).Empty()) << i;
    }
    EXPECT_THAT(placed, SizeIs(Lt(wishes.size())));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(placed[i].Overlap(placed[j]).Empty()) << i << " and " << j;
    }
}

// Each has a spot of its own, and they come newest first.
TEST(LabelPlaces, PastAsManyAsCouldBeReadTheOldestOfTheLastRankAreLetGo) {
    LabelPlaces places;
    const std::size_t count = LabelPlaces::kMostLabels + 2;
    std::vector<LabelWish> wishes;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 spot{static_cast<float>(i % 40) * 50, static_cast<float>(i / 40) * 50};
        wishes.push_back({.rank = 1, .serial = count - i, .box = Rect::At(spot, {40, 20})});
    }
    wishes.back().rank = 0;  // the oldest, but of a rank placed before the others
    const std::vector<std::optional<Vec2>> shifts = places.Place(wishes, {}, kWideScreen);
    for (std::size_t i = 0; i < count; ++i) {
        const bool isKept = wishes[i].rank == 0 || wishes[i].serial > 3;
        EXPECT_EQ(shifts[i], isKept ? std::optional(Vec2()) : std::nullopt) << wishes[i].serial;
    }
}

}  // namespace
}  // namespace tl
