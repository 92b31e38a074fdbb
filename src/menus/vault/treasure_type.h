#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/sprite.h"

namespace tl {

class SpriteLibrary;

// A kind of piece in the vault. Stored vaults name it by its id.
struct TreasureType {
    int id = 0;
    std::string_view technicalName;
    int value = 100;
    int rarity = 1;  // it is picked twice in so many tries
    float minScale = 0.75F;
    float maxScale = 1;
    std::optional<int> isVictoryAtDifficultyLevel;  // a crown: the level whose victories it rewards
    std::vector<Sprite> sprites;                    // never empty
};

// By id, with their pictures.
std::vector<TreasureType> CreateTreasureTypes(SpriteLibrary& library);

}  // namespace tl
