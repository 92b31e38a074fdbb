#pragma once

#include <string_view>
#include <vector>

#include "engine/sprite.h"

namespace tl {

class SpriteLibrary;

// Paths lie below "img/". What is missing gives an empty sprite or an empty list, and no complaint.

Sprite LoadImg(SpriteLibrary& library, std::string_view path, Vec2 pivot = kCentrePivot);

// The frames "name_00000", "name_00001" and so on, up to the first that is missing.
std::vector<Sprite> LoadListOfSprites(SpriteLibrary& library, std::string_view name, int numberOfFrames,
                                      Vec2 pivot = kCentrePivot);

// Every picture of the folder, in name order.
std::vector<Sprite> LoadImgResourcesAll(SpriteLibrary& library, std::string_view folder, Vec2 pivot = kCentrePivot);

}  // namespace tl
