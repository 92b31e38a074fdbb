/*
 * Tests the ten digit keys in turn once the developer's powers are on, and fires the matching
 * power at the pointer. The tests are independent, so two keys held together use both powers in
 * the same frame.
 */
#include "ui/manage_deitys.h"

#include "content/thing_ids.h"
#include "core/deity_powers.h"
#include "core/general.h"
#include "engine/engine.h"
#include "platform/input.h"
#include "view/stage.h"

namespace tl {

void ManageDeitys::ReadKeys(V2Int pointer) {
    General& general = stage_.general;
    // Leaving before the first key is read also keeps the sounds silent in network games and
    // replays.
    if (!deitysEnabled_ || general.isNetworkGame || general.isWatchingReplay) return;

    ManageSound& sound = stage_.sound;
    // Both asks and acts: the sound plays as a side effect of the test. An empty list, as Digit3
    // passes, gives the power no sound.
    const auto wields = [&](Key key, const SoundList& sounds) {
        const bool isHeld = stage_.engine.platform.input.Held(key);
        if (isHeld && !sounds.empty()) sound.PlaySoundInWorldRandom(sounds, pointer);
        return isHeld;
    };
    if (wields(Key::Digit1, sound.magicLaunchDragon)) StrikePoint(general, kind::BanterMonster, pointer);
    if (wields(Key::Digit2, sound.chopSounds)) PlantForest(general, pointer);
    if (wields(Key::Digit3, {})) RaiseHorde(general, pointer);
    if (wields(Key::Digit4, sound.magicLaunchFrog)) ConvertTract(general, pointer);
    if (wields(Key::Digit5, sound.magicLaunchDragon)) RainOnPoint(general, kind::RedDragon, 10, pointer);
    if (wields(Key::Digit6, sound.arrowFlySounds)) RainOnPoint(general, kind::AxeThrower, 10, pointer);
    if (wields(Key::Digit7, sound.magicLaunchDruid)) RainOnPoint(general, kind::NecromancerApprentice, 10, pointer);
    if (wields(Key::Digit8, sound.magicLaunch)) FloodTract(general, pointer);
    if (wields(Key::Digit9, sound.magicLaunchNecro)) RainOnPoint(general, kind::InfestedQueen, 20, pointer);
    if (wields(Key::Digit0, sound.magicLaunchHealer)) StrikePoint(general, kind::BanterMonsterQueen, pointer);
}

}  // namespace tl
