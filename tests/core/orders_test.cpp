/*
 * Follows player orders from the moment they are queued or received to their effect on the match.
 * Orders made through the AddOrder calls take the local player's path and are refused early if
 * they cannot be queued, while Receive files a ready-made order directly, so that only the checks
 * at execution stand between it and the game. Execution falls on a later step, which is why the
 * tests step, turn or run before they look at things, resources and events. A dropped order has to
 * leave one warning and change nothing.
 */
#include <gmock/gmock.h>

#include <climits>
#include <functional>

#include "core/action_rules.h"
#include "core/developer_aids.h"
#include "support/simulation/test_match.h"
#include "things/object_factory.h"

namespace tl {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

// Joins the GoogleTest fixture with a running match. Both bases have a member called Run, so the
// using declaration is needed to make plain calls reach the one of TestMatch.
class Orders : public testing::Test, public TestMatch {
protected:
    using TestMatch::Run;

    // The round stock makes every price paid in a test easy to read as a difference from 5000.
    Orders() {
        StartEmpty({.activePlayers = 2});
        You().resources = {5000, 5000, 5000};
    }

    // Takes the local player's path and then lets a turn pass, so the action has been executed or
    // dropped on return. Effects that take longer need a Run afterwards.
    void Press(ActionType action, const Thing* thing, int furtherType = 0) {
        general.AddOrderActionButton(action, furtherType, thing, You());
        Turn();
    }

    // As a peer or a replay file would.
    void Receive(Order order, int netId = 1) {
        // The order is due at the very next lockstep, so a single Step executes it. An order from
        // an AddOrder call needs two.
        order.stepId = general.currentLockStepId + 1;
        order.playerNetId = netId;
        general.orders.File(order);
    }

    // Puts the wall on the home tract's right wall point and ties it to that point. A plain Spawn
    // gives no wall point.
    Thing& SpawnWall(int kindId) {
        WallPoint& wallPoint = Home().wallPoints[direction::Right];
        return general.factory.CreateThing(wallPoint.currentPos, content.thingTypes[kindId], Home(), You(),
                                           {&wallPoint});
    }

