#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

class Files;
class Log;
class ManageContent;
struct BuiltInPhrase;

// A translation sheet that the player can choose.
struct LocalizationOption {
    std::string name;
    std::string fname;

    bool operator==(const LocalizationOption&) const = default;
};

// The phrase table: every text that the player reads, by key, in English or in the chosen translation.
class LocalizationManager {
public:
    static constexpr std::string_view kDefaultSheet = "Simplified Chinese.csv";

    LocalizationManager(ManageContent& content, const Files& assets, Log& log);

    // An unknown key is logged and reads as the empty text. The reference lasts; its text follows the language.
    const std::string& Text(std::string_view key) const;
    bool Has(std::string_view key) const;

    // Grows whenever the texts change, so that whoever shows one knows when to read it again.
    int Revision() const { return revision_; }

    // A key that is taken is refused with an error.
    void AddPhrase(std::string_view key, std::string_view english, std::optional<int> charLimit = {});

    // For a text of the interface: adds the phrase unless its key is taken, and gives the text to show.
    // It may come at any time; the translation in use applies at once.
    const std::string& PushToDictionary(std::string_view key, std::string_view english);

    // The vocabulary that the catalogues' texts are composed from.
    void PopulateLocalizationFromHardCodedPart1();
    // The catalogues' own names and descriptions, and the phrases of the menus, the speech bubbles and the credits.
    void PopulateLocalizationFromHardCodedPart2();

    // One for each packaged sheet. A sheet that names no language goes by its file's name.
    std::vector<LocalizationOption> FindLocalizationOptions() const;

    // None until a language has been chosen.
    const std::optional<LocalizationOption>& CurrentLocalization() const { return currentLocalization_; }

    // Lays the named sheet (with or without ".csv") over the English texts and writes the result back into the
    // catalogues. An unknown name gives the default sheet; a sheet that is there and cannot be read or is of no use
    // is told of and counts as empty.
    void SwitchToLocalization(std::string_view fname);

    // Why the bytes are of no use as the named sheet, in words that follow its name, or none when they can serve: a
    // sheet is UTF-8 text and, but for English's own, names a phrase. One that names none would leave every text in
    // English, and it is told of as one that cannot be read is.
    static std::optional<std::string> WhyUnusable(std::string_view fname, std::string_view sheet);

    // Takes the platform's language code, such as "schinese" or "english", and makes that language the default too.
    // Any other code changes nothing.
    void SwitchToLanguageBasedOnPlatformLanguage(std::string_view language);

    // Writes the whole table as "Localization/exported.csv", a sheet for translators to start from.
    bool ExportLocalizationToCSV(Files& folder) const;

    // For a player who has not chosen a language yet.
    std::string defaultLanguageName = "Simplified Chinese";

private:
    struct Phrase {
        std::string english;
        std::string text;
        std::optional<int> charLimit;
        bool isStandIn = false;  // came from the interface, and gives way to a built-in phrase of its key
    };

    void AddPhrases(std::span<const BuiltInPhrase> phrases);
    // The captions that the screens show by their keys.
    void AddLocalizedTextObjectsToDictionary();
    void Import(std::string_view fname);
    void ApplyCurrentLocalization();
    void Translate(std::string_view key, Phrase& phrase) const;
    Phrase& Entry(std::string_view key);

    ManageContent& content_;
    const Files& assets_;
    Log& log_;

    std::map<std::string, Phrase, std::less<>> dictionary_;
    std::vector<std::string> keysInOrder_;
    std::map<std::string, std::string, std::less<>> translations_;  // the whole sheet, for phrases added later
    std::optional<LocalizationOption> currentLocalization_;
    int revision_ = 0;
};

}  // namespace tl
