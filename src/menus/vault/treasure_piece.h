#pragma once

#include "engine/sprite.h"
#include "menus/vault/heap_physics.h"

namespace tl {

struct TreasureType;

// One piece of the heap.
struct TreasurePiece {
    static constexpr float kSparkleSeconds = 0.35F;

    bool IsSettled() const { return duration > 1; }
    bool IsSparkling() const { return sparkleAge < kSparkleSeconds; }

    const TreasureType* treasureType;
    Sprite image;
    float scale;
    HeapBody rigidBody;
    float duration = 0;  // seconds in the vault
    float sparkleAge = kSparkleSeconds;
};

}  // namespace tl
