#pragma once

namespace tl {

// Why a thing speaks. Whether it really does, and with which words, is for the listener to decide.
enum class Remark {
    Greeting,      // it has just been made, awake; also the cheer of one that `cameFromLevelUp`
    ClaimTract,    // its side has taken the tract
    Charge,        // a computer player sends it to attack
    Retreat,       // it flees
    CantRetreat,   // it has nowhere to flee to
    Santa,         // it has made a present; spoken one time in five
    Bored,         // it has replaced an idle worker
    PickedUp,      // it has just lifted its `transportingThing`
    OwnName,       // it came out of something: its kind's name and "!"
    Alive,         // it grew out of a big pumpkin: "I'm alive!!"
    BossDefeated,  // it cheers, even if it had been silenced
};

// Where the resources came from that a floating label announces.
enum class Income {
    Work,   // a delivery or passive income: shown in a visible tract
    Theft,  // shown to the player who gains it, with the sound of cash
    Loot,   // shown to the player who gains it
    Altar,  // shown in a visible tract, 500 above the altar
};

}  // namespace tl
