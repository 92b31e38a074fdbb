#pragma once

#include <vector>

#include "core/card_entries.h"

namespace tl {

class Button;
class CardActions;
class HintArrow;
class Panel;
class Stage;
class Widget;

// The buttons along the bottom of the screen with which the player buys, builds and researches.
class CommandCard {
public:
    CommandCard(Stage& stage, CardActions& actions, HintArrow& hintArrow, Widget& parent);

    // E turns the page.
    void ReadKeys();

private:
    void Refresh(Widget& grid);
    Button Tile(const CardEntry& entry);
    Panel PriceTag(const CardEntry& entry, int resourceId) const;
    void RefreshAvailability(Button& tile, const CardEntry& entry) const;
    bool IsFirstStoreHouseButton(const CardEntry& entry) const;

    Stage& stage_;
    CardActions& actions_;
    HintArrow& hintArrow_;
    std::vector<CardEntry> shown_;
};

}  // namespace tl
