/*
 * Offers a bonus of wood, food or gold for the next match start, each in return for a video.
 * Clicking a tile asks for the video, its completion sets the resource's entry in
 * General::startRewards, and the tile, which watches that entry, gives way to a granted one. When
 * the entry is cleared again, the offer returns by itself.
 */
#include "menus/start_bonuses.h"

#include <fmt/core.h>

#include "content/manage_content.h"
#include "core/general.h"
#include "menus/main_menu_buttons.h"
#include "menus/menu_widgets.h"
#include "view/stage.h"

namespace tl {
namespace {

// The next match start spends each of them.
void AddWoodComplete(General& general) {
    // A flag and not a count, so completing twice grants no more than once.
    general.startRewards[resource::Wood] = true;
}

void AddquartsComplete(General& general) {
    general.startRewards[resource::Gold] = true;
}

void AddAddFoodComplete(General& general) {
    general.startRewards[resource::Food] = true;
}

// The tile watches the entry of resourceId while complete sets an entry of its own choice. Both
// must mean the same resource, or the offer would stay up after the video.
Panel Bonus(MainMenuButtons& menus, int resourceId, const std::string& name, void (*complete)(General&)) {
    Stage& stage = menus.stage;
    const bool& granted = stage.general.startRewards[resourceId];
    // Makes a new icon and label on each call, since both tiles need their own.
    const auto face = [&] {
        return Row().Gap(4).With(Image(stage.pictures.resourceIcons[resourceId]).Size(44, 44),
                                 Label(fmt::format("+{}", General::kStartRewardAmount)).Bold().FontSize(24));
    };
    // Runs long after Bonus has returned, so the id and the function are captured by value. The
    // click itself grants nothing; that waits for the completion.
    const auto ask = [&menus, resourceId, complete] {
        menus.links.showTips(resourceId);
        menus.links.onNextCompletion([&general = menus.stage.general, complete] { complete(general); });
    };

    // Both tiles fill the same 164 by 64 space under opposite conditions, so exactly one shows and
    // the row does not shift when a bonus is granted.
    return Stack().Size(164, 64).With(Tile(stage, {.tip = Text::Phrase("offer_start_bonus"), .choose = ask})
                                          .Named(name + "Btn")
                                          .Fill()
                                          .VisibleWhen([&granted] { return !granted; })
                                          .With(face(), Badge(stage, "ui/icon_video")),
                                      Stack()
                                          .Named(name)
                                          .Fill()
                                          .Background(stage.style.chosenTile.normal)
                                          .VisibleWhen([&granted] { return granted; })
                                          .EachFrame(stage.toolTip.OnHover(Text::Phrase("offer_start_bonus_granted")))
                                          .With(face(), Badge(stage, "ui/icon_check")));
}

}  // namespace

Panel StartBonuses(MainMenuButtons& menus, Flow flow) {
    return Panel(flow)
        .Named("AdvertingAdd")
        .Gap(kMenuGap)
        .With(Bonus(menus, resource::Wood, "AddWood", AddWoodComplete),
              Bonus(menus, resource::Food, "AddFood", AddAddFoodComplete),
              Bonus(menus, resource::Gold, "AddGold", AddquartsComplete));
}

}  // namespace tl