    // No kind is picked for its own cargo ability here: the Knight's type is changed for the whole
    // match, so Knights of both players become transporters. The selection is set directly,
    // without an order.
    Thing& SpawnLoadedTransport(int slotId) {
        content.thingTypes[kind::Knight].isTransporter = true;
        content.thingTypes[kind::Knight].ownsButtonGroup = button_group::Transporter;
        Thing& transport = Spawn(kind::Knight, slotId, Slot(slotId).startTract->currentPos);
        transport.SetTransportingThing(Spawn(kind::Archer, slotId, transport.currentPos));
        Slot(slotId).netSelectedThings = {&transport};
        return transport;
    }
};

// The first Step must not build yet, as the order is due one lockstep later. Running on afterwards
// shows that the price of 100 and 50 is taken just once.
TEST_F(Orders, ABuyRunsAtTheSecondStepIsPaidAndStaysInTheHistory) {
    content.thingTypes[kind::Storehouse].prices = {100, 0, 50};
    general.AddOrderBuy(AtHome(), content.thingTypes[kind::Storehouse], Home(), nullptr, You());
    Step();
    EXPECT_EQ(You().thingsOfType[kind::Storehouse], 0);
    Step();
    EXPECT_EQ(You().thingsOfType[kind::Storehouse], 1);

    Run(100);
    EXPECT_THAT(You().resources, ElementsAre(4900, 5000, 4950));
    ASSERT_EQ(general.orders.History().size(), 1u);
    // 99 stands for no wall point, because the buy was given a null one.
    EXPECT_EQ(general.orders.History()[0].b, 99);
}

TEST_F(Orders, ASelectionReplacesOrAddsAndTakesOnlyThePlayersLivingThings) {
    Thing& first = Spawn(kind::Guard, slot::You, AtHome());
    Thing& dead = Spawn(kind::Guard, slot::You, AtHome(1000));
    Thing& foreign = Spawn(kind::Tree, slot::Invaders, Slot(slot::Invaders).startTract->currentPos);
    Thing& second = Spawn(kind::Guard, slot::You, AtHome(2000));
    dead.DestroyDetailed({});
    // Queuing replaces the dead thing's id with -1 but lets the foreign one through. The player's
    // ownership is checked when the order runs, where both drop out.
    Select({&first, &dead, &foreign});
    EXPECT_THAT(general.orders.myListOfOrders[0].ids, Optional(ElementsAre(first.permaId, -1, foreign.permaId)));

    // The last argument adds to the selection. Without it, as in the Select below, the new list
    // replaces the old one.
    general.AddOrderSelect({&second.handle, 1}, You(), true);
    Turn();
    EXPECT_THAT(You().netSelectedThings, ElementsAre(&first, &second));
    Select({&second});
    Turn();
    EXPECT_THAT(You().netSelectedThings, ElementsAre(&second));
}

// A thing may be listed twice, but never more often than one order can name things.
TEST_F(Orders, ASelectionThatNamesOneThingOverAndOverStopsAtWhatOneOrderCarries) {
    const Thing& worker = Spawn(kind::Worker, slot::You, AtHome());
    const auto select = [&](bool add, std::size_t copies) {
        return Order{.orderType = OrderType::Select, .i1 = add, .ids = std::vector(copies, worker.permaId)};
    };
    // Exactly the limit is still accepted in full and without a warning.
    Receive(select(false, Order::kMostIds));
    Step();
    EXPECT_EQ(You().netSelectedThings.size(), Order::kMostIds);
    EXPECT_THAT(log.warnings, testing::IsEmpty());

    // The selection is already full, so all three added ids are dropped and the size stays at the
    // limit.
    Receive(select(true, 3));
    Step();
    EXPECT_EQ(You().netSelectedThings.size(), Order::kMostIds);
    // Without the ids, which would make a line of pages.
    EXPECT_THAT(log.warnings, ElementsAre(AllOf(HasSubstr("Dropping 3 ids"), testing::SizeIs(testing::Lt(200)))));

    log.Clear();
    // A replacing order starts from an empty selection, so the limit reached before does not count
    // against it, and naming the worker twice keeps it twice.
    Receive(select(false, 2));
    Step();
    EXPECT_THAT(You().netSelectedThings, ElementsAre(&worker, &worker));
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(Orders, ATractsFightersReplaceTheSelection) {
    Thing& guard = Spawn(kind::Guard, slot::You, AtHome());
    // The worker is selected first to show that the fighters replace the selection, and it is not
    // picked up again because it does not count as a fighter.
    You().netSelectedThings = {&Spawn(kind::Worker, slot::You, AtHome(1000))};
    SelectFightersInTract(general, You(), Home());
    Turn();
    EXPECT_THAT(You().netSelectedThings, ElementsAre(&guard));
}

TEST_F(Orders, OneTurnsOrdersRunSlotBySlot) {
    Slot(slot::Invaders).isHumanPlayer = true;
    Slot(slot::Invaders).resources = {5000, 5000, 5000};
    // Each side needs a storehouse, or its research would be dropped as not offered.
    for (const int slotId : {slot::You, slot::Invaders}) {
        Spawn(kind::Storehouse, slotId, Slot(slotId).startTract->currentPos);
    }
    const auto research = [](int techId) {
        return Order{.orderType = OrderType::ActionButton, .i1 = -1, .i2 = techId, .b = 7};
    };
    // The Invaders' order is filed first but must run last. Within a slot the filing order holds,
    // so RangedDam1 comes before MeleeDam1. Peers that receive the same orders in a different
    // sequence between players thus still execute them alike.
    Receive(research(tech::MeleeArmor1), 2);
    Receive(research(tech::RangedDam1), 1);
    Receive(research(tech::MeleeDam1), 1);
    Step();
    EXPECT_THAT(events.researched, ElementsAre(tech::RangedDam1, tech::MeleeDam1, tech::MeleeArmor1));
}

TEST_F(Orders, NoneIsQueuedForAComputerAMissingThingOrAReplay) {
    EXPECT_FALSE(general.AddOrderMoveAllSelected(AtHome(), Slot(slot::Invaders), false));
    EXPECT_FALSE(general.AddOrderActionButton(ActionType::Repair, 0, nullptr, You()));
    general.isWatchingReplay = true;
    EXPECT_FALSE(general.AddOrderMoveAllSelected(AtHome(), You(), false));

    EXPECT_TRUE(general.orders.myListOfOrders.empty());
    // Three refusals but two warnings: an order given while watching a replay is refused silently.
    EXPECT_THAT(log.warnings, ElementsAre("Trying to add move order for non-human player",
                                          "add order action button: owning thing null"));
}

TEST_F(Orders, OneThatMakesNoSenseIsDroppedWithAWarning) {
    // Builds a wall on the upper wall point first, so that a later order can find it taken.
    WallPoint& taken = Home().wallPoints[direction::Up];
    general.AddOrderBuy(taken.currentPos, content.thingTypes[kind::WoodWall], Home(), &taken, You());
    Turn();
    ASSERT_TRUE(taken.thing);
    You().netSelectedThings = {&Spawn(kind::Guard, slot::You, AtHome())};

    // Leaves orderType at its default, which is a buy.
    const auto buy = [](int kindId, int tractId, std::uint8_t wallPoint, V2Int at) {
        return Order{.i1 = kindId, .i2 = tractId, .b = wallPoint, .xTimesK = at.x, .yTimesK = at.y};
    };
    const int home = Home().id;
    // A neighbouring tract that exists but does not belong to the player, which separates a wrong
    // owner from a wrong id.
    const Tract& wild = *Home().connectedTracts.front();
    // A blank entry has a valid index in thingTypes, so a range check alone would let it through.
    const int blank = std::ranges::find_if(content.thingTypes, &ThingType::IsBlank)->id;
    // Each order breaks one rule and is otherwise plausible, so the objection shows which check
    // caught it. The extreme values matter as well: with INT_MAX and INT_MIN a distance worked out
    // in plain int could overflow before it is compared.
    const std::pair<Order, const char*> cases[] = {
        {buy(-1, home, 99, AtHome()), "no such kind"},
        {buy(205, home, 99, AtHome()), "no such kind"},
        {buy(blank, home, 99, AtHome()), "no such kind"},
        {buy(kind::Guard, -1, 99, AtHome()), "no such tract"},
        {buy(kind::Guard, 9, 99, AtHome()), "no such tract"},
        {buy(kind::WoodWall, home, 4, AtHome()), "no such wall point"},
        {buy(kind::WoodWall, home, 99, AtHome()), "needs a wall point"},
        {buy(kind::Guard, home, direction::Down, Home().wallPoints[direction::Down].currentPos), "only a wall"},
        {buy(kind::Guard, home, 99, wild.currentPos), "outside the tract"},
        {buy(kind::Guard, home, 99, {INT_MAX, INT_MIN}), "outside the tract"},
        {buy(kind::Guard, wild.id, 99, wild.currentPos), "not the player's"},
        {buy(kind::WoodWall, home, direction::Up, taken.currentPos), "taken"},
        {{.orderType = OrderType::MoveAllSelected, .xTimesK = INT_MAX}, "off the map"},
        {{.orderType = OrderType::RightClickAThing, .i2 = 6}, "no such player"},
        {{.orderType = OrderType::ActionButton, .i2 = 24, .b = 7}, "no such technology"},
        {{.orderType = static_cast<OrderType>(200)}, "no such order type"},
    };
    const ResourceAmounts stock = You().resources;
    for (const auto& [order, objection] : cases) {
        log.Clear();
        Receive(order);
        Step();
        // Exactly one warning is expected, so an order must be dropped at the first objection.
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr(objection))) << order.ToStringCustom();
    }
    EXPECT_EQ(You().resources, stock);
    // Just the wall and the guard from the preparation.
    EXPECT_EQ(You().things.size(), 2u);
}

