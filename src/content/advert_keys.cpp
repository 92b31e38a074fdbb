/*
 * Gives each unlock key a starting value, so that later reads find one.
 */
#include "content/advert_keys.h"

#include "platform/settings_store.h"

namespace tl {
namespace {

constexpr int kFirstOfferedTile = 3;
constexpr int kLastStoredTile = 18;

}  // namespace

void CreateAdvtring(SettingsStore& settings) {
    const auto create = [&](std::string_view key) {
        // A key that exists keeps its value, so unlocks survive the next start.
        if (!settings.HasKey(key)) settings.SetInt(key, 0);
    };
    using namespace advert_key;
    for (const auto key : {ImperialConflict, FullConquest, TwoRivals, ThreeRivals, OfferedLeader, ChosenLeader}) {
        create(key);
    }
    // Both ends are included, from locked_3 to locked_18.
    for (int tile = kFirstOfferedTile; tile <= kLastStoredTile; ++tile) create(Leader(tile));
}

}  // namespace tl
