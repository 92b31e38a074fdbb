/*
 * Loads every sound of the game by name and stores it with a volume and a repeat window. Single
 * clips and whole folders of variants both go through SoundOf, so the same rules hold for each.
 * The songs that may open the music are chosen last, since they are copied from the loaded music
 * list.
 */
#include "view/sound_catalogue.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio.h"

namespace tl {
namespace {

Sound SoundOf(const AudioClip* clip, float volume) {
    constexpr float kLongestRepeatWindow = 200;
    const float length = clip ? clip->seconds * 1000 : 0;
    return {clip, volume, static_cast<int>(std::lrint(std::clamp(length, 1.0F, kLongestRepeatWindow)))};
}

}  // namespace

void SoundCatalogue::ImportSounds(Audio& audio) {
    const auto single = [&](const std::string& name, float volume = 1) {
        return SoundOf(audio.Load("sound/" + name), volume);
    };
    // Every variant in a folder gets the same volume, but a repeat window from its own length.
    const auto folder = [&](const std::string& name, float volume = 1) {
        SoundList list;
        for (const AudioClip* clip : audio.LoadFolder("sound/" + name)) list.push_back(SoundOf(clip, volume));
        return list;
    };

    tractGetSound = single("tract_get");
    levelWinSound = single("level_win", 0.7F);
    levelLostSound = single("level_lost");
    // Its repeat window is overwritten further down, so that assignment has to stay after this
    // one.
    createSound = single("create");
    moverSound = single("mover");
    clickSound = single("click");
    selectSound = single("select", 0.4F);
    movingHereSound = single("movehere", 0.4F);
    levelUpSound = single("level_up");
    textBubbleSound = single("text_bubble");
    confirmOrderSound = single("confirm_order", 0.6F);
    underAttack = single("under_attack");
    techResearched = single("tech_researched", 0.3F);
    mainTheme = single("main_theme", 0.7F);
    introTune = single("intro");
    doorSlide = single("door_slide");
    // Holding the pointer down buys at every step.
    createSound.disableDuration = 300;

    fleshHitFlesh = folder("flesh_hit_flesh");
    fleshHitMetal = folder("flesh_hit_metal");
    woodHitFlesh = folder("wood_hit_flesh");
    metalHitFlesh = folder("metal_hit_flesh");
    metalHitWood = folder("metal_hit_wood");
    metalHitMetal = folder("metal_hit_metal");
    arrowHitSounds = folder("arrow_hit");
    arrowFlySounds = folder("arrow_fly");
    bushHarvestSounds = folder("bush");
    chopSounds = folder("chop");
    explosionSounds = folder("explosion");
    magicLaunch = folder("magic_launch", 0.8F);
    magicLaunchNecro = folder("magic_launch_necro");
    magicLaunchWizard = folder("magic_launch_wizard", 0.85F);
    magicLaunchDragon = folder("magic_launch_dragon");
    magicLaunchFrenzyMage = folder("magic_launch_frenzy_mage");
    magicLaunchFrog = folder("magic_launch_frog");
    magicLaunchHealer = folder("magic_launch_healer");
    magicLaunchDruid = folder("magic_launch_druid");
    magicHitFreeze = folder("magic_hit_freeze");
    deathFrogMan = folder("death_frog_man");
    deathGenericMonster = folder("death_generic_monster");
    deathGoblin = folder("death_goblin");
    deathHuman = folder("death_human");
    deathMermaid = folder("death_mermaid");
    deathSplorchLarge = folder("death_splorch_large");
    deathSplorchSmall = folder("death_splorch_small");
    deathUndead = folder("death_undead");
    heal = folder("heal", 0.5F);
    ambientForest = folder("ambient_forest", 0.8F);
    ambientDesert = folder("ambient_desert");
    ambientLake = folder("ambient_lake");
    ambientSnow = folder("ambient_snow");
    cash = folder("cash");
    music = folder("music");

    // This list is appended to, unlike the others, which are replaced whole; without the clear a
    // second import would double it.
    musicFirstSongOptions.clear();
    // Positions count from 0 in the order the folder was loaded. With five songs, 2 and 4 qualify
    // and 5 is skipped.
    for (const std::size_t opener : {2, 4, 5}) {
        if (opener < music.size()) musicFirstSongOptions.push_back(music[opener]);
    }
    // With two songs or fewer no opener fits, so any song may come first. The list stays empty
    // only if there is no music at all.
    if (musicFirstSongOptions.empty()) musicFirstSongOptions = music;
}

}  // namespace tl
