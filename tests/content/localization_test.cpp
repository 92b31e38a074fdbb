/*
 * Follows translations from the bytes of a sheet to the texts in the catalogues. The Sheets tests
 * cover the splitting and writing of lines. The Localization tests put sheets into the fixture's
 * assets, switch to them through the LocalizationManager, and read back single phrases, catalogue
 * records and sentences composed from them. Each switch starts again from the English phrases, and
 * a sheet that cannot be used leaves those in place. The order of steps matters: a sheet has to be
 * in the assets before the switch that reads it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/csv_manager.h"
#include "content/thing_ids.h"
#include "support/content/test_content.h"

namespace tl {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Sheets, LinesEndInAnyOfThreeWays) {
    // The byte order mark is dropped, \r\n counts as one ending, and an empty line in the middle
    // is kept. The final \n does not start another line.
    EXPECT_THAT(csv::ReadLines("\xEF\xBB\xBFone\r\ntwo\rthree\n\nfour\n"),
                ElementsAre("one", "two", "three", "", "four"));
}

TEST(Sheets, AQuotedFieldTakesInThoseAfterIt) {
    // A field with an opening quote takes in what follows up to the closing one, yet the fields it
    // took in also stay in the list. The number of fields thus remains the number of commas plus
    // one: "10","text" gives "10,text" and then "text". In an exported line this leaves the key at
    // index 1 and the text at index 3.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {""}},
        {"a,,b", {"a", "", "b"}},
        {R"(",key","10","text")", {"", "key", "10,text", "text"}},
        {R"(,key,,"one, two, three")", {"", "key", "", "one, two, three", " two", " three"}},
        {R"(,"key",5,text)", {"", "key,5,text", "5", "text"}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(csv::SplitLine(line), fields) << line;
}

TEST(Sheets, LimitsAreRoundedUpAndCountCharactersNotBytes) {
    EXPECT_EQ(csv::CeilTo2(4), 4);
    // Rounds up to the next even number: 4.5 becomes 6, while 4 is even already and stays.
    EXPECT_EQ(csv::CeilTo2(4.5F), 6);
    EXPECT_THAT(csv::ExportLine("key", {}, "Hi"), HasSubstr(R"("10")"));
    // These 11 characters take 33 bytes in UTF-8, so a limit taken from bytes could not be 15.
    EXPECT_THAT(csv::ExportLine("key", {}, "一二三四五六七八九十一"), HasSubstr(R"("15")"));
    EXPECT_THAT(csv::ExportLine("key", {}, "Fifteen letters"), HasSubstr(R"("15")"));
}

struct Localization : testing::Test, TestContent {
    // Runs after TestContent has built the content, so the sheets are there for later switches
    // while the catalogues begin without them.
    Localization() {
        assets.Put("Localization/English.csv", "Language name: English\n");
        assets.Put("Localization/Simplified Chinese.csv", "Language name: 简体中文\n,other_score,,得分\n");
    }

    // Overwrites the same file each time, so a second call replaces the first sheet and reads it
    // afresh.
    void SwitchToSheet(const std::string& lines) {
        assets.Put("Localization/Pirate.csv", "Language name: Pirate\n" + lines);
        phrases.SwitchToLocalization("Pirate.csv");
    }

    LocalizationManager& phrases = content.localizationManager;
};

TEST_F(Localization, ASheetReplacesOnlyKnownPhrasesAndItsLastLineWins) {
    // The text belongs in the fourth field. The line for other_menu has it in the third, so that
    // phrase keeps its English; parrot is no known key and is not added.
    SwitchToSheet(",other_score,,Loot\n,other_score,,Booty\n,other_menu,Charts\n,parrot,,Polly\n");
    EXPECT_EQ(phrases.Text("other_score"), "Booty");
    EXPECT_EQ(phrases.Text("other_menu"), "Menu");
    EXPECT_FALSE(phrases.Has("parrot"));
}

TEST_F(Localization, ATranslationReachesTheCataloguesAndWhatIsComposedFromThem) {
    SwitchToSheet(
        ",things_worker_name,,Deckhand\n,terrains_water1_name,,Lagoon\n,resources_food_name,,Grog\n"
        ",technologies_masonry_name,,Planking\n,leaders_farmer_name,,Purser\n,difficulty_levels_3_name,,Stormy\n"
        ",tutorial_tips_4,,Fish return.\n,stats_health,,Hull\n");
    EXPECT_EQ(content.terrainTypes[terrain::FishyLake].name, "Lagoon");
    EXPECT_EQ(content.techTypes[tech::Masonry].name, "Planking");
    EXPECT_EQ(content.tutorialTips[4].text, "Fish return.");
    EXPECT_THAT(content.thingTypes[kind::Worker].toolTip, HasSubstr("Hull: "));
    // Neither name stands in this leader's own record: the sentence is composed from the resource
    // and the worker, so composing must come after the names are translated.
    EXPECT_THAT(content.races[race::Farmer].perkDescription, HasSubstr("+400 Grog  4 Deckhand"));
    EXPECT_THAT(content.races[race::Mona].unLockDescription, HasSubstr("Purser"));
    EXPECT_THAT(content.difficultyLevels[difficulty_level::Nightmare].unlockDescription, HasSubstr("Stormy"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Localization, EachSheetIsLaidOverTheEnglishAndNotOverTheLast) {
    phrases.SwitchToLocalization("English.csv");
    // Has to be a copy, since the switches below rewrite the description.
    const std::string hunt = content.monsterHuntTypes[1].description;
    EXPECT_THAT(hunt, EndsWith("sanity.\n<color=#F6EF0DFF>" + phrases.Text("map_sizes_2_description") + "</color>"));

    SwitchToSheet(",things_worker_name,,Deckhand\n,map_sizes_2_description,,A fair sea.\n");
    // The description takes in the phrase of a map size, so a sheet that translates only that
    // phrase changes the hunt as well.
    EXPECT_THAT(content.monsterHuntTypes[1].description, EndsWith(">A fair sea.</color>"));

    phrases.SwitchToLocalization("English.csv");
    // The English sheet holds no line for the worker, so the name can come back only if the switch
    // first drops what the last sheet laid over it.
    EXPECT_EQ(content.thingTypes[kind::Worker].name, "Worker");
    EXPECT_EQ(content.monsterHuntTypes[1].description, hunt);
}

TEST_F(Localization, AnUnknownNameGivesTheDefaultSheet) {
    // Lies outside the Localization folder, where "../secret.csv" would lead. That name has to
    // give the default sheet like other unknown names, and "Leaked" must not appear.
    assets.Put("secret.csv", ",other_score,,Leaked\n");
    for (const char* name : {"Simplified Chinese", "Klingon.csv", "../secret.csv", ""}) {
        // Goes back to English in each round; otherwise the Chinese text left from the round
        // before would make the check pass by itself.
        phrases.SwitchToLocalization("English");
        ASSERT_EQ(phrases.Text("other_score"), "Score");
        phrases.SwitchToLocalization(name);
        EXPECT_EQ(phrases.Text("other_score"), "得分") << name;
        EXPECT_EQ(phrases.CurrentLocalization()->fname, "Simplified Chinese.csv");
    }
}

TEST_F(Localization, OnlyAKnownLanguageCodeSwitches) {
    phrases.SwitchToLanguageBasedOnPlatformLanguage("english");
    // An unknown code changes nothing: the language and the default both stay at the English set
    // just before.
    phrases.SwitchToLanguageBasedOnPlatformLanguage("klingon");
    EXPECT_EQ(phrases.CurrentLocalization(), (LocalizationOption{"English", "English.csv"}));
    EXPECT_EQ(phrases.defaultLanguageName, "English");
}

TEST_F(Localization, EverySheetIsOfferedHoweverShortItsFirstLine) {
    // A sheet whose first line lacks "Language name:" is offered under its file name without the
    // extension.
    assets.Put("Localization/Empty.csv", "");
    assets.Put("Localization/Short.csv", "十五个字节而已\n,other_score,,Points\n");
    // Has the right first line but not the extension, so it is not offered.
    assets.Put("Localization/notes.txt", "Language name: None");
    // The order is that of the file names, which is why the Chinese sheet comes last whatever its
    // shown name.
    const std::vector<LocalizationOption> expected{{"Empty", "Empty.csv"},
                                                   {"English", "English.csv"},
                                                   {"Short", "Short.csv"},
                                                   {"简体中文", "Simplified Chinese.csv"}};
    EXPECT_EQ(phrases.FindLocalizationOptions(), expected);
}

TEST_F(Localization, NeitherAnUnlistableFolderNorAMissingSheetStopsTheGame) {
    // Only the listing fails here. A sheet named directly can still be read, so the switch below
    // succeeds.
    assets.failLists = true;
    EXPECT_THAT(phrases.FindLocalizationOptions(), IsEmpty());
    phrases.SwitchToLocalization("Simplified Chinese");
    EXPECT_EQ(phrases.Text("other_score"), "得分");

    ASSERT_TRUE(assets.Delete("Localization/Simplified Chinese.csv"));
    phrases.SwitchToLocalization("Simplified Chinese");
    // Falls back to English, and does not keep the Chinese text that the earlier switch had
    // loaded.
    EXPECT_EQ(phrases.Text("other_score"), "Score");
}

// A sheet that translates nothing leaves every text in English, as one that cannot be read does, and is told of as
// one: by its file and why. The sheet of the language that the phrases are written in names only that language.
TEST_F(Localization, ASheetThatNamesNoPhraseIsToldOfAsOneThatCannotBeRead) {
    // Keeps the length of the good sheet, which the loop below overwrites, for a sheet of equal
    // size made of zero bytes.
    const std::string chinese = *assets.Read("Localization/Simplified Chinese.csv");
    const std::pair<std::string, std::string_view> sheets[] = {
        {std::string(chinese.size(), '\0'), "names no phrase"},
        {"", "names no phrase"},
        {"Language name: 简体中文\n,other_score,得分\n", "names no phrase"},
        {"Language name: 简体中文\n,,,得分\n", "names no phrase"},
        {"Language name: 简体中文\n,other_score,,\xE5\xBE\n", "is not UTF-8 text"},
    };
    for (const auto& [sheet, why] : sheets) {
        assets.Put("Localization/Simplified Chinese.csv", sheet);
        // Cleared in each round, so that exactly one warning per switch can be demanded.
        log.Clear();
        phrases.SwitchToLocalization("Simplified Chinese");
        EXPECT_EQ(phrases.Text("other_score"), "Score");
        ASSERT_EQ(log.warnings.size(), 1U) << why;
        EXPECT_THAT(log.warnings[0], AllOf(HasSubstr("The translation sheet Localization/Simplified Chinese.csv cannot "
                                                     "be read, so its texts are shown in English: it "),
                                           EndsWith(why)));
        // The reason can also be had from the bytes alone, without a switch, and has to agree with
        // the warning.
        EXPECT_EQ(LocalizationManager::WhyUnusable("Simplified Chinese.csv", sheet), why);
    }

    log.Clear();
    phrases.SwitchToLocalization("English");
    EXPECT_EQ(phrases.Text("other_score"), "Score");
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(Localization, AnInterfaceTextMayBeBoundAtAnyTime) {
    // The sheet is loaded before the text is bound, so the translation has to be remembered for a
    // key that is not known yet.
    SwitchToSheet(",button_play,,Set sail\n");
    // The returned reference must stay valid and follow later switches: below it shows "Play"
    // without being asked for again.
    const std::string& shown = phrases.PushToDictionary("button_play", "Play");
    EXPECT_EQ(shown, "Set sail");
    // The key is taken already, so the text offered here is ignored and the existing phrase
    // returned.
    EXPECT_EQ(phrases.PushToDictionary("other_menu", "Options"), "Menu");

    const int revision = phrases.Revision();
    phrases.SwitchToLocalization("English.csv");
    EXPECT_EQ(shown, "Play");
    // A changed revision lets holders of copied texts notice a switch.
    EXPECT_NE(phrases.Revision(), revision);
}

TEST_F(Localization, ABuiltInPhraseWinsOverAnInterfaceTextBoundBeforeIt) {
    // A second content that has not created its phrases yet, so the interface text can be bound
    // first. It shares the fixture's log, in which the clash must leave no error.
    ManageContent early(log, clock, assets, settings);
    early.localizationManager.PushToDictionary("title_difficulty", "Hardness");
    early.CreateBasicContent();
    early.UpdateLocalization();
    EXPECT_EQ(early.Text("title_difficulty"), "Difficulty");
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Localization, TakenAndUnknownKeysAreReported) {
    // AddPhrase reports a taken key and keeps the first text, whereas PushToDictionary accepts one
    // quietly. Asking for an unknown key gives an empty text and an error.
    phrases.AddPhrase("other_menu", "Options");
    EXPECT_EQ(phrases.Text("other_menu"), "Menu");
    EXPECT_EQ(phrases.Text("parrot"), "");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("other_menu"), HasSubstr("parrot")));
}

TEST_F(Localization, TheExportReadsBackAsTheWholeTable) {
    ASSERT_TRUE(phrases.ExportLocalizationToCSV(dataFolder));
    const std::string sheet = *dataFolder.Read("Localization/exported.csv");
    // The first quoted field holds the empty column and the key together, which SplitLine takes
    // apart again.
    EXPECT_THAT(sheet, HasSubstr(R"(",other_menu","8","Menu")"));
    EXPECT_THAT(sheet, HasSubstr(R"(",option_map_size","10","Map size")"));
    EXPECT_THAT(sheet, HasSubstr(R"(",title_computer_player_personality","30",)"));

    const auto lines = csv::ReadTranslations(sheet);
    // The logged number has to equal the lines read back, so a phrase lost on the way out or in
    // shows up here.
    EXPECT_THAT(log.infos, testing::Contains("Localization exported: " + std::to_string(lines.size())));
    for (const csv::Translation& line : lines) EXPECT_EQ(line.text, phrases.Text(line.key));

    // A write that fails must be told by the return value.
    dataFolder.failWrites = true;
    EXPECT_FALSE(phrases.ExportLocalizationToCSV(dataFolder));
}

}  // namespace
}  // namespace tl
