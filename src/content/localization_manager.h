#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

class Files;
class Log;
class ManageContent;

// A translation sheet that the player can choose.
struct LocalizationOption {
    std::string name;
    std::string fname;

    bool operator==(const LocalizationOption&) const = default;
};

// The phrase table: every text that the player reads, by key, in English or in the chosen translation.
class LocalizationManager {
public:
    static constexpr int kNoCharLimit = -1;
    static constexpr std::string_view kDefaultSheet = "Simplified Chinese.csv";

    LocalizationManager(ManageContent& content, const Files& assets, Log& log);

    // An unknown key is logged and reads as the empty text. The reference lasts; its text follows the language.
    const std::string& Text(std::string_view key) const;
    bool Has(std::string_view key) const;

    // Grows whenever the texts change, so that whoever shows one knows when to read it again.
    int Revision() const { return revision_; }

    // A key that is taken is refused with an error.
    void AddPhrase(std::string_view key, std::string_view english, int charLimit = kNoCharLimit);

    // For a text of the interface: adds the phrase unless its key is taken, and gives the text to show.
    // It may come at any time; the translation in use applies at once.
    const std::string& PushToDictionary(std::string_view key, std::string_view english);

    // The vocabulary that the catalogues' texts are composed from.
    void PopulateLocalizationFromHardCodedPart1();
    // The catalogues' own names and descriptions, and the phrases of the menus, the speech bubbles and the credits.
    void PopulateLocalizationFromHardCodedPart2();

    const std::vector<LocalizationOption>& FindLocalizationOptions();
    const std::optional<LocalizationOption>& CurrentLocalization() const { return currentLocalization_; }

    // Lays the named sheet (with or without ".csv") over the English texts and writes the result back into the
    // catalogues. An unknown name gives the default sheet; a sheet that cannot be read counts as empty.
    void SwitchToLocalization(std::string_view fname);

    // The whole table as a sheet for translators.
    std::string ExportLocalizationToCSV() const;

private:
    struct Phrase {
        std::string english;
        std::string text;
        int charLimit = kNoCharLimit;
    };

    void Import();
    void ApplyCurrentLocalization();
    const std::string& Translated(std::string_view key, const std::string& english) const;

    ManageContent& content_;
    const Files& assets_;
    Log& log_;

    std::map<std::string, Phrase, std::less<>> dictionary_;
    std::vector<std::string> keysInOrder_;
    std::map<std::string, std::string, std::less<>> translations_;
    std::vector<LocalizationOption> localizationOptions_;
    std::optional<LocalizationOption> currentLocalization_;
    int revision_ = 0;
};

}  // namespace tl
