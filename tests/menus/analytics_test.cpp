/*
 * Checks which events the game reports, in what order and with which fields, and how they are
 * written to disk. The Reports tests play a match and read the events the test platform collected.
 * The file tests use FileAnalytics on an in-memory data folder and read back its lines, including
 * after many runs, failing writes and a worker that holds its jobs.
 */
#include <gmock/gmock.h>

#include "platform/file_analytics.h"
#include "support/app/test_game.h"

namespace tl {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct Reports : testing::Test, TestGame {
    // Needs at least one event to have been sent. The reference is into the collected events, so
    // use it before further events are added.
    const AnalyticsFields& Last() { return platform.analytics.events.back().fields; }
};

auto Has(std::string key, AnalyticsValue value) {
    return Contains(std::pair(std::move(key), std::move(value)));
}

TEST_F(Reports, EveryOccasionSendsItsEvent) {
    StartMatch();
    layers.manageUI.links.thingTrained(content.thingTypes[kind::Knight], {1200, -300});
    EXPECT_THAT(Last(), testing::AllOf(Has("thingTypeId", kind::Knight), Has("x", 1200.0F), Has("y", -300.0F)));
    general.listener.OnTechResearched(You(), content.techTypes[1]);
    EXPECT_THAT(Last(), Has("techName", content.techTypes[1].name));
    // F5 saves and F7 loads. The loaded match is reported as levelLoaded, without another
    // levelStart.
    Tap(Key::F5);
    Tap(Key::F7);
    Seconds(1);
    general.QuitLevel();
    Click("Restart");
    general.DeclareVictory();
    Click("Restart");
    general.LoseLevel();
    // Quit is asked for before Run, so that Run ends by itself and reports applicationQuit last.
    platform.system.Quit();
    game.Run();

    EXPECT_EQ(platform.analytics.userId, "test-device");
    EXPECT_THAT(
        platform.analytics.Names(),
        ElementsAre("applicationStart", "levelStart", "thingTrained", "techResearched", "levelSaved", "levelLoaded",
                    "levelQuitted", "levelStart", "levelWon", "levelStart", "levelLost", "applicationQuit"));
}

TEST_F(Reports, TheEndOfAMatchIsDescribedInFull) {
    StartMatch({.mapSize = 2, .activePlayers = 2});
    You().resources = {1, 2, 3};
    // 2500 milliseconds are reported as 2.0, whole seconds in a float.
    general.levelDuration = 2500;
    general.LoseLevel();
    const AnalyticsFields expected{{"user id", "test-device"},
                                   {"difficulty", static_cast<float>(general.difficulty)},
                                   {"mapSize", 2},
                                   {"leader", race::King},
                                   {"gameMode", mode::FullConquest},
                                   {"levelDuration", 2.0F},
                                   {"lastAiNumber", 1},
                                   {"lastAiDifficulty", static_cast<float>(general.activeAIStrength)},
                                   {"version", "1.3.3"},
                                   {"endWood", 1},
                                   {"endFood", 2},
                                   {"endGold", 3}};
    // The complete fields are compared, so an added or missing field fails as well as a wrong
    // value.
    EXPECT_EQ(Last(), expected);
}

TEST(EarlyQuit, IsReportedWithoutALeaderOrAMode) {
    GameOnMachine launch({});
    launch.platform.system.Quit();
    launch.game.Run();
    ASSERT_THAT(launch.platform.analytics.Names(), ElementsAre("applicationStart", "applicationQuit"));
    EXPECT_THAT(launch.platform.analytics.events.back().fields, testing::Not(Contains(testing::Key("leader"))));
}

TEST(AnalyticsFile, HoldsALineOfJsonForEachEventAndStaysSmallOverManyRuns) {
    MemoryPlatform machine;
    // Each call is one run of the program: the writer is built, sends its events and is destroyed
    // before the file is read.
    const auto run = [&](int events, const std::string& text) {
        FileAnalytics analytics(machine.dataFolder, machine.clock, machine.log, machine.worker);
        analytics.SetUserId("abc");
        for (int i = 0; i < events; ++i) analytics.CustomEvent("e", {{"z", text}, {"n", 3}, {"f", 2.0F}});
    };
    const auto read = [&](std::string_view file) { return machine.dataFolder.Read(file).value_or(""); };

    run(1, "a\"\n");
    EXPECT_THAT(read(FileAnalytics::kFile),
                testing::EndsWith(R"("user":"abc","event":"e","values":{"z":"a\"\n","n":3,"f":2.0}})"
                                  "\n"));

    // About a million bytes of text in all, written over ten runs. A file that does not exist
    // reads as empty and would fail the ending check, so the older file must have been made as
    // well, and both must end in a whole line.
    for (int i = 0; i < 10; ++i) run(100, std::string(1000, 'x'));
    for (const auto file : {FileAnalytics::kFile, FileAnalytics::kFormerFile}) {
        EXPECT_THAT(read(file), testing::EndsWith("}}\n"));
        EXPECT_LE(read(file).size(), FileAnalytics::kLargestFile);
    }

    machine.dataFolder.failWrites = true;
    // Five events fail to be written, but one warning is expected for them all.
    run(5, "lost");
    EXPECT_EQ(machine.log.warnings.size(), 1U);
}

TEST(AnalyticsFile, ClosingWaitsForTheLastLines) {
    BakedPlatform machine;
    // The worker keeps its jobs back, so the last line reaches the file only if closing the game
    // waits for it. analytics is still alive when the file is read, so its destructor cannot be
    // what wrote the line.
    machine.worker.holdsJobs = true;
    FileAnalytics analytics(machine.dataFolder, machine.clock, machine.log, machine.worker);
    const Platform usual = machine.Bundle();
    Game game({usual.log, usual.clock, usual.dataFolder, usual.assets, usual.input, usual.renderer, usual.fonts,
               usual.audio, usual.video, usual.screen, usual.system, analytics, usual.http, usual.java, usual.adSdk,
               usual.transport, usual.worker});
    machine.system.Quit();
    game.Run();
    EXPECT_THAT(machine.dataFolder.Read(FileAnalytics::kFile).value_or(""),
                testing::HasSubstr(R"("event":"applicationQuit")"));
}

}  // namespace
}  // namespace tl