// The card offers repair, upgrade and deconstruction for walls, deconstruction for camps and the like, research on the
// storehouse's page, and nothing for a thing that opens no page.
TEST_F(Orders, AnActionThatTheCardDoesNotOfferIsDroppedAndChangesNothing) {
    const Thing& storehouse = Spawn(kind::Storehouse, slot::You, AtHome(2000));
    const Thing& archer = Spawn(kind::Archer, slot::You, AtHome(1000));
    const Thing& worker = Spawn(kind::Worker, slot::You, AtHome(-1000));
    Thing& wall = SpawnWall(kind::WoodWall);
    Thing& damagedStorehouse = Spawn(kind::Storehouse, slot::You, AtHome(-2000));
    // Damaged, so that its repair is refused because the card has no such button for a storehouse
    // and not because nothing is missing.
    damagedStorehouse.hp /= 2;
    const Thing& theirWall = Spawn(kind::WoodWall, slot::Invaders, Slot(slot::Invaders).startTract->currentPos);
    // Lets the Invaders send an order of their own in the last case.
    Slot(slot::Invaders).isHumanPlayer = true;
    // The level after the first is locked from the start, so the storehouse's page does not offer
    // it yet.
    const int lockedTech = tech::MeleeDam1 + 1;
    ASSERT_TRUE(You().techTypeIsLocked[lockedTech]);

    const auto action = [](ActionType type, const Thing* owner, int furtherType = 0) {
        return Order{.orderType = OrderType::ActionButton,
                     .i1 = owner ? owner->permaId : Order::kNoThing,
                     .i2 = furtherType,
                     .b = static_cast<std::uint8_t>(type)};
    };
    struct Case {
        Order order;
        const char* objection;
        // The sender is the local player unless a case names another.
        int netId = 1;
    };
    // The objection tells two refusals apart. Repair belongs to a wall's card but is not enabled
    // while the wall is undamaged, whereas the other actions are not on the owner's card at all. A
    // null owner stands for an order without a thing.
    const Case cases[] = {
        {action(ActionType::Deconstruct, &storehouse), "offers no such action"},
        {action(ActionType::Deconstruct, &archer), "offers no such action"},
        {action(ActionType::Deconstruct, &worker), "offers no such action"},
        {action(ActionType::Deconstruct, nullptr), "offers no such action"},
        {action(ActionType::Deconstruct, &theirWall), "offers no such action"},
        {action(ActionType::Upgrade, &archer), "offers no such action"},
        {action(ActionType::Upgrade, &storehouse), "offers no such action"},
        {action(ActionType::Repair, &damagedStorehouse), "offers no such action"},
        {action(ActionType::Repair, &wall), "not enabled"},
        {action(ActionType::Unload, &storehouse), "offers no such action"},
        {action(ActionType::SelectCargo, &wall), "offers no such action"},
        {action(ActionType::DropExtraLives, &wall), "offers no such action"},
        {action(ActionType::Back, &wall), "offers no such action"},
        {action(ActionType::MoreBuildOptions, nullptr), "offers no such action"},
        {action(ActionType::Research, &wall, tech::MeleeDam1), "offers no such action"},
        {action(ActionType::Research, &storehouse, lockedTech), "offers no such action"},
        // A player who never had a storehouse has no page of further options to research on.
        {action(ActionType::Research, nullptr, tech::MeleeDam1), "offers no such action", 2},
    };
    const ResourceAmounts stock = You().resources;
    const std::size_t things = You().things.size();
    for (const auto& [order, objection, netId] : cases) {
        log.Clear();
        Receive(order, netId);
        Step();
        EXPECT_THAT(log.warnings, ElementsAre(AllOf(HasSubstr("Dropping an order"), HasSubstr(objection))))
            << order.ToStringCustom();
    }
    // Time passes before the counting, so that an action that was wrongly accepted and takes
    // effect late would still be noticed.
    Run(100);
    EXPECT_EQ(You().resources, stock);
    EXPECT_EQ(You().things.size(), things);
    EXPECT_EQ(Slot(slot::Invaders).things.size(), 1u);
    EXPECT_EQ(You().thingsOfType[kind::Archer], 1);
    EXPECT_EQ(damagedStorehouse.hp, damagedStorehouse.hpMax / 2);
    EXPECT_THAT(events.researched, testing::IsEmpty());
}

