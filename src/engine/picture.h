#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/atlas.h"

namespace tl {

// What sprites share: one picture's size and, once it has been drawn, its place in textures.
struct Picture {
    std::string path;
    Vec2 size;
    bool packaged = true;
    bool damaged = false;
    int lastDrawnFrame = 0;
    int finestLevel = 0;             // that the next reading keeps; 0 is the picture at full size
    std::vector<AtlasPatch> levels;  // each half as fine as the one before, down to the coarsest
    std::vector<AtlasPatch> silhouetteLevels;
    std::vector<std::unique_ptr<Texture>> ownTextures;  // of levels too large for the atlas
};

}  // namespace tl
