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
    EXPECT_EQ(shiftAt(25, {kTall}), (Vec2{-67, 0}));
    // Stepping right would now be shorter, but it would jump across.
    EXPECT_EQ(shiftAt(35, {kTall}), (Vec2{-77, 0}));
    EXPECT_EQ(shiftAt(35, {}), Vec2());
    EXPECT_EQ(shiftAt(35, {kTall}), (Vec2{67, 0}));
}

// Where one that glides must move, it keeps its side and glides there, a few pixels a frame; it goes back the same way
// once the place that it wished for is free.
TEST(LabelPlaces, ALabelThatGlidesKeepsItsSideAndGlidesWhereItMustGo) {
    LabelPlaces places;
    const auto shiftAt = [&](float left, std::vector<Rect> keptClear) {
        const LabelWish wish{.box = {left, 0, 40, 20}, .glides = true};
        return places.Place(std::span(&wish, 1), keptClear, kWideScreen).front();
    };
    EXPECT_EQ(shiftAt(25, {kTall}), (Vec2{-67, 0}));
    // Stepping right would now be shorter, but it would cross over.
    EXPECT_EQ(shiftAt(35, {kTall}), (Vec2{-71, 0}));
    EXPECT_EQ(shiftAt(35, {kTall}), (Vec2{-75, 0}));
    EXPECT_EQ(shiftAt(35, {kTall}), (Vec2{-77, 0}));
    EXPECT_EQ(shiftAt(35, {kTall}), (Vec2{-77, 0}));
    std::vector<float> way;
    for (int frame = 0; frame < 20; ++frame) way.push_back(shiftAt(35, {})->x);
    EXPECT_THAT(way, ElementsAre(-73, -69, -65, -61, -57, -53, -49, -45, -41, -37, -33, -29, -25, -21, -17, -13, -9, -5,
                                 -1, 0));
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

// One that glides and has gone, however it went, does not come back while it could be taken for another. Any other
// shows again as soon as there is room for it.
TEST(LabelPlaces, ALabelThatGlidesAndHasGoneStaysGoneForAWhile) {
    const Rect box{110, 35, 80, 30};
    const auto crowd = [&](std::size_t count, bool glides = true) {
        std::vector<LabelWish> wishes;
        for (std::uint64_t serial = 1; serial <= count; ++serial) {
            wishes.push_back({.serial = serial, .box = box, .glides = glides});
        }
        return wishes;
    };
    std::vector<LabelWish> pastTheMost;
    for (std::size_t i = 0; i <= LabelPlaces::kMostLabels; ++i) {
        const Vec2 spot{static_cast<float>(i % 40) * 50, static_cast<float>(i / 40) * 50};
        pastTheMost.push_back({.serial = i + 1, .box = Rect::At(spot, {40, 20}), .glides = true});
    }
    std::vector<Rect> around;  // the badges of a crowded spot, come over the label
    for (int row = -2; row <= 2; ++row) {
        for (int column = -2; column <= 2; ++column)
            around.push_back(Rect::At(box.Min() + Vec2{column * 84.0F, row * 34.0F}, box.Size()));
    }
    struct Going {
        const char* how;
        std::vector<LabelWish> wishes;
        Rect screen;
        std::vector<Rect> keptClear;
        std::uint64_t serial;
    };
    const Rect small{0, 0, 300, 100};
    for (const Going& going :
         {Going{"out of sight", crowd(20), small, {}, 20}, Going{"past the most", pastTheMost, kWideScreen, {}, 1},
          Going{"across a crowd", crowd(1), kWideScreen, around, 1},
          Going{"out of sight, not gliding", crowd(20, false), small, {}, 20}}) {
        LabelPlaces places;
        const LabelWish alone = *std::ranges::find(going.wishes, going.serial, &LabelWish::serial);
        std::optional<Vec2> shift = places.Place(going.wishes, {}, going.screen)[going.serial - 1];
        if (!going.keptClear.empty()) {
            ASSERT_TRUE(shift) << going.how;
            shift = places.Place(std::span(&alone, 1), going.keptClear, going.screen).front();
        }
        EXPECT_FALSE(shift) << going.how;
        // Alone on the screen now, with room everywhere.
        int framesShown = 0;
        for (int frame = 1; frame < LabelPlaces::kFramesGone; ++frame) {
            framesShown += places.Place(std::span(&alone, 1), {}, going.screen).front().has_value();
        }
        EXPECT_EQ(framesShown, alone.glides ? 0 : LabelPlaces::kFramesGone - 1) << going.how;
        EXPECT_TRUE(places.Place(std::span(&alone, 1), {}, going.screen).front()) << going.how;
    }
}

}  // namespace
}  // namespace tl
