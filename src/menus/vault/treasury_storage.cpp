/*
 * Writes the heap to the settings store and builds it up again on the next visit. The pieces go
 * into one string of items, each "x;y;id|", beside the spawned value and one count per level.
 * Loading expects a treasury that has just been cleared: it fills in the counts, creates the
 * pieces and then fixes those that something carries. Rotation, scale and picture aren't stored,
 * so a restored piece gets new ones.
 */
#include <algorithm>
#include <charconv>

#include "engine/random.h"
#include "menus/vault/treasury.h"
#include "menus/vault/vault_room.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "view/stage.h"

namespace tl {
namespace {

constexpr std::string_view kContentKey = "treasury_content";
constexpr std::string_view kValueKey = "spawned_treasury_value";
constexpr std::string_view kVictoriesKey = "spawned_victory_counts_";
constexpr std::string_view kAiVictoriesKey = "spawned_ai_victory_counts_";

// Takes the text up to the separator off the front.
std::string_view TakeUpTo(std::string_view& text, char separator) {
    // From "12;5;3" this takes "12" and leaves "5;3". Without a separator it takes everything, and
    // the minimum below keeps the removal within the text.
    const std::string_view front = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), front.size() + 1));
    return front;
}

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text has to be a number: "12a" and an empty text both give nothing.
    return result.ec == std::errc{} && result.ptr == end ? std::optional(number) : std::nullopt;
}

void StoreCounts(SettingsStore& store, std::string_view key, const std::vector<int>& counts) {
    for (std::size_t level = 0; level < counts.size(); ++level) {
        store.SetInt(fmt::format("{}{}", key, level), counts[level]);
    }
}

// The vector already has one slot per level, so stored counts beyond it are ignored. The present
// count is passed as the fallback, and negative numbers become 0.
void ReadCounts(const SettingsStore& store, std::string_view key, std::vector<int>& counts) {
    for (std::size_t level = 0; level < counts.size(); ++level) {
        counts[level] = std::max(0, store.GetInt(fmt::format("{}{}", key, level), counts[level]));
    }
}

}  // namespace

void Treasury::SaveTreasury() {
    stage_.log.Info("Saving treasury");
    std::string content;
    for (const TreasurePiece& piece : treasurePieces) {
        const Vec2 position = piece.rigidBody.Position();
        // The id is the index into treasureTypes, which is how loading finds the type again.
        content += fmt::format("{:.7g};{:.7g};{}|", position.x, position.y, piece.treasureType->id);
    }
    SettingsStore& store = stage_.store;
    StoreCounts(store, kVictoriesKey, spawnedVictoryCounts_);
    StoreCounts(store, kAiVictoriesKey, spawnedAiVictoryCounts_);
    store.SetString(kContentKey, content);
    store.SetInt(kValueKey, spawnedTreasureValue);
    store.Save();
}

void Treasury::LoadTreasury() {
    stage_.log.Info("Loading treasury");
    const SettingsStore& store = stage_.store;
    const std::string content = store.GetString(kContentKey);
    // Leaves the value and counts at zero, so everything earned falls anew, and the doors open
    // without a wait.
    if (content.empty()) return stage_.log.Info("Treasury content empty string");

    // Without the stored value and counts, the treasure already in the heap would drop a second
    // time.
    spawnedTreasureValue = std::max(0, store.GetInt(kValueKey));
    ReadCounts(store, kVictoriesKey, spawnedVictoryCounts_);
    ReadCounts(store, kAiVictoriesKey, spawnedAiVictoryCounts_);
    RestorePieces(content);
    framesTowaitBeforeOpeningDoors_ = 10;
}

void Treasury::RestorePieces(std::string_view content) {
    std::vector<HeapBody> bodies;
    while (!content.empty()) {
        std::string_view item = TakeUpTo(content, '|');
        const auto x = Parse<float>(TakeUpTo(item, ';'));
        const auto y = Parse<float>(TakeUpTo(item, ';'));
        const auto typeId = Parse<std::size_t>(item);
        // A damaged item, an unknown type or a place outside the room costs only that one piece;
        // the loop goes on with the next.
        if (!x || !y || !typeId || *typeId >= treasureTypes.size() || !vault_room::kBounds.Contains({*x, *y})) continue;
        // Keeps the small body handle and not the piece, whose reference would dangle once the
        // vector grows.
        bodies.push_back(CreateTreasurePiece(treasureTypes[*typeId], Vec2{*x, *y}).rigidBody);
    }

    // From the floor up, so that the heap stands as it was left, and only what was still in the air falls.
    constexpr float kLargestTilt = 35;
    std::ranges::stable_sort(bodies, {}, [](const HeapBody& body) { return body.Position().y; });
    // Only a fixed body can carry another. With one piece lying on a second, starting at the top
    // would find the lower one still loose and let the upper one fall.
    for (const HeapBody& body : bodies) physics_->FixIfCarried(body, random_.Between(-kLargestTilt, kLargestTilt));
}

}  // namespace tl
