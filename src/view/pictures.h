#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/resource_type.h"
#include "engine/sprite.h"

namespace tl {

class Log;
class ManageContent;
class SpriteLibrary;
struct ThingType;

// A kind of thing on land, or half sunk in water.
struct ThingPoses {
    Sprite still;
    std::vector<Sprite> attacking;  // the still picture first
    std::vector<Sprite> moving;
};

struct WallSprites {
    Sprite bottom;
    Sprite top;
    Sprite sideTop;
    Sprite sideBottom;
    Sprite topBottomGateOpen;
    Sprite topBottomGateClosed;
    Sprite sideGateOpen;
    Sprite sideGateClosed;
};

struct ThingSprites {
    ThingPoses land;
    ThingPoses water;
    Sprite sizeFixedForUI;
    WallSprites wall;
    Sprite arrow;
    Sprite shadow;
    Sprite ownerRing;
    Sprite ownerRingWater;
    float height = 0;  // from its pivot to the top of its head, in world units
};

struct TerrainSprites {
    Sprite disc;
    Sprite base;
    Sprite tractDetail;
    Sprite bridgeRight;
    Sprite bridgeRightBase;
    Sprite bridgeUp;
    Sprite bridgeDownBase;
};

// Frames that each last equally long.
struct ManualAnimation {
    int Duration() const { return frameDuration * static_cast<int>(frames.size()); }
    // So many ms after its start; it repeats.
    Sprite FrameAt(int time) const { return frames.empty() ? Sprite{} : frames[time % Duration() / frameDuration]; }

    std::vector<Sprite> frames;
    int frameDuration = 1;
};

// The pictures of everything in the catalogues, each list by id. The four imports are steps of the start-up.
class Pictures {
public:
    Pictures(SpriteLibrary& library, const ManageContent& content, Log& log)
        : library_(library), content_(content), log_(log) {}

    void ImportThingImages();
    void ImportTerrainImages();
    void ImportMonsterHuntRaceGamemodeImages();
    void ImportIconAndMiscImages();

    const ThingSprites& Of(const ThingType& type) const;
    // Any other picture, by its path below "img/".
    Sprite Named(std::string_view path, Vec2 pivot = kCentrePivot) const;

    std::vector<ThingSprites> things;
    std::vector<TerrainSprites> terrains;
    std::vector<std::vector<Sprite>> props;
    std::vector<Sprite> monsterHunts;
    std::vector<Sprite> races;
    std::vector<Sprite> gameModes;
    std::vector<Sprite> techIcons;
    std::vector<Sprite> factionIcons;  // by slot
    std::array<Sprite, kResourceCount> resourceIcons;

    Sprite iconDamage;
    Sprite iconDamageRanged;
    Sprite iconArmor;
    Sprite iconHp;
    Sprite iconXp;
    Sprite iconUpgrade;
    Sprite iconAbility;
    Sprite iconExtraLife;

    std::vector<Sprite> clouds;
    Sprite notDiscoveredMark;
    Sprite flagPole;
    Sprite flagPoleWater;
    Sprite shadowUnit;
    Sprite selectionRing;
    Sprite selectionRingWater;
    Sprite explosionGround;
    Sprite orb;
    Sprite sleepingZ;
    Sprite stunStar;
    Sprite glow;
    Sprite speechBubble;
    Sprite speechBubbleTail;
    ManualAnimation flag;
    ManualAnimation explosionSplash;
    ManualAnimation explosionSplashSmall;
    ManualAnimation flame;
    ManualAnimation freeze;

private:
    void ImportEffectImages();
    ThingPoses LoadPoses(const ThingType& type, std::string_view name) const;
    WallSprites LoadWall(std::string_view name) const;
    Sprite Expected(std::string_view folder, std::string_view name) const;

    SpriteLibrary& library_;
    const ManageContent& content_;
    Log& log_;
};

}  // namespace tl
