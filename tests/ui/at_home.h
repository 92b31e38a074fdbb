#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/widgets.h"
#include "support/app/test_game.h"
#include "ui/selection.h"

namespace tl {

// A running match with nothing on the map, seen from straight above the player's tract.
struct AtHomeTest : testing::Test, TestGame {
    using Things = std::vector<const Thing*>;

    AtHomeTest() {
        StartMatch();
        EmptyTheMap(general);
        stage.cameraMoves.Restore(stage.cameraMoves.Position(), CameraMoves::kDefaultCameraDistance);
        Frames();
    }

    Thing& Yours(int kindId, int dx, int dy = 0) { return Spawn(kindId, slot::You, AtHome(dx, dy)); }
    // Just beside its feet, which even the empty box of a click would hold.
    void ClickOn(const Thing& thing) { ClickAt(PixelOf(thing.currentPos + V2Int{0, 100})); }
    void ClickGround(int dx, int dy = 0) { ClickAt(PixelOf(AtHome(dx, dy))); }
    void BoxTheTract() { Drag(PixelOf(AtHome(-5200, 3000)), PixelOf(AtHome(5200, -3000))); }

    void UnlockEverything() {
        You().thingTypeIsLocked.assign(content.thingTypes.size(), false);
        You().resources = {100'000, 100'000, 100'000};
        Frames();
    }

    const Selection& Local() const { return layers.manageUI.CurrentSelection(); }

    // The selection, once the match's own copy has had time to agree with it.
    Things Selected() {
        Frames(2);
        Things things;
        for (const ThingHandle& thing : Local().Things()) things.push_back(thing.Get());
        EXPECT_EQ(things, Things(You().netSelectedThings.begin(), You().netSelectedThings.end()));
        return things;
    }

    std::vector<Order> OrdersOf(OrderType type) {
        Frames(2);
        std::vector<Order> orders;
        for (const Order& order : general.orders.History()) {
            if (order.orderType == type) orders.push_back(order);
        }
        return orders;
    }

    Widget& Shown(std::string_view name) { return *game.engine.canvas.FindShown(name); }
};

}  // namespace tl
