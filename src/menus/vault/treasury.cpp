/*
 * Fills the vault during a visit: once the doors are nearly open, random tries drop valuables
 * until their value reaches the cap for the lifetime score, and after that the crowns still owed.
 * Each piece is a picture with a body in the physics world, and both are thrown away together when
 * a visit begins. Update moves the doors first, then drops, steps the world and ages the pieces,
 * so a new piece already falls in the frame that creates it.
 */
#include "menus/vault/treasury.h"

#include <algorithm>
#include <cmath>

#include "content/manage_content.h"
#include "core/general.h"
#include "engine/engine.h"
#include "menus/vault/vault_room.h"
#include "view/stage.h"

namespace tl {
namespace {

constexpr float kTreasureHardCap = 300000;
constexpr int kLeastRoomForValuables = 100;
constexpr float kDropChance = 0.01F;
constexpr float kSparkleChance = 0.01F;

// The push grows with the cube of a piece's scale, and so does its mass.
constexpr float kPush = 300000;
constexpr float kMass = 600;
constexpr float kFastestSpin = 900;
constexpr float kCrownTilt = 18;  // a crown always lands the right way up

// A body is smaller than its picture, so that the pieces overlap as in a deep pile.
constexpr float kBodyShare = 0.68F;
constexpr float kPieceScale = 1.25F;

float TreasureCapFor(int totalScoreEver) {
    constexpr float kForAnyScore = 10;
    const auto total = static_cast<float>(totalScoreEver);
    // A score of 10000 gives 100 * (10 + 100) = 11000; no score gives no treasure. The hard cap
    // limits the sum before it is multiplied by 100.
    return total > 0 ? 100 * std::min(kForAnyScore + std::sqrt(total), kTreasureHardCap) : 0;
}

// From how far away all that the player has earned fits the room.
float ReachFor(const General& general) {
    constexpr float kValueThatFits = 80000;
    constexpr float kValueAsBulkyAsACrown = 500;
    float bulk = TreasureCapFor(general.progress.totalScoreEver);
    const auto addCrowns = [&bulk](const auto& levels) {
        for (const auto& level : levels) bulk += kValueAsBulkyAsACrown * static_cast<float>(level.victories);
    };
    addCrowns(general.content.difficultyLevels);
    addCrowns(general.content.aiDifficultyLevels);
    // The root is taken because room grows with the square of the distance: a bulk of 320000, four
    // times what fits, needs a reach of 2, if the furthest reach allows it. Up to 80000 it stays
    // at 1.
    return std::min(std::sqrt(std::max(1.0F, bulk / kValueThatFits)), vault_room::kFurthestReach);
}

}  // namespace

Treasury::Treasury(Stage& stage)
    : treasureTypes(CreateTreasureTypes(stage.engine.sprites)), stage_(stage), random_(stage.engine.random) {
    ClearTreasurePieces();
}

// The pieces go before the world is replaced, since their bodies point into it. The constructor
// calls this too, so physics_ always holds a world.
void Treasury::ClearTreasurePieces() {
    treasurePieces.clear();
    reach = ReachFor(stage_.general);
    physics_.emplace(reach);
    spawnedTreasureValue = 0;
    spawnedVictoryCounts_.assign(stage_.content.difficultyLevels.size(), 0);
    spawnedAiVictoryCounts_.assign(stage_.content.aiDifficultyLevels.size(), 0);
}

void Treasury::ReCalculateItemCaps() {
    treasureCap = TreasureCapFor(stage_.general.progress.totalScoreEver);
}

void Treasury::ResetTreasuryAnimations() {
    stage_.sound.PlaySoundOnScreen(stage_.sound.doorSlide);
    doorOpening = 0;
}

void Treasury::Update(float seconds) {
    MoveDoors(seconds);
    // With the default speed of 100 and a chance of 0.01, about one piece drops per frame, however
    // long the frame is.
    for (float attempt = 0; DoorsAreOpen() && attempt < spawnSpeed; ++attempt) {
        if (random_.Value() < kDropChance) DropTreasure();
    }
    physics_->Step(seconds);
    AgePieces(seconds);
    GrowHalo();
}

// The returned reference lasts only until the next piece is created, as the vector may move. The
// piece keeps a pointer to its type, so the type has to outlive it.
TreasurePiece& Treasury::CreateTreasurePiece(const TreasureType& type, std::optional<Vec2> position) {
    const Sprite image = random_.Pick(type.sprites);
    const float scale = random_.Between(type.minScale, type.maxScale) * kPieceScale;
    const Vec2 place = position.value_or(vault_room::AtReach(vault_room::kCreationArea, reach));
    HeapBody body = physics_->Add(place, image.PixelSize() * scale * kBodyShare);
    treasurePieces.push_back({&type, image, scale, body});

    // The first pieces fall nearly straight and start a heap; later ones spread over it.
    const float speed = kPush / kMass * reach * std::clamp(static_cast<float>(treasurePieces.size()) / 100, 0.1F, 1.0F);
    // At reach 1 the speed is 50 pixels a second for the first ten pieces, 250 at fifty and 500
    // from a hundred on. The vertical part never points down.
    const Vec2 velocity{random_.Between(-speed, speed), random_.Between(0, speed)};
    body.Push(velocity, random_.Between(-kFastestSpin, kFastestSpin));
    // Has to follow the push: fixing the rotation also stops the spin that was just given.
    if (type.isVictoryAtDifficultyLevel) body.HoldAt(random_.Between(-kCrownTilt, kCrownTilt));
    return treasurePieces.back();
}

const TreasureType* Treasury::GetTreasureTypeOfDifficultyLevel(int level) const {
    const auto crown = std::ranges::find_if(
        treasureTypes, [level](const TreasureType& type) { return type.isVictoryAtDifficultyLevel == level; });
    return crown == treasureTypes.end() ? nullptr : &*crown;
}

void Treasury::MoveDoors(float seconds) {
    constexpr float kLongestFrame = 0.05F;
    constexpr float kSharePerSecond = 3;
    // Counts frames, not seconds. A wait of 10 keeps the doors still for nine updates, and they
    // start to move in the tenth.
    framesTowaitBeforeOpeningDoors_ = std::max(0, framesTowaitBeforeOpeningDoors_ - 1);
    if (framesTowaitBeforeOpeningDoors_ > 0) return;
    // Covers a share of the distance that is left, so the doors slow down towards the end. The
    // frame limit keeps that share at 15% or less, so they can't overshoot.
    doorOpening += std::min(seconds, kLongestFrame) * (vault_room::kDoorTravel - doorOpening) * kSharePerSecond;
}

// The doors only creep up on their full travel, so the last 150 pixels count as open.
bool Treasury::DoorsAreOpen() const {
    constexpr float kNearEnough = 150;
    return vault_room::kDoorTravel - doorOpening < kNearEnough;
}

void Treasury::DropTreasure() {
    const auto room = static_cast<int>(std::lrint(static_cast<double>(treasureCap) - spawnedTreasureValue));
    // With a cap of 11000 and 10950 spawned, the room of 50 is too small and crowns get their
    // turn. A cap lowered below the spawned value makes the room negative, with the same result.
    if (room >= kLeastRoomForValuables) {
        const TreasureType& type = PickValuable(room);
        CreateTreasurePiece(type);
        spawnedTreasureValue += type.value;
    } else {
        DropCrowns(stage_.content.difficultyLevels, spawnedVictoryCounts_);
        DropCrowns(stage_.content.aiDifficultyLevels, spawnedAiVictoryCounts_);
    }
}

const TreasureType& Treasury::PickValuable(int room) {
    // Goes from the back, so the rare kinds are tried before the chunks. The search ends before
    // the first kind, and the end iterator points to that one, so there is always a result to
    // return; its value of 50 fits any room that gets here.
    return *std::find_if(treasureTypes.rbegin(), std::prev(treasureTypes.rend()), [&](const TreasureType& type) {
        return type.value <= room && !type.isVictoryAtDifficultyLevel && random_.Range(0, type.rarity) < 2;
    });
}

// Drops at most one crown per level in each call, so the levels take turns. The level's id indexes
// the counts, so ids have to stay below the number of levels.
template <typename Levels>
void Treasury::DropCrowns(const Levels& levels, std::vector<int>& spawnedCounts) {
    for (const auto& level : levels) {
        if (level.victories <= spawnedCounts[level.id]) continue;
        CreateTreasurePiece(*GetTreasureTypeOfDifficultyLevel(level.id));
        ++spawnedCounts[level.id];
    }
}

void Treasury::AgePieces(float seconds) {
    for (TreasurePiece& piece : treasurePieces) {
        piece.duration += seconds;
        // Each frame a piece has one chance in a hundred to start sparkling again from age 0.
        piece.sparkleAge = random_.Value() < kSparkleChance ? 0 : piece.sparkleAge + seconds;
    }
}

void Treasury::GrowHalo() {
    constexpr float kPiecesWithoutHalo = 10;
    constexpr float kPiecesForItsOwnSize = 70;
    constexpr float kLargest = 3;
    const auto settled = static_cast<float>(std::ranges::count_if(treasurePieces, &TreasurePiece::IsSettled));
    const float targetS = std::min(settled / kPiecesForItsOwnSize, kLargest);
    // Up to ten settled pieces show no halo. With 140 the target is 2, from 210 on it is 3, and
    // each frame closes a tenth of the gap.
    haloScale = settled <= kPiecesWithoutHalo ? kNoHalo : haloScale + (targetS - haloScale) / 10;
}

}  // namespace tl
