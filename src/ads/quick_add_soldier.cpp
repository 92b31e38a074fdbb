/*
 * Builds a panel in two halves that offers free units, buildings and resources for watching a
 * video. A click on a tile asks the facade for a rewarded video and subscribes once to its
 * OnADComplete. When that is raised, a resource is granted at once, while a unit or building, kept
 * in chosen_ meanwhile, is handed to armFreeUnits. The tiles' handlers capture this object, so it
 * has to stay alive and in place for as long as they can run.
 */
#include "ads/quick_add_soldier.h"

#include <algorithm>

#include "ads/ad_links.h"
#include "ads/onder_ad_mangger.h"
#include "content/manage_content.h"
#include "core/general.h"
#include "engine/engine.h"
#include "view/stage.h"
#include "view/window_widgets.h"

namespace tl {
namespace {

// Technical names with the number given for one video. Each name must exist in the content's
// thingTypes, because ThingItem uses the search's result directly.
constexpr ThingOffer kUnits[] = {
    {"pumpkin_worker", 5}, {"pumpkin_man", 5}, {"healer", 5}, {"archer", 5},         {"wizard", 5},
    {"vampire_l3", 1},     {"boss_knight", 1}, {"dragon", 1}, {"necromancer_l3", 1},
};

constexpr ThingOffer kBuildings[] = {
    {"necro_tower_l3", 1}, {"fire_tower", 1}, {"poison_tower", 1}, {"farm", 5}, {"mystery_box", 5},
};

// Both the number on a resource's tile and the amount granted.
constexpr int kResourceReward = 1000;

constexpr int kColumns = 3;
constexpr float kTileGap = 8;
constexpr Vec2 kTileSize{114, 128};
constexpr Vec2 kHalfSize{422, 574};
constexpr float kMenuClearance = 288;  // from the middle of the screen
// From this canvas scale on, 1.5 itself included, the halves shrink to kCrampedScale. The scale is
// compared in each frame, so a change takes effect while the panel is open.
constexpr float kLargestUIScale = 1.5F;
constexpr float kCrampedScale = 0.8F;

// `side` is -1 for the left and 1 for the right.
Panel Half(Stage& stage, float side) {
    // The left half gets the pivot 0.5 + 0.5 = 1 and the offset -288, the right one the pivot 0
    // and the offset 288. Each thus hangs by its inner edge, and 576 units between them stay free
    // for the menu.
    return Column()
        .Framed()
        .Width(kHalfSize.x)
        .MinSize(0, kHalfSize.y)
        .Justify(Alignment::Centre)
        .Padding(32)
        .Gap(12)
        .Pivot({0.5F - side / 2, 0.5F})
        .Offset({side * kMenuClearance, 16})
        .EachFrame([&canvas = stage.engine.canvas](Panel& half) {
            half.scale = canvas.uiScale >= kLargestUIScale ? kCrampedScale : 1;
        });
}

Label Caption(std::string_view phrase) {
    return Heading(Text::Phrase(phrase)).Centred().OneLine();
}

// Things and resources share this tile; the name and the click are left to the caller.
Button OfferTile(Stage& stage, Sprite picture, std::string amount, Text tip) {
    return Button()
        .Skinned(stage.style.tile)
        .Size(kTileSize.x, kTileSize.y)
        .Padding(8)
        .EachFrame(GrowUnderPointer)
        .EachFrame(stage.toolTip.OnHover(std::move(tip)))
        .With(Column().Fill().With(Image(picture).Height(80),
                                   Row()
                                       .Gap(4)
                                       .Justify(Alignment::Centre)
                                       .With(Image(stage.pictures.Named("ui/icon_video")).Size(30, 30),
                                             Label(std::move(amount)).Bold().FontSize(24))));
}

}  // namespace

QuickAddSoldier::QuickAddSoldier(Stage& stage, OnderADMangger& facade, const AdLinks& links)
    : stage_(stage), facade_(facade), links_(links) {
    // A dialog hides the panel without touching shown_, so the panel comes back by itself when the
    // dialog closes.
    stage.layers.adverts.Add(Stack()
                                 .Named("QuickAddSoldier")
                                 .Fill()
                                 .VisibleWhen([this] { return shown_ && !links_.isDialogShown(); })
                                 .With(Stack().Named("bg").Fill().With(LeftHalf(), RightHalf())));
}

// A refused request is not remembered: once the network game or replay is over, Show has to be
// called again.
void QuickAddSoldier::Show(bool shown) {
    // Rewards are no orders: the other peer would not hear of them, and a replay brings its own.
    shown_ = shown && !stage_.general.isNetworkGame && !stage_.general.isWatchingReplay;
}

// Also gives up a reward that is still waiting, so a video that ends later brings nothing.
// Show(false) only hides the panel and leaves the reward pending.
void QuickAddSoldier::Withdraw() {
    shown_ = false;
    facade_.OnADComplete.UnsubscribeAll(this);
}

Panel QuickAddSoldier::LeftHalf() {
    return Half(stage_, -1)
        .Named("QuickAddSoldierLeft")
        .With(Caption("rewards_units"), ThingGrid(kUnits),
              Label(Text::Phrase("rewards_hint")).FontSize(22).Centred().Tint(Style::kFaint));
}

Panel QuickAddSoldier::RightHalf() {
    return Half(stage_, 1)
        .Named("QuickAddSoldierRight")
        .With(
            Caption("rewards_buildings"), ThingGrid(kBuildings), Caption("rewards_resources"),
            Grid(kColumns).Gap(kTileGap).With(ResourceItem("AddWood", resource::Wood, &QuickAddSoldier::AddWood),
                                              ResourceItem("AddFood", resource::Food, &QuickAddSoldier::AddFood),
                                              ResourceItem("Addquarts", resource::Gold, &QuickAddSoldier::Addquarts)));
}

Panel QuickAddSoldier::ThingGrid(std::span<const ThingOffer> offers) {
    return Grid(kColumns).Gap(kTileGap).WithEach(offers, [this](const ThingOffer& offer) { return ThingItem(offer); });
}

Button QuickAddSoldier::ThingItem(const ThingOffer& offer) {
    const ThingType& type =
        *std::ranges::find(stage_.content.thingTypes, offer.technicalName, &ThingType::technicalName);
    // The tip and the click both keep the type's address, so the content's types must stay where
    // they are while the tile exists.
    const auto tip = [&type] { return fmt::format("<b>{}</b>\n{}", type.name, type.description); };
    return OfferTile(stage_, stage_.pictures.Of(type).sizeFixedForUI, fmt::format("×{}", offer.count), tip)
        .Named(type.technicalName)
        .OnClick([this, things = FreeThings{&type, offer.count}] { ItemOnclcik(things); });
}

// The id is an index into both the resource types and the icons, so the two must have the same
// order.
Button QuickAddSoldier::ResourceItem(std::string name, int resourceId, void (QuickAddSoldier::*offer)()) {
    const auto tip = [&type = stage_.content.resourceTypes[resourceId]] { return type.name; };
    return OfferTile(stage_, stage_.pictures.resourceIcons[resourceId], std::to_string(kResourceReward), tip)
        .Named(std::move(name))
        .OnClick([this, offer] { (this->*offer)(); });
}

// Stored before the video is requested, because Complete reads chosen_ and gets no copy of its
// own.
void QuickAddSoldier::ItemOnclcik(FreeThings things) {
    chosen_ = things;
    AddThing();
}

void QuickAddSoldier::AddThing() {
    stage_.log.Info("开始播放了没啊？");
    WatchVideoFor([this] { Complete(); });
}

// Runs when the video is completed. The game resumes and the panel closes along with the menus, so
// another offer needs a new Show.
void QuickAddSoldier::Complete() {
    stage_.log.Info("播放完毕没？");
    stage_.general.UnPause();
    links_.hideAllMenus();
    shown_ = false;
    links_.armFreeUnits(*chosen_.type, chosen_.count);
}

void QuickAddSoldier::AddWood() {
    AddResource(resource::Wood);
}

void QuickAddSoldier::Addquarts() {
    AddResource(resource::Gold);
}

void QuickAddSoldier::AddFood() {
    AddResource(resource::Food);
}

// Touches neither the pause nor shown_, unlike Complete, so the panel stays open and the next tile
// can be clicked straight away.
void QuickAddSoldier::AddResource(int resourceId) {
    WatchVideoFor([this, resourceId] { stage_.general.GrantReward(ResourceReward{resourceId, kResourceReward}); });
}

// Each click subscribes its reward for a single completion. Subscribing under this object is what
// lets Withdraw cancel it.
void QuickAddSoldier::WatchVideoFor(std::function<void()> reward) {
    facade_.PlayVideoAds(ADType::StimulateAD);
    facade_.OnADComplete.SubscribeOnce(this, [reward = std::move(reward)](std::string_view) { reward(); });
}

}  // namespace tl