TEST_F(Orders, EachActionThatTheCardOffersStillActs) {
    Thing& storehouse = Spawn(kind::Storehouse, slot::You, AtHome(2000));
    Thing& wall = SpawnWall(kind::WoodWall);
    Thing& camp = Spawn(kind::Camp, slot::You, AtHome(1000));
    Thing& lifeControl = Spawn(kind::LifeControl, slot::You, AtHome(-1000));
    struct Case {
        ActionType action;
        Thing* owner;
        int furtherType;
        // Asked before and after the order, so each case proves that the change came from its own
        // action.
        std::function<bool()> hasActed;
    };
    const auto isGone = [this](int kindId) { return [this, kindId] { return You().thingsOfType[kindId] == 0; }; };
    const auto hasResearched = [this](int techId) {
        return [this, techId] { return You().techTypeIsResearched[techId]; };
    };
    // The cases share one match and build on each other. The repair has to come before the
    // upgrade, because the upgrade puts a StoneWall in the place of this wall. Research without an
    // owner works here because the player has a storehouse.
    const Case cases[] = {
        {ActionType::Research, &storehouse, tech::MeleeDam1, hasResearched(tech::MeleeDam1)},
        {ActionType::Research, nullptr, tech::RangedDam1, hasResearched(tech::RangedDam1)},
        {ActionType::Repair, &wall, 0, [&wall] { return wall.hp == wall.hpMax; }},
        {ActionType::Upgrade, &wall, 0, [this] { return You().thingsOfType[kind::StoneWall] == 1; }},
        {ActionType::Deconstruct, &camp, 0, isGone(kind::Camp)},
        {ActionType::Deconstruct, &lifeControl, 0, isGone(kind::LifeControl)},
    };
    // An undamaged wall has its repair disabled, so the repair case needs missing health.
    wall.hp /= 2;
    for (const Case& legal : cases) {
        log.Clear();
        EXPECT_FALSE(legal.hasActed());
        Press(legal.action, legal.owner, legal.furtherType);
        Run(100);
        EXPECT_TRUE(legal.hasActed()) << static_cast<int>(legal.action);
        EXPECT_THAT(log.warnings, testing::IsEmpty());
    }
}

