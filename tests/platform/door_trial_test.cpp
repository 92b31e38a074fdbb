#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "fuzz_door/door_seeds.h"
#include "fuzz_door/door_trial.h"
#include "platform/desktop/folder_files.h"
#include "support/platform/fuzz_corpus.h"

namespace tl {
namespace {

using Reached = DoorTrial::Reached;

struct DoorSeeds : testing::Test {
    DoorSeeds() { WriteSeedsAnewWhenAsked(corpus, MakeDoorSeeds); }

    FolderFiles corpus{TRACTLORDS_DOOR_FUZZER_DIR "/corpus"};
};

// The door's fuzzer starts from crowds that keep its rules and between them reach each of its table's rows, which
// chance alone would take long to find. TRACTLORDS_WRITE_FUZZ_SEEDS=1 writes them anew.
TEST_F(DoorSeeds, KeepTheRulesAndReachEachRowOfTheTable) {
    const std::map<std::string, std::function<bool(const Reached&)>> reaches{
        {"forged-calls-at-a-full-door",
         [](const Reached& r) { return r.gaveWayToACall >= 4000 && r.connectedAtTheEnd == 3; }},
        {"a-crowd-from-one-machine",
         [](const Reached& r) {
             return r.connected == 4 && r.gaveWayForItsMachine == 2 && r.turnedAwayForItsMachine == 17;
         }},
        {"a-joiner-refused-before",
         [](const Reached& r) {
             return r.gaveWayToACall >= 64 && r.gaveWayToTheConnected == 2 && r.turnedAwayCoolingDown == 2 &&
                    r.connectedAtTheEnd == 2;
         }},
        {"the-joiners-own-address-forged",
         [](const Reached& r) {
             return r.gaveWayToACall >= 1000 && r.unansweredBesideTheSeat >= 900 && r.seated == 1 &&
                    r.connectedAtTheEnd == 1;
         }},
        {"a-connected-crowd-from-many-machines",
         [](const Reached& r) {
             return r.notRemembered > 0 && r.turnedAwayCoolingDown == 64 && r.gaveWayToTheConnected > 4096;
         }},
        {"called-again-beside-the-seat",
         [](const Reached& r) { return r.unansweredBesideTheSeat >= 150 && r.refusedBesideTheSeat == 1; }},
        {"the-seat-moved",
         [](const Reached& r) { return r.seated == 3 && r.seatsLetGo == 2 && r.gaveWayToTheConnected > 100; }},
        {"found-otherwise",
         [](const Reached& r) { return r.arrived == 3 && r.connected == 2 && r.connectedAtTheEnd == 1; }},
    };
    DoorTrial trial;
    std::vector<std::string> names;
    for (const auto& [name, bytes] : MakeDoorSeeds()) {
        SCOPED_TRACE(name);
        names.push_back(name);
        EXPECT_EQ(corpus.Read(name), bytes);
        EXPECT_EQ(trial.Run(bytes), std::nullopt);
        ASSERT_TRUE(reaches.contains(name));
        const Reached& r = trial.HowFar();
        EXPECT_TRUE(reaches.at(name)(r)) << "let in " << r.letIn << ", gave way to a call " << r.gaveWayToACall
                                         << ", turned away cooling down " << r.turnedAwayCoolingDown
                                         << ", for its machine " << r.turnedAwayForItsMachine << " and full "
                                         << r.turnedAwayFull << ", unanswered beside the seat "
                                         << r.unansweredBesideTheSeat << " and refused there " << r.refusedBesideTheSeat
                                         << ", connected " << r.connected << ", gave way for its machine "
                                         << r.gaveWayForItsMachine << " and to the connected "
                                         << r.gaveWayToTheConnected << ", not remembered " << r.notRemembered
                                         << ", seated " << r.seated << ", seats let go " << r.seatsLetGo << ", arrived "
                                         << r.arrived << ", connected at the end " << r.connectedAtTheEnd;
    }
    std::vector<std::string> found;
    for (const FileEntry& file : corpus.List("")) found.push_back(file.name);
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(names));
}

}  // namespace
}  // namespace tl
