#pragma once

#include <optional>
#include <vector>

#include "menus/vault/treasure_piece.h"
#include "menus/vault/treasure_type.h"

namespace tl {

class Random;
class Stage;

// The vault: behind two sliding doors, treasure for the lifetime score and a crown for every victory pile up from
// visit to visit. Places are those of vault_room.h.
class Treasury {
public:
    static constexpr float kNoHalo = 0.0001F;

    explicit Treasury(Stage& stage);

    // A visit begins with these four, in this order.
    void ClearTreasurePieces();
    void ReCalculateItemCaps();
    void ResetTreasuryAnimations();
    void LoadTreasury();

    void SaveTreasury();
    void Update(float seconds);

    // Without a position it drops in from above.
    TreasurePiece& CreateTreasurePiece(const TreasureType& type, std::optional<Vec2> position = {});
    // The crown; null for a level that has none.
    const TreasureType* GetTreasureTypeOfDifficultyLevel(int level) const;
    bool IsAtRest() const { return physics_->IsAtRest(); }

    const std::vector<TreasureType> treasureTypes;
    std::vector<TreasurePiece> treasurePieces;  // in order of creation
    float spawnSpeed = 100;                     // tries a frame, of which one in a hundred drops something
    float treasureCap = 4500;
    int spawnedTreasureValue = 0;
    float reach = 1;
    float doorOpening = 0;  // how far each door has slid from the middle
    float haloScale = kNoHalo;

private:
    void MoveDoors(float seconds);
    bool DoorsAreOpen() const;
    void DropTreasure();
    const TreasureType& PickValuable(int room);
    template <typename Levels>
    void DropCrowns(const Levels& levels, std::vector<int>& spawnedCounts);
    void AgePieces(float seconds);
    void GrowHalo();
    void RestorePieces(std::string_view content);

    Stage& stage_;
    Random& random_;
    std::optional<HeapPhysics> physics_;
    std::vector<int> spawnedVictoryCounts_;
    std::vector<int> spawnedAiVictoryCounts_;
    int framesTowaitBeforeOpeningDoors_ = 0;
};

}  // namespace tl
