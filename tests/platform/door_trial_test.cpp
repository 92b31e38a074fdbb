/*
 * Runs one DoorTrial over each seed that MakeDoorSeeds returns and checks it from three sides: the
 * corpus folder holds the same bytes under the same name, the run finds nothing to report, and the
 * counters left in Reached show how far the crowd got. The seed's name ties these together, being
 * both its file name and its key in the table of predicates. The fixture may rewrite the corpus
 * before the test body reads it, and a last look at the folder catches files that no seed accounts
 * for.
 */
#include <fmt/core.h>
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
    // The corpus is a member, so it is already constructed when this body runs, and the test body
    // reads the folder only after that.
    DoorSeeds() { WriteSeedsAnewWhenAsked(corpus, MakeDoorSeeds); }

    FolderFiles corpus{TRACTLORDS_DOOR_FUZZER_DIR "/corpus"};
};

// Spells the counters out for the failure message, since a failed predicate by itself says no more
// than false. The arguments go in by position, so a counter added to the text has to be added at
// the same place in the list.
std::string Describe(const Reached& r) {
    return fmt::format(
        "dropped {} ({} proven), proved {}, proofs out of time {}, turned away cooling down {}, for its machine {} ({} "
        "with handshakes), let in {}, refused beside the seat {}, turned away full {}, connected {}, gave way as a "
        "handshake ended {} and as the seat was let go {}, not remembered {}, seated {} ({} in its handshake, {} "
        "nobody), seats let go {}, arrived {}, connected at the end {}",
        r.dropped, r.droppedProven, r.proved, r.proofsOutOfTime, r.turnedAwayCoolingDown, r.turnedAwayForItsMachine,
        r.turnedAwayForItsHandshakes, r.letIn, r.refusedBesideTheSeat, r.turnedAwayFull, r.connected,
        r.gaveWayAsAHandshakeEnded, r.gaveWayAsTheSeatWasLetGo, r.notRemembered, r.seated, r.seatedInItsHandshake,
        r.seatedNobody, r.seatsLetGo, r.arrived, r.connectedAtTheEnd);
}

// The door's fuzzer starts from crowds that keep its rules and between them reach each of its table's rows, which
// chance alone would take long to find. TRACTLORDS_WRITE_FUZZ_SEEDS=1 writes them anew.
TEST_F(DoorSeeds, KeepTheRulesAndReachEachRowOfTheTable) {
    // An exact count fails as soon as a change to the door or to a seed makes a row be reached
    // more or less often, while a bound such as proved > 6000 leaves the crowd some room.
    const std::map<std::string, std::function<bool(const Reached&)>> reaches{
        {"unproven-calls-from-thousands",
         [](const Reached& r) { return r.proved > 6000 && r.letIn == 3 && r.connectedAtTheEnd == 3; }},
        {"a-crowd-from-one-machine",
         [](const Reached& r) {
             return r.turnedAwayForItsHandshakes == 2 && r.turnedAwayForItsMachine == 19 && r.connected == 4 &&
                    r.letIn == 5;
         }},
        {"the-holders-own-addresses-forged",
         [](const Reached& r) {
             return r.dropped > 2000 && r.droppedProven == 1 && r.letIn == 17 && r.connectedAtTheEnd == 8;
         }},
        {"a-connected-crowd-from-many-machines",
         [](const Reached& r) {
             return r.notRemembered > 0 && r.turnedAwayCoolingDown == 64 && r.gaveWayAsAHandshakeEnded > 4096;
         }},
        {"a-full-door",
         [](const Reached& r) { return r.refusedBesideTheSeat == 2 && r.turnedAwayFull == 1 && r.letIn == 17; }},
        {"the-seat-moved",
         [](const Reached& r) {
             return r.seated == 4 && r.seatedInItsHandshake == 1 && r.seatedNobody == 1 && r.seatsLetGo == 4 &&
                    r.gaveWayAsTheSeatWasLetGo == 3 && r.gaveWayAsAHandshakeEnded > 100;
         }},
        {"found-otherwise",
         [](const Reached& r) { return r.arrived == 5 && r.dropped == 2 && r.connectedAtTheEnd == 4; }},
        {"proofs-out-of-their-time",
         [](const Reached& r) { return r.proofsOutOfTime == 1 && r.proved == 6 && r.letIn == 2; }},
    };
    // One trial serves the seeds in turn, and the exact counts expect HowFar to speak of the
    // latest Run and not of a sum over them.
    DoorTrial trial;
    std::vector<std::string> names;
    for (const auto& [name, bytes] : MakeDoorSeeds()) {
        SCOPED_TRACE(name);
        names.push_back(name);
        EXPECT_EQ(corpus.Read(name), bytes);
        EXPECT_EQ(trial.Run(bytes), std::nullopt);
        // A seed without an entry in the table ends the test here with its name, where at() below
        // would throw.
        ASSERT_TRUE(reaches.contains(name));
        EXPECT_TRUE(reaches.at(name)(trial.HowFar())) << Describe(trial.HowFar());
    }
    std::vector<std::string> found;
    // The loop has shown that each seed has its file; this shows the reverse, so a file left
    // behind by a renamed seed fails too. The order of the listing does not matter.
    for (const FileEntry& file : corpus.List("")) found.push_back(file.name);
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(names));
}

}  // namespace
}  // namespace tl