TEST_F(Orders, DeconstructionRefundsThirtyPercentInTensButNothingForADamagedThing) {
    content.thingTypes[kind::Camp].prices = {100, 0, 250};
    Thing& damaged = Spawn(kind::Camp, slot::You, AtHome(2000));
    // A single missing hit point is enough to lose the whole refund.
    damaged.hp -= 1;
    Press(ActionType::Deconstruct, &damaged);
    EXPECT_THAT(You().resources, ElementsAre(5000, 5000, 5000));

    Press(ActionType::Deconstruct, &Spawn(kind::Camp, slot::You, AtHome()));
    // 30 percent of 100 is 30. 30 percent of 250 is 75, which is cut down to 70, as refunds come
    // in whole tens.
    EXPECT_THAT(You().resources, ElementsAre(5030, 5000, 5070));
    EXPECT_EQ(You().thingsOfType[kind::Camp], 0);
}

TEST_F(Orders, ARepairCostsHalfThePriceOfWhatIsMissingRoundedUp) {
    content.thingTypes[kind::WoodWall].prices = {100, 50, 0};
    Thing& wall = SpawnWall(kind::WoodWall);
    EXPECT_FALSE(CanRepair(&wall));
    // Round numbers for the sum: 70000 of 100000 are missing, so 70 percent of half the price is
    // due. That is 35 for the price of 100, and 17.5, rounded up to 18, for the price of 50.
    wall.hpMax = 100000;
    wall.hp = 30000;

    // One short of the 18 needed in the second resource, so the whole repair is refused and the
    // health stays as it was.
    You().resources = {35, 17, 0};
    Press(ActionType::Repair, &wall);
    EXPECT_EQ(wall.hp, 30000);

    You().resources = {35, 18, 0};
    Press(ActionType::Repair, &wall);
    EXPECT_EQ(wall.hp, 100000);
    EXPECT_THAT(You().resources, ElementsAre(0, 0, 0));
}

