/*
 * Keeps phrases by key, each with its English text and the text to show, and switches the shown
 * language. The Populate methods fill the dictionary; SwitchToLocalization then reads a sheet
 * through Import, translates the phrases and copies the results into the catalogues. A phrase that
 * the sheet lacks falls back to English. Populating has to come before the first switch, because
 * the catalogue strings that supply the English are the same ones that a switch overwrites.
 * Populating and switching both raise revision_.
 */
#include "content/localization_manager.h"

#include <algorithm>
#include <utility>

#include "content/built_in_phrases.h"
#include "content/catalogue_phrases.h"
#include "content/csv_manager.h"
#include "content/manage_content.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/media_headers.h"

namespace tl {
namespace {

constexpr std::string_view kLocalizationDirectory = "Localization";
constexpr std::string_view kExtension = ".csv";
// The title used when no listed sheet matches the wanted one; a sheet that is found brings its
// own.
constexpr std::string_view kDefaultSheetTitle = "简体中文 (Simplified Chinese )";
// The phrases are written in it, so its sheet only names it.
constexpr std::string_view kPhrasesLanguage = "English";

// The name on the right must equal a sheet's file name without the extension, because
// SwitchToLocalization searches by it. A name that has no such sheet leads to the default sheet.
constexpr std::pair<std::string_view, std::string_view> kLanguagesByCode[] = {
    {"arabic", "Arabic"},
    {"bulgarian", "Bulgarian"},
    {"schinese", "Simplified Chinese"},
    {"tchinese", "Chinese (Traditional)"},
    {"czech", "Czech"},
    {"danish", "Danish"},
    {"dutch", "Dutch"},
    {"english", "English"},
    {"finnish", "Finnish"},
    {"french", "French"},
    {"german", "German"},
    {"greek", "Greek"},
    {"hungarian", "Hungarian"},
    {"italian", "Italian"},
    {"japanese", "Japanese"},
    {"koreana", "Korean"},
    {"norwegian", "Norwegian"},
    {"polish", "Polish"},
    {"portuguese", "Portuguese"},
    {"brazilian", "Braz. Portuguese"},
    {"romanian", "Romanian"},
    {"russian", "Russian"},
    {"spanish", "Spanish"},
    {"swedish", "Swedish"},
    {"thai", "Thai"},
    {"turkish", "Turkish"},
    {"ukrainian", "Ukrainian"},
};

std::string PathOf(std::string_view fname) {
    return fmt::format("{}/{}", kLocalizationDirectory, fname);
}

// Lets "French" and "French.csv" stand for the same sheet. The result is a view into the argument.
std::string_view WithoutExtension(std::string_view fname) {
    if (fname.ends_with(kExtension)) fname.remove_suffix(kExtension.size());
    return fname;
}

// The sheet's text, or why it has none.
Fallible<std::string> ReadSheet(const Files& assets, std::string_view fname) {
    Fallible<std::string> sheet = assets.TryRead(PathOf(fname));
    // A file that could not be read reports its own cause, instead of being judged by its text.
    if (sheet.failure) return sheet;
    if (const std::optional<std::string> why = LocalizationManager::WhyUnusable(fname, sheet.value))
        return {.failure = "it " + *why};
    return sheet;
}

}  // namespace

LocalizationManager::LocalizationManager(ManageContent& content, const Files& assets, Log& log)
    : content_(content), assets_(assets), log_(log) {}

// An unknown key is logged and gives an empty string. That string is static because the method
// returns a reference, which has to outlive the call.
const std::string& LocalizationManager::Text(std::string_view key) const {
    if (const auto found = dictionary_.find(key); found != dictionary_.end()) return found->second.text;

    log_.Error("No phrase has the key {}", key);
    static const std::string kNoText;
    return kNoText;
}

bool LocalizationManager::Has(std::string_view key) const {
    return dictionary_.contains(key);
}

void LocalizationManager::AddPhrase(std::string_view key, std::string_view english, std::optional<int> charLimit) {
    // Has must be asked first, since Entry would create a missing key. An entry left by
    // PushToDictionary is replaced without complaint; any other keeps its first text.
    if (Has(key) && !Entry(key).isStandIn) {
        log_.Error("A phrase already has the key {}", key);
        return;
    }
    Phrase& phrase = Entry(key);
    phrase = {.english = std::string(english), .charLimit = charLimit};
    // Translating at once means that a phrase added after a switch also appears in the current
    // language.
    Translate(key, phrase);
}

const std::string& LocalizationManager::PushToDictionary(std::string_view key, std::string_view english) {
    if (!Has(key)) {
        AddPhrase(key, english);
        // Set after AddPhrase, which overwrites the whole phrase, this flag included. It lets a
        // later AddPhrase with the same key take over.
        Entry(key).isStandIn = true;
    }
    return Text(key);
}

void LocalizationManager::PopulateLocalizationFromHardCodedPart1() {
    AddPhrases(VocabularyPhrases());
    ++revision_;
}

void LocalizationManager::PopulateLocalizationFromHardCodedPart2() {
    for (const PhraseFamily& family : CataloguePhrases(content_)) {
        // The note is added before the texts of its family, so the export, which keeps the order
        // of adding, puts it above them.
        AddPhrase(fmt::format("{}_localization_comment", family.word), family.noteForTranslators);
        for (const CatalogueText& entry : family.texts) AddPhrase(entry.key, *entry.text, entry.charLimit);
    }
    AddLocalizedTextObjectsToDictionary();
    AddPhrases(InterfacePhrases());
    ++revision_;
}

// Meant to run once: on a second run the scene keys would be taken already, and AddPhrase would
// log an error for them.
void LocalizationManager::AddLocalizedTextObjectsToDictionary() {
    AddPhrases(ScenePhrases());
}

std::vector<LocalizationOption> LocalizationManager::FindLocalizationOptions() const {
    std::vector<LocalizationOption> options;
    for (const FileEntry& file : assets_.List(kLocalizationDirectory)) {
        if (!file.name.ends_with(kExtension)) continue;
        const std::string sheet = ReadSheet(assets_, file.name).value;
        // This is a view into the sheet, so the text is held in a local until the name has been
        // copied. A sheet that WhyUnusable rejects comes back without text and is listed by its
        // file name.
        const std::string_view language = csv::LanguageName(sheet);
        options.push_back({std::string(language.empty() ? WithoutExtension(file.name) : language), file.name});
    }
    return options;
}

void LocalizationManager::SwitchToLocalization(std::string_view fname) {
    // The name may come from the stored settings, so it only picks among the listed sheets and never forms a path.
    currentLocalization_ = {std::string(kDefaultSheetTitle), std::string(kDefaultSheet)};
    for (const LocalizationOption& option : FindLocalizationOptions()) {
        if (WithoutExtension(option.fname) == WithoutExtension(fname)) currentLocalization_ = option;
    }
    // Import updates the dictionary, from which ApplyCurrentLocalization copies. The other way
    // round, the catalogues would keep the previous language.
    Import(currentLocalization_->fname);
    ApplyCurrentLocalization();
    ++revision_;
}

// The result reads on from "it", as in "it names no phrase"; nullopt means that the sheet can be
// used.
std::optional<std::string> LocalizationManager::WhyUnusable(std::string_view fname, std::string_view sheet) {
    if (!IsUtf8(sheet)) return "is not UTF-8 text";
    if (WithoutExtension(fname) == kPhrasesLanguage) return std::nullopt;
    const std::vector<csv::Translation> lines = csv::ReadTranslations(sheet);
    if (std::none_of(lines.begin(), lines.end(), [](const csv::Translation& line) { return !line.key.empty(); }))
        return "names no phrase";
    return std::nullopt;
}

// An unknown code changes nothing, neither the default name nor the current sheet.
void LocalizationManager::SwitchToLanguageBasedOnPlatformLanguage(std::string_view language) {
    for (const auto& [code, name] : kLanguagesByCode) {
        if (code != language) continue;
        defaultLanguageName = name;
        SwitchToLocalization(name);
    }
}

bool LocalizationManager::ExportLocalizationToCSV(Files& folder) const {
    std::string sheet;
    for (const std::string& key : keysInOrder_) {
        const Phrase& phrase = dictionary_.at(key);
        // Exports the text shown now, so after a switch to French the sheet holds French.
        sheet += csv::ExportLine(key, phrase.charLimit, phrase.text);
    }
    if (!folder.Write(PathOf("exported.csv"), sheet)) {
        log_.Error("Localization could not be exported");
        return false;
    }
    log_.Info("Localization exported: {}", keysInOrder_.size());
    return true;
}

void LocalizationManager::AddPhrases(std::span<const BuiltInPhrase> phrases) {
    for (const BuiltInPhrase& phrase : phrases) AddPhrase(phrase.key, phrase.english, phrase.charLimit);
}

void LocalizationManager::Import(std::string_view fname) {
    // Cleared before reading, so that after a failed read the phrases turn to English and none
    // stays in the previous language.
    translations_.clear();
    const Fallible<std::string> sheet = ReadSheet(assets_, fname);
    // One that is not there has been told of at the start, by the list of what the game holds.
    if (sheet.failure && assets_.Exists(PathOf(fname))) {
        log_.Warning("The translation sheet {} cannot be read, so its texts are shown in English: {}", PathOf(fname),
                     *sheet.failure);
    }
    for (csv::Translation& line : csv::ReadTranslations(sheet.value)) {
        // When a key occurs twice in a sheet, the later line wins.
        translations_[line.key] = std::move(line.text);
    }
    for (auto& [key, phrase] : dictionary_) Translate(key, phrase);
}

void LocalizationManager::ApplyCurrentLocalization() {
    for (const PhraseFamily& family : CataloguePhrases(content_)) {
        for (const CatalogueText& entry : family.texts) *entry.text = Text(entry.key);
    }
    // This appends, so it relies on the loop above having written the description afresh;
    // otherwise each switch would add one more line with the map size.
    for (MonsterHuntType& hunt : content_.monsterHuntTypes) {
        hunt.description += fmt::format("\n<color=#F6EF0DFF>{}</color>", content_.mapSizes[hunt.mapSizeNr].description);
    }
    // Comes last because perks and hints are composed from the names now in place.
    content_.CreateAndUpdateTexts();
}

void LocalizationManager::Translate(std::string_view key, Phrase& phrase) const {
    const auto translation = translations_.find(key);
    phrase.text = translation == translations_.end() ? phrase.english : translation->second;
}

// Creates the entry when the key is new. keysInOrder_ grows only then, so a key is exported once,
// and the export can count on finding it in the dictionary.
LocalizationManager::Phrase& LocalizationManager::Entry(std::string_view key) {
    const auto [entry, isNew] = dictionary_.try_emplace(std::string(key));
    if (isNew) keysInOrder_.emplace_back(key);
    return entry->second;
}

}  // namespace tl
