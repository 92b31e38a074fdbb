/*
 * Holds the stored seed scripts of the lobby's fuzzer to three things: the bytes on disk equal
 * what MakeLobbySeeds yields now, a trial run of them reports nothing, and the run gets as far as
 * the table says for that name. The fixture may rewrite the folder before the test body reads it,
 * so a rewritten corpus is judged in the same run. A new seed therefore needs both a file in the
 * folder and an entry in the table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "fuzz_lobby/lobby_seeds.h"
#include "fuzz_lobby/lobby_trial.h"
#include "platform/desktop/folder_files.h"
#include "support/platform/fuzz_corpus.h"

namespace tl {
namespace {

using Reached = LobbyTrial::Reached;

struct LobbySeeds : testing::Test {
    // The member corpus is declared below but initialised before this body runs, so it can already
    // be written to here.
    LobbySeeds() { WriteSeedsAnewWhenAsked(corpus, MakeLobbySeeds); }

    FolderFiles corpus{TRACTLORDS_LOBBY_FUZZER_DIR "/corpus"};
};

// The lobby's fuzzer starts from scripts that keep its rules and between them reach each stage of the conversation,
// which chance alone would take long to find. TRACTLORDS_WRITE_FUZZ_SEEDS=1 writes them anew.
TEST_F(LobbySeeds, KeepTheRulesAndReachEachStageOfTheConversation) {
    const std::map<std::string, std::function<bool(const Reached&)>> reaches{
        {"meet-and-play", [](const Reached& r) { return r.hostStarted && r.joinerStarted && r.seats == 1; }},
        {"silent-stranger", [](const Reached& r) { return r.sentAwaySilent == 1 && r.joinerStarted; }},
        {"nonsense-stranger", [](const Reached& r) { return r.partedNotUnderstood == 1 && r.seats == 1; }},
        {"two-lawful-strangers", [](const Reached& r) { return r.seats == 1 && r.refused == 2; }},
        {"a-flood-of-lawful-calls", [](const Reached& r) { return r.hostStarted && r.joinerStarted; }},
        {"caller-who-answers-once",
         [](const Reached& r) { return r.sentAwayAfterTheSeat == 1 && r.seats == 2 && r.joinerStarted; }},
        {"silent-host", [](const Reached& r) { return r.joinerLeftForSilence == 1 && r.joinerLeftUnheard == 1; }},
        {"host-who-only-greets",
         [](const Reached& r) { return r.joinerLeftForSilence == 0 && r.joinerLeftUnheard == 1 && !r.joinerStarted; }},
        {"host-held-up", [](const Reached& r) { return r.hostStarted && r.joinerStarted; }},
        {"cut-after-the-seat",
         [](const Reached& r) {
             return r.seats == 1 && r.hostStarted && !r.joinerStarted && r.joinerLeftUnheard == 1;
         }},
        {"settings-changed", [](const Reached& r) { return r.hostStarted && r.joinerStarted; }},
        {"match-ended", [](const Reached& r) { return r.hostStarted && r.seats == 2; }},
    };
    // One trial runs the scripts one after another, so exact counts such as seats == 1 hold only
    // if Run begins its tally afresh.
    LobbyTrial trial;
    std::vector<std::string> names;
    for (const auto& [name, bytes] : MakeLobbySeeds()) {
        SCOPED_TRACE(name);
        names.push_back(name);
        EXPECT_EQ(corpus.Read(name), bytes);
        EXPECT_EQ(trial.Run(bytes), std::nullopt);
        // A seed without an entry ends the test here, since at() below would throw for it.
        ASSERT_TRUE(reaches.contains(name));
        const Reached& reached = trial.HowFar();
        EXPECT_TRUE(reaches.at(name)(reached))
            << "seats " << reached.seats << ", started " << reached.hostStarted << reached.joinerStarted
            << ", sent away silent " << reached.sentAwaySilent << " and after the seat " << reached.sentAwayAfterTheSeat
            << ", parted " << reached.partedNotUnderstood << ", refused " << reached.refused
            << ", joiner left for silence " << reached.joinerLeftForSilence << " and unheard "
            << reached.joinerLeftUnheard;
    }
    // Compared in both directions: a file left over from a renamed seed fails as surely as a
    // missing one.
    std::vector<std::string> found;
    for (const FileEntry& file : corpus.List("")) found.push_back(file.name);
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(names));
}

}  // namespace
}  // namespace tl
