/*
 * Puts "img/" before a path and asks the sprite library for one picture, a numbered run or a whole
 * folder.
 */
#include "view/sprite_loading.h"

#include <fmt/core.h>

#include "engine/sprite_library.h"

namespace tl {

Sprite LoadImg(SpriteLibrary& library, std::string_view path, Vec2 pivot) {
    // An empty path never reaches the library.
    return path.empty() ? Sprite{} : library.Load(fmt::format("img/{}", path), pivot);
}

std::vector<Sprite> LoadListOfSprites(SpriteLibrary& library, std::string_view name, int numberOfFrames, Vec2 pivot) {
    std::vector<Sprite> frames;
    for (int i = 0; i < numberOfFrames; ++i) {
        const Sprite frame = LoadImg(library, fmt::format("{}_0000{}", name, i), pivot);
        // Stopping here keeps empty sprites out of the list, so it may be shorter than asked.
        if (!frame) break;
        frames.push_back(frame);
    }
    return frames;
}

std::vector<Sprite> LoadImgResourcesAll(SpriteLibrary& library, std::string_view folder, Vec2 pivot) {
    return library.LoadFolder(fmt::format("img/{}", folder), pivot);
}

}  // namespace tl
