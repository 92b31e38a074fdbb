/*
 * Turns the content catalogues into sprites by building a path from each technical name. The lists
 * follow catalogue order, so an entry is found by its id, and a missing picture leaves an empty
 * sprite in its place instead of shifting the rest. Depending on the picture, a gap is filled by a
 * substitute, logged or left empty. No import reads what another has loaded, but all except the
 * one for things append to lists, so each should run once.
 */
#include "view/pictures.h"

#include "content/manage_content.h"
#include "platform/log.h"
#include "view/sprite_loading.h"

namespace tl {
namespace {

constexpr int kWalkingFrames = 8;
// In world units; used for every wall type in place of a height measured from its picture.
constexpr float kGateHeight = 0.9F;

Vec2 PivotOf(PicturePoint point) {
    return {point.x, point.y};
}

}  // namespace

// The id is used as an index without a check, so ImportThingImages must have run. A blank type
// yields empty sprites.
const ThingSprites& Pictures::Of(const ThingType& type) const {
    return things[type.id];
}

Sprite Pictures::Named(std::string_view path, Vec2 pivot) const {
    return LoadImg(library_, path, pivot);
}

void Pictures::ImportThingImages() {
    // The list gets its full size first because it is filled by id and blank types are skipped;
    // their entries stay empty.
    things.assign(content_.thingTypes.size(), {});
    for (const ThingType& type : content_.thingTypes) {
        if (type.IsBlank()) continue;

        const std::string& name = type.technicalName;
        ThingSprites& sprites = things[type.id] = {
            .land = LoadPoses(type, name),
            .water = LoadPoses(type, "water/" + name),
            .sizeFixedForUI = Named("size_fixed_for_ui/" + name, PivotOf(type.pivot)),
            .wall = type.isWall ? LoadWall(name) : WallSprites{},
            .arrow = Named(type.arrowSprite),
            .shadow = Named(type.shadowSprite),
            .ownerRing = Named(type.ownerSprite),
            .ownerRingWater = Named(type.ownerSpriteWater),
        };
        // The pivot is a fraction of the picture's height, counted from the bottom. A picture 2
        // units tall with its pivot at 0.25 gives a height of 2 * 0.75 = 1.5.
        sprites.height = type.isWall ? kGateHeight : sprites.land.still.WorldSize().y * (1 - type.pivot.y);
        // The substitute is the land picture, so this must follow the loading of the poses.
        if (!sprites.sizeFixedForUI) sprites.sizeFixedForUI = sprites.land.still;
        if (!sprites.land.attacking.empty() && sprites.water.attacking.empty()) {
            log_.Error("{} spritesattacking water null", type.name);
        }
    }
}

ThingPoses Pictures::LoadPoses(const ThingType& type, std::string_view name) const {
    const Vec2 pivot = PivotOf(type.pivot);
    ThingPoses poses{.still = Named(name, pivot)};
    if (type.canAttack) {
        // One fewer than the full count, because the still picture is put in front as the first
        // frame.
        constexpr int kFrames = ThingType::kAttackImageCount - 1;
        poses.attacking = LoadListOfSprites(library_, fmt::format("{}_att", name), kFrames, pivot);
        // The still picture is added only if attack frames were found. Otherwise the list would
        // never be empty, and the check for missing water frames in ImportThingImages could not
        // work.
        if (!poses.attacking.empty()) poses.attacking.insert(poses.attacking.begin(), poses.still);
    }
    if (type.isMobile) poses.moving = LoadListOfSprites(library_, fmt::format("{}_move", name), kWalkingFrames, pivot);
    return poses;
}

WallSprites Pictures::LoadWall(std::string_view name) const {
    // These pieces belong to the wall's own name, whereas the four gate pictures below are shared
    // by all walls.
    const auto piece = [&](std::string_view suffix) { return Named(fmt::format("{}_{}", name, suffix)); };
    return {
        .bottom = piece("bottom"),
        .top = piece("top"),
        .sideTop = piece("side_top"),
        .sideBottom = piece("side_bottom"),
        .topBottomGateOpen = Named("gate_top_bottom_open"),
        .topBottomGateClosed = Named("gate_top_bottom_closed"),
        .sideGateOpen = Named("gate_side_open"),
        .sideGateClosed = Named("gate_side_closed"),
    };
}

void Pictures::ImportTerrainImages() {
    for (const TerrainType& terrain : content_.terrainTypes) {
        const std::string base = "terrain/" + terrain.technicalName;
        // Only the disc has a substitute; the other terrain pictures stay empty when missing.
        const Sprite disc = Named(base);
        terrains.push_back({
            .disc = disc ? disc : Named("terrain/sunny_forest"),
            .base = Named(base + "_base"),
            .tractDetail = Named(base + "_tractdetail"),
            .bridgeRight = Named(base + "_bridge_right"),
            .bridgeRightBase = Named(base + "_bridge_base_right"),
            .bridgeUp = Named(base + "_bridge_up"),
            .bridgeDownBase = Named(base + "_bridge_base_down"),
        });
    }
    // Counting stops at the first missing number: with clouds 0, 1 and 3 present, only 0 and 1 are
    // loaded.
    for (int i = 0; const Sprite cloud = Named(fmt::format("terrain/cloud_{}", i)); ++i) clouds.push_back(cloud);
    notDiscoveredMark = Named("terrain/not_discovered");
    for (const PropType& prop : content_.propTypes) {
        props.push_back(LoadImgResourcesAll(library_, prop.Folder(), PivotOf(prop.pivot)));
    }
}

void Pictures::ImportMonsterHuntRaceGamemodeImages() {
    for (const MonsterHuntType& hunt : content_.monsterHuntTypes) {
        monsterHunts.push_back(Expected("ui/huntable", hunt.technicalName));
    }
    for (const Race& leader : content_.races) {
        // Ghost has no picture to expect, so it gets an empty sprite without a warning, which
        // keeps the later races at their own ids.
        races.push_back(leader.id == race::Ghost ? Sprite{} : Expected("ui", leader.technicalName));
    }
    for (const GameMode& gameMode : content_.gameModes) gameModes.push_back(Expected("ui", gameMode.technicalName));
}

// Logs a missing picture but still returns the empty sprite, so the caller's list keeps its
// length.
Sprite Pictures::Expected(std::string_view folder, std::string_view name) const {
    const std::string path = fmt::format("{}/{}", folder, name);
    const Sprite sprite = Named(path);
    if (!sprite) log_.Warning("Sprite {} null", path);
    return sprite;
}

void Pictures::ImportIconAndMiscImages() {
    const auto icon = [this](std::string_view name) { return Named(fmt::format("ui/icon_{}", name)); };
    resourceIcons = {icon("wood"), icon("food"), icon("gold")};
    // The position in this list is the slot: monsters are 0, you are 4, rebels are 7. Reordering
    // it would give factions each other's icons.
    for (const char* faction : {"monsters", "kingdom", "barbars", "bandits", "you", "invaders", "cult", "rebels"}) {
        factionIcons.push_back(icon(fmt::format("faction_{}_64", faction)));
    }
    for (const TechType& tech : content_.techTypes) techIcons.push_back(Named("ui/tech/" + tech.technicalName));
    iconDamage = icon("damage");
    iconDamageRanged = icon("damage_ranged");
    iconArmor = icon("armor");
    iconHp = icon("hp");
    iconXp = icon("xp");
    iconUpgrade = icon("upgrade");
    iconAbility = icon("ability");
    iconExtraLife = icon("extra_life");
    ImportEffectImages();
}

void Pictures::ImportEffectImages() {
    shadowUnit = Named(picture::ShadowUnit);
    selectionRing = Named("selection_ring");
    selectionRingWater = Named("water/selection_ring");
    explosionGround = Named("ingame_extras/explosion_ground");
    orb = Named("ingame_extras/orb");
    sleepingZ = Named("ingame_extras/sleeping_z");
    stunStar = Named("particles/star");
    glow = Named("particles/glow");
    speechBubble = Named("ingame_extras/speech_bubble");
    speechBubbleTail = Named("ingame_extras/speech_bubble_tail");

    // This pivot is the middle of the bottom edge, so the pole stands on its point instead of
    // being centred on it.
    flagPole = Named("flag_pole", {0.5F, 0});
    flagPoleWater = Named("water/flag_pole", {0.5F, 0});
    // The second value is milliseconds per frame. Ten flag frames of 100 make a loop of 1000, so
    // time 1250 shows frame 2.
    flag = {LoadListOfSprites(library_, "ingame_extras/flag", 10), 100};
    explosionSplash = {LoadListOfSprites(library_, "ingame_extras/explosion_splash", 8), 50};
    explosionSplashSmall = {LoadListOfSprites(library_, "ingame_extras/explosion_splash_small", 8, {0.5F, 0.35F}), 50};
    flame = {LoadListOfSprites(library_, "ingame_extras/headburn", 7), 40};
    freeze = {LoadListOfSprites(library_, "ingame_extras/freeze", 6), 80};

    if (!flagPoleWater) log_.Info("Flagpolewater image loading: null");
    if (flag.frames.empty()) log_.Info("Flag images null");
    if (flame.frames.empty()) log_.Info("Flame images null");
}

}  // namespace tl
