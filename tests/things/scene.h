#pragma once

#include <gtest/gtest.h>

#include "support/simulation/arena.h"

namespace tl {

// Two empty tracts side by side, the first around the origin.
class Scene : public testing::Test, protected Arena {
protected:
    using Arena::Run;

    static constexpr V2Int kNextDoor{kTractPitch, 0};

    // A foe of 1000 points that neither moves, fights back nor mends.
    Thing& SpawnPost(V2Int pos, int armor = 0) {
        ThingType& post = Kind(kPost);
        post.canBeAttacked = true;
        post.hp = 1'000'000;
        post.armor = armor;
        post.naturalRegen = 0;
        post.xpForFight = 1000;
        post.xpForFrag = 7000;
        return Spawn(kPost, foe, pos);
    }

    static int Wounds(const Thing& thing) { return thing.hpMax - thing.hp; }

    static void Kill(Thing& victim, Thing& killer) {
        victim.hp = 1;
        victim.TakeDamage({.amount = 1000, .dealer = &killer});
    }

    static constexpr int kPost = 8;  // an id that no kind uses
};

}  // namespace tl
