/*
 * Keeps typed settings in memory and stores them as one JSON object, with a second file as the
 * last good copy to start from when the first is damaged. Without a writer, Save writes at once.
 * With one, Save only sets a mark, WriteSaved hands over the finished text, the worker's job
 * writes it, and a later call on the frame's side hears the outcome and logs it. The two threads
 * meet in handover_, under its mutex; values_ stays with the frame.
 */
#include "platform/settings_store.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/worker.h"

namespace tl {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kDamagedFile = "settings.damaged.json";

template <typename T, typename Values>
T ValueOr(const Values& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

bool FitsAnInt(const Json& value) {
    // Unsigned numbers are tested first, because they count as integers too: 18446744073709551615
    // read as signed would be -1 and seem to fit.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

bool FitsAFloat(const Json& value) {
    // A larger double has no float to become, so it is refused before the conversion.
    return value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// Only a file that is not an object of settings at all is damaged; a single odd value costs only its own key.
template <typename Values>
std::optional<Values> Parse(const std::string& text, std::string_view fileName, Log& log) {
    // With exceptions turned off, broken text gives a discarded value, which is not an object
    // either.
    const Json stored = Json::parse(text, nullptr, false);
    if (!stored.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : stored.items()) {
        if (FitsAnInt(value)) {
            values[key] = value.template get<int>();
        } else if (FitsAFloat(value)) {
            // Numbers keep their type through a save: a float of 2 is written as 2.0 and so comes
            // back here, not as an int.
            values[key] = value.template get<float>();
        } else if (value.is_string()) {
            values[key] = value.template get<std::string>();
        } else if (!value.is_null()) {  // a float that was not finite is stored as null
            log.Warning("The setting \"{}\" in {} is skipped: no setting holds a {} like it", key, fileName,
                        value.type_name());
        }
    }
    return values;
}

}  // namespace

SettingsStore::SettingsStore(Files& dataFolder, Log& log) : dataFolder_(dataFolder), log_(log) {
    Read();
}

SettingsStore::SettingsStore(Files& dataFolder, Log& log, Worker& writer)
    : dataFolder_(dataFolder), log_(log), writer_(&writer) {
    // writer_ is already set, so a Save made while starting from the last good copy only sets the
    // mark, and the text goes out with the first WriteSaved.
    Read();
}

SettingsStore::~SettingsStore() {
    // The worker's job points at this store, so it must be over before the members go.
    WaitForWriter();
}

void SettingsStore::Read() {
    if (IsThere(kFile)) {
        const Fallible<std::string> stored = dataFolder_.TryRead(kFile);
        if (stored.failure) {
            cannotBeRead_ = true;
            log_.Error(
                "The settings in {} cannot be read, since {}; they are left as they are, and nothing is saved "
                "over them until the game starts again",
                Location(), *stored.failure);
            return;
        }
        // Fetched before the text is taken, so that KeepAsLastGood can tell whether the copy
        // already holds the same and needs no write.
        lastGoodText_ = dataFolder_.Read(kLastGoodFile).value_or("");
        if (Take(stored.value, kFile)) {
            Report({.isWritten = true, .isCopied = KeepAsLastGood(stored.value)});
            return;
        }
        // The damaged file has to be out of the way first, since StartFromLastGood saves under its
        // name.
        if (!KeepDamagedFileAside(kFile)) {
            cannotBeRead_ = true;
            log_.Error(
                "The settings in {} are damaged and could not be kept aside; they are left as they are, and nothing "
                "is saved over them until the game starts again",
                Location());
            return;
        }
    } else if (!IsThere(kLastGoodFile)) {
        return;
    }
    // A damaged file kept aside in an earlier run whose copy could not be saved leaves only the last good one.
    StartFromLastGood();
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    return ValueOr(values_, key, fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    return ValueOr(values_, key, fallback);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr(values_, key, std::string(fallback));
}

void SettingsStore::SetInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    values_[std::string(key)] = value;
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

void SettingsStore::DeleteAll() {
    values_.clear();
}

void SettingsStore::Save() {
    if (cannotBeRead_) return;  // what is there may still hold progress that this run never saw
    if (writer_) {
        isSaved_ = false;
    } else {
        Report(Write(Text()));
    }
}

void SettingsStore::WriteSaved() {
    // The text is made here, on the caller's thread, from the values as they are now, so changes
    // made after Save go out too.
    if (writer_ && !std::exchange(isSaved_, true)) {
        std::string text = Text();
        bool isIdle = false;
        {
            const std::scoped_lock lock(handover_.mutex);
            handover_.newest = std::move(text);
            // Only the call that finds no job under way gives one; otherwise the running job picks
            // up the newest text. Three saves handed over during one slow write leave only the
            // third to be written.
            isIdle = !std::exchange(handover_.isWriting, true);
        }
        if (isIdle) writer_->Give([this] { WriteNewest(); });
    }
    // Done even when nothing was saved, as a write handed over in an earlier frame may have ended
    // since.
    HearFromWriter();
}

void SettingsStore::Finish() {
    // Hears the outstanding outcomes first, since they decide whether another try is needed.
    WaitForWriter();
    if (!hasUnsavedChanges_) return;
    Save();  // there is no later save to try it again
    WaitForWriter();
}

std::string SettingsStore::Location() const {
    return dataFolder_.Location();
}

std::string SettingsStore::Text() const {
    Json stored = Json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    // Bytes that are not UTF-8 are replaced; by default dump would throw on them and the save
    // would be lost.
    return stored.dump(1, '\t', false, Json::error_handler_t::replace);
}

SettingsStore::Outcome SettingsStore::Write(const std::string& text) {
    // The copy is touched only after the main file is written, so when that fails it keeps its
    // older text.
    if (!dataFolder_.Write(kFile, text)) return {};
    return {.isWritten = true, .isCopied = KeepAsLastGood(text)};
}

// The writer's job: it writes until nothing newer waits, so that a frame's saves never queue up behind a slow disk.
void SettingsStore::WriteNewest() {
    std::unique_lock lock(handover_.mutex);
    while (handover_.newest) {
        const std::string text = *std::exchange(handover_.newest, std::nullopt);
        // The lock is let go during the write, so the frame can hand over a newer text without
        // waiting for the disk.
        lock.unlock();
        const Outcome outcome = Write(text);
        lock.lock();
        handover_.outcomes.push_back(outcome);
    }
    // Cleared under the same lock that found nothing waiting, so a text handed over next is sure
    // to get a new job.
    handover_.isWriting = false;
}

void SettingsStore::Report(const Outcome& outcome) {
    hasUnsavedChanges_ = !outcome.isWritten;
    if (hasUnsavedChanges_) {
        log_.Error("The settings could not be saved in {}; the game tries again at the next save and when it closes",
                   Location());
    } else if (!outcome.isCopied) {
        log_.Warning("The settings could not be copied to {}", kLastGoodFile);
    }
}

void SettingsStore::HearFromWriter() {
    std::vector<Outcome> outcomes;
    {
        const std::scoped_lock lock(handover_.mutex);
        outcomes.swap(handover_.outcomes);
    }
    // In the order of the writes, so the latest decides: a failure followed by a success leaves
    // nothing unsaved.
    for (const Outcome& outcome : outcomes) Report(outcome);
}

void SettingsStore::WaitForWriter() {
    if (!writer_) return;
    // What was saved but not handed over goes first, then the wait, and only then are the outcomes
    // complete.
    WriteSaved();
    writer_->Finish();
    HearFromWriter();
}

bool SettingsStore::Take(const std::string& text, std::string_view fileName) {
    std::optional<Values> stored = Parse<Values>(text, fileName, log_);
    // Text that cannot be parsed leaves the present values as they were.
    if (stored) values_ = std::move(*stored);
    return stored.has_value();
}

bool SettingsStore::IsThere(std::string_view fileName) const {
    // A folder under that name counts as well, so the name is not taken for free.
    return dataFolder_.Exists(fileName) || dataFolder_.HasFolder(fileName);
}

bool SettingsStore::KeepDamagedFileAside(std::string_view fileName) {
    // Every damage gets a name of its own, so that no copy kept earlier is ever replaced.
    std::string kept(kDamagedFile);
    // With settings.damaged.json taken, the next is settings.damaged.2.json, then 3, up to the
    // first free one.
    for (int n = 2; IsThere(kept); ++n) kept = fmt::format("settings.damaged.{}.json", n);
    if (!dataFolder_.Rename(fileName, kept, Lasting::AtOnce)) return false;
    log_.Warning("{} is damaged; it was kept as {}", fileName, kept);
    return true;
}

void SettingsStore::StartFromLastGood() {
    const Fallible<std::string> copy = dataFolder_.TryRead(kLastGoodFile);
    if (!copy.failure && Take(copy.value, kLastGoodFile)) {
        // Set before Save, so that the copy is written again only if the text made from the values
        // differs from it.
        lastGoodText_ = copy.value;
        log_.Warning("The settings start from {}, the last copy that was read or written well", kLastGoodFile);
        Save();
        return;
    }
    log_.Warning("The settings start from the defaults, since {} is not there or not whole", kLastGoodFile);
    // The next save would replace it, and it may be all that is left of the progress.
    if (IsThere(kLastGoodFile) && !KeepDamagedFileAside(kLastGoodFile)) {
        log_.Warning("{} could not be kept aside", kLastGoodFile);
    }
}

bool SettingsStore::KeepAsLastGood(const std::string& text) {
    if (text == lastGoodText_) return true;
    if (!dataFolder_.Write(kLastGoodFile, text)) return false;
    // Remembered only once written, so a copy that failed is tried again at the next save, even
    // with the same text.
    lastGoodText_ = text;
    return true;
}

}  // namespace tl
