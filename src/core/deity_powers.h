#pragma once

#include "geometry/v2int.h"

namespace tl {

class General;

// A developer's god-like powers. They act at once, outside the orders, on the point or on the tract closest to it, so
// they are for single-player matches only.

// One projectile of that kind of shooter, made where it lands.
void StrikePoint(General& general, int kindId, V2Int point);
// Projectiles from all around.
void RainOnPoint(General& general, int kindId, int count, V2Int point);
void PlantForest(General& general, V2Int point);
void RaiseHorde(General& general, V2Int point);
// Everything but resources and dummies comes over to the local player.
void ConvertTract(General& general, V2Int point);
void FloodTract(General& general, V2Int point);

}  // namespace tl
