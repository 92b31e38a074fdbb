#pragma once

#include "core/match_listener.h"
#include "geometry/v2int.h"

namespace tl {

class Image;
class MapPointer;
class MatchView;
class Selection;
class Stage;
class Widget;
struct ThingType;
struct UiLinks;
struct WallPoint;

// The placement cursor: what is about to be bought, or has been earned, follows the pointer until a press puts it down.
class CreatingThing : public MatchListener {
public:
    CreatingThing(Stage& stage, MatchView& view, const UiLinks& links, const MapPointer& pointer, Selection& selection,
                  Widget& layer, Widget& buttonParent);

    // Whether the press was taken as a placement.
    bool Press();
    void Show();
    // Ends the buying. Free units wait on.
    void Clear();

    // A held press buys again at every step, and in time several times a step.
    void OnWorldRefreshed() override;
    void OnMatchClearing() override;

    const ThingType* thingType = nullptr;
    // What a watched video earned, which the next press on the map places while IsCanChose is set.
    const ThingType* thingsType = nullptr;
    int thingsCount = 0;
    bool IsCanChose = false;

private:
    bool PlaceFreeUnits();
    void CancelOnclcik() { Clear(); }
    void Click();
    void BuyWall();
    void BuyAtPointer();
    const WallPoint* FreeWallPoint() const;
    bool IsAllowedHere() const;

    Stage& stage_;
    MatchView& view_;
    const UiLinks& links_;
    const MapPointer& pointer_;
    Selection& selection_;
    Image& image_;
    int holdDownDuration_ = 0;
};

}  // namespace tl
