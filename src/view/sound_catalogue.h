#pragma once

#include <vector>

namespace tl {

class Audio;
struct AudioClip;

// One clip with its own volume. A missing clip is silence.
struct Sound {
    const AudioClip* audioClip = nullptr;
    float volume = 1;
    int disableDuration = 0;  // for so many ms of the match after it starts, it does not start again
};

// Variants of one sound.
using SoundList = std::vector<Sound>;

// Every sound of the game.
struct SoundCatalogue {
    void ImportSounds(Audio& audio);

    Sound tractGetSound;
    Sound levelWinSound;
    Sound levelLostSound;
    Sound createSound;
    Sound moverSound;
    Sound clickSound;
    Sound selectSound;
    Sound movingHereSound;
    Sound levelUpSound;
    Sound textBubbleSound;
    Sound confirmOrderSound;
    Sound underAttack;
    Sound techResearched;
    Sound mainTheme;
    Sound introTune;
    Sound doorSlide;

    SoundList fleshHitFlesh;
    SoundList fleshHitMetal;
    SoundList woodHitFlesh;
    SoundList metalHitFlesh;
    SoundList metalHitWood;
    SoundList metalHitMetal;
    SoundList arrowHitSounds;
    SoundList arrowFlySounds;
    SoundList bushHarvestSounds;
    SoundList chopSounds;
    SoundList explosionSounds;
    SoundList magicLaunch;
    SoundList magicLaunchNecro;
    SoundList magicLaunchWizard;
    SoundList magicLaunchDragon;
    SoundList magicLaunchFrenzyMage;
    SoundList magicLaunchFrog;
    SoundList magicLaunchHealer;
    SoundList magicLaunchDruid;
    SoundList magicHitFreeze;
    SoundList deathFrogMan;
    SoundList deathGenericMonster;
    SoundList deathGoblin;
    SoundList deathHuman;
    SoundList deathMermaid;
    SoundList deathSplorchLarge;
    SoundList deathSplorchSmall;
    SoundList deathUndead;
    SoundList heal;
    SoundList ambientForest;
    SoundList ambientDesert;
    SoundList ambientLake;
    SoundList ambientSnow;
    SoundList cash;
    SoundList music;
    SoundList musicFirstSongOptions;
};

}  // namespace tl