TEST_F(Orders, AnUpgradeOrderedTwiceIsPaidOnce) {
    const Thing& wall = SpawnWall(kind::WoodWall);
    // Queued without a turn in between, so both orders are waiting before either has run.
    general.AddOrderActionButton(ActionType::Upgrade, 0, &wall, You());
    Press(ActionType::Upgrade, &wall);
    Run(100);
    EXPECT_EQ(You().thingsOfType[kind::StoneWall], 1);
    // One upgrade takes 2000 of the 5000 wood. Paying twice would leave 1000.
    EXPECT_EQ(You().resources[resource::Wood], 3000);
    // A FineWall has no further upgrade, even for a player who can pay.
    EXPECT_FALSE(CanUpgrade(&Spawn(kind::FineWall, slot::You, AtHome(3000)), You()));
}

TEST_F(Orders, ResearchIsDiscountedByTheLeaderAppliesOnceAndOpensTheNextLevel) {
    content.races[race::King].techPriceFactor = 700;
    content.techTypes[tech::MeleeDam1].prices = {150, 1, 0};
    // Spawned before the research, to show that the bonus also reaches things that already exist.
    const Thing& knight = Spawn(kind::Knight, slot::You, AtHome());
    Spawn(kind::Storehouse, slot::You, AtHome(2000));
    const int damageBefore = knight.damage;
    const int nextLevel = tech::MeleeDam1 + 1;

    // Asked for while still locked, so this one must have no effect and cost nothing. Of the two
    // orders that follow, the second finds the technology already researched.
    Press(ActionType::Research, nullptr, nextLevel);
    Press(ActionType::Research, nullptr, tech::MeleeDam1);
    Press(ActionType::Research, nullptr, tech::MeleeDam1);
    EXPECT_THAT(events.researched, ElementsAre(tech::MeleeDam1));
    // A factor of 700 takes the price of 150 down to 105, leaving 4895. The price of 1 becomes 0.7
    // and is cut to 0, so the second resource stays at 5000.
    EXPECT_THAT(You().resources, ElementsAre(4895, 5000, 5000));
    EXPECT_GT(knight.damage, damageBefore);
    EXPECT_FALSE(You().techTypeIsLocked[nextLevel]);
    // Research opens one level at a time.
    EXPECT_TRUE(You().techTypeIsLocked[nextLevel + 1]);
}

TEST_F(Orders, CargoIsSelectedOnlyOnTheOrderingPlayersSideAndCanBeSetDown) {
    Slot(slot::Invaders).isHumanPlayer = true;
    const Thing& theirs = SpawnLoadedTransport(slot::Invaders);
    // Only filed here. It runs during the turn that the Press below lets pass.
    Receive({.orderType = OrderType::ActionButton, .i1 = theirs.permaId, .b = 2}, 2);

    const Thing& ours = SpawnLoadedTransport(slot::You);
    Press(ActionType::SelectCargo, &ours);
    // Just the local player's cargo is reported, although the order for the other transport has
    // run too: a selection made by another player must not change what is selected on this side.
    EXPECT_THAT(events.selectedCargo, ElementsAre(ours.transportingThing->permaId));

    Press(ActionType::Unload, &ours);
    EXPECT_FALSE(ours.transportingThing);
    // Unloading one transport leaves the other one's cargo aboard.
    EXPECT_TRUE(theirs.transportingThing);
}

TEST(Order, ReadsAsOneLogLine) {
    // Filled by position, so this line depends on the order of the fields in Order. The step of
    // receipt is not given and prints as -1, and the ids follow it with their index, including the
    // -1 of a thing that is gone.
    const Order order{3, 1, OrderType::Select, 1, 2, 99, -5, 6, std::vector{7, -1}};
    EXPECT_EQ(order.ToStringCustom(),
              "O: lstep 3 plrNet: 1 i1: 1; i2: 2; b: 99; xTimesK: -5; yTimesK: 6 received gstep: -1Id 0: 7Id 1: -1");
}

}  // namespace
}  // namespace tl
