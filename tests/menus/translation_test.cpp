/*
 * Looks for gaps in the Chinese translation, first in the sheet itself, then in the composed texts
 * of the content and finally on the screens. EnglishIn is the common measure: it returns the Latin
 * words left in a text, so an empty result means that nothing was missed and a failure names the
 * words. The screens are also visited in English before the switch, because a text that was set
 * once could otherwise keep its old language.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>

#include "content/csv_manager.h"
#include "engine/markup.h"
#include "engine/utf8.h"
#include "support/app/test_game.h"

namespace tl {
namespace {

using Sheet = std::map<std::string, std::string>;

// A missing file is read as an empty one and gives an empty sheet. If a key comes twice, the test
// fails but goes on with the first text.
Sheet ReadSheet(const Files& folder, std::string_view path) {
    Sheet sheet;
    for (const auto& [key, text] : csv::ReadTranslations(folder.Read(path).value_or(""))) {
        EXPECT_TRUE(sheet.emplace(key, text).second) << key << " has two rows";
    }
    return sheet;
}

// The runs of two or more Latin letters that a reader would see, but for the names that stay as they are.
std::string EnglishIn(std::string_view text) {
    constexpr std::string_view kNames[] = {"Tractlords", "Facebook", "Twitter", "Discord", "Ctrl", "Alt", "Esc"};
    std::string found;
    std::string word;
    // The added space ends a word that stands at the very end, which would otherwise not be
    // counted. Reading the markup first keeps the names of tags out of the result.
    for (const TextLayout::Letter& letter : ReadMarkup(std::string(text) + " ", {})) {
        if ((letter.code >= 'a' && letter.code <= 'z') || (letter.code >= 'A' && letter.code <= 'Z')) {
            word += static_cast<char>(letter.code);
            continue;
        }
        // Single letters pass, as in the names of keys. From "Esc or F7" only "or " is returned:
        // Esc is on the list, and F is one letter long.
        if (word.size() > 1 && std::ranges::count(kNames, word) == 0) found += word + " ";
        word.clear();
    }
    return found;
}

struct Translation : testing::Test, TestGame {
    void ChooseChinese() { ClickThrough({"Language", "Simplified Chinese.csv"}); }

    void ExpectOnlyChinese(std::string_view where) {
        Frames(2);
        EXPECT_EQ(EnglishIn(TextOf()), "") << where;
    }
};

TEST_F(Translation, TheChineseSheetHasARowForEveryPhraseAndTheFontHasItsLetters) {
    MemoryFiles exported;
    ASSERT_TRUE(content.localizationManager.ExportLocalizationToCSV(exported));
    const Sheet english = ReadSheet(exported, "Localization/exported.csv");
    const Platform& machine = game.engine.platform;
    const Sheet chinese = ReadSheet(machine.assets, "Localization/Simplified Chinese.csv");

    for (const auto& [key, text] : english) {
        // Empty phrases and those that begin with two slashes need no row.
        const bool isSeen = !text.empty() && !text.starts_with("//");
        EXPECT_TRUE(!isSeen || chinese.contains(key)) << key << " has no row: " << text;
    }
    // The other direction finds rows whose key is no longer exported, then checks that the body
    // font can draw each letter of the translation.
    for (const auto& [key, text] : chinese) {
        EXPECT_TRUE(english.contains(key)) << key << " is no phrase";
        EXPECT_EQ(EnglishIn(text), "") << key;
        for (const char32_t letter : DecodeUtf8(text)) {
            EXPECT_TRUE(machine.fonts.Has(Typeface::Body, letter)) << key << ": " << EncodeUtf8({&letter, 1});
        }
    }
}

TEST_F(Translation, NoEnglishIsLeftBetweenTheFragmentsOfAComposedText) {
    ChooseChinese();
    for (const ThingType& type : content.thingTypes) EXPECT_EQ(EnglishIn(type.toolTip), "") << type.technicalName;
    for (const TechType& tech : content.techTypes) EXPECT_EQ(EnglishIn(tech.name + tech.description), "");
    for (const Race& leader : content.races) {
        EXPECT_EQ(EnglishIn(leader.perkDescription + leader.unLockDescription), "") << leader.technicalName;
    }
}

TEST_F(Translation, AChoiceReachesTheScreensThatWereAlreadySeenInEnglish) {
    // Clicks through the menus and calls look after each step. Every way in is matched by its Back
    // clicks, two after the controls and three after the new game screens, so the next button is
    // on screen again.
    const auto walk = [this](const auto& look) {
        for (const char* button : {"Settings", "Controls", "Back", "Back", "NewGame", "Continue", "Continue", "Back",
                                   "Back", "Back", "Vault"}) {
            Click(button);
            look(button);
        }
        layers.menus.BackToMainMenuStart();
        look("the start menu");
    };
    // The first walk checks nothing. It draws every screen in English, so that the second one
    // meets screens that already hold text.
    walk([this](std::string_view) { Frames(); });
    ChooseChinese();
    Click("Back");
    walk([this](std::string_view where) { ExpectOnlyChinese(where); });
}

TEST_F(Translation, TheCreditsAreTranslatedDownToThePublishersBlock) {
    const auto readCredits = [this] {
        Click("Credits");
        const std::string text = TextOf("CreditsContent");
        Click("Back");
        // The first bold list entry marks the start of the publisher's block. If it is missing,
        // substr throws and the test fails.
        const std::size_t block = text.find("\n- <b>");
        return std::pair(text.substr(0, block), text.substr(block));
    };
    const auto english = readCredits();
    ChooseChinese();
    Click("Back");
    const auto [makers, publisher] = readCredits();

    EXPECT_EQ(EnglishIn(makers), "");
    // The block has to read the same in both languages, so the English text taken before the
    // switch is the measure.
    EXPECT_EQ(publisher, english.second);
    EXPECT_THAT(publisher, testing::HasSubstr("\n\nProducer – Product Manager - "));
}

TEST_F(Translation, AChoiceInTheMiddleOfAMatchReachesTheInterfaceAndTheStatistics) {
    StartMatch();
    EmptyTheMap(general);
    const Thing& knight = Spawn(kind::Knight, slot::You, AtHome());
    general.developer.ignoreLossCondition = false;
    Frames();
    ClickAt(PixelOf(knight.currentPos + V2Int{0, 100}));
    ASSERT_THAT(TextOf("InfoPanel"), testing::HasSubstr("Knight"));

    ClickThrough({"MenuButton", "InGameMenu/Settings"});
    ChooseChinese();
    Click("Back");
    ExpectOnlyChinese("the pause menu");
    Click("InGameMenu/Continue");
    // The selection made before the switch must survive it, so the panel is open again and now has
    // to be in Chinese.
    EXPECT_TRUE(IsShown("InfoPanel"));
    ExpectOnlyChinese("the match");
    general.DeclareVictory();
    ExpectOnlyChinese("the statistics");
}

TEST(FirstLaunch, TheLocaleChoosesTheLanguageOnceAndForAll) {
    // Each row gives the locale of the first launch, that of the second and the text expected in
    // both. The first launch settles the language: German leads to English, and a later Chinese
    // locale does not change it.
    for (const auto& [locale, other, newGame] : {std::array{"zh", "en", "新游戏"}, {"de", "zh", "New game"}}) {
        TestGame first({.locale = locale});
        EXPECT_EQ(first.TextOf("NewGame"), newGame);

        TestGame next({.dataFolder = &first.platform.dataFolder, .locale = other});
        EXPECT_EQ(next.TextOf("NewGame"), newGame);
    }
}

}  // namespace
}  // namespace tl
