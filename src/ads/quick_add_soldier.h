#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace tl {

class Button;
class OnderADMangger;
class Panel;
class Stage;
struct AdLinks;
struct ThingType;

struct ThingOffer {
    std::string_view technicalName;
    int count;
};

// The reward panel, whose halves stand left and right of the pause menu: free things and resources for a video each.
class QuickAddSoldier {
public:
    QuickAddSoldier(Stage& stage, OnderADMangger& facade, const AdLinks& links);
    QuickAddSoldier(const QuickAddSoldier&) = delete;
    QuickAddSoldier& operator=(const QuickAddSoldier&) = delete;

    void Show(bool shown);
    // The match is over: the panel goes, and with it the rewards that still wait for a video.
    void Withdraw();

private:
    struct FreeThings {
        const ThingType* type = nullptr;
        int count = 0;
    };

    Panel LeftHalf();
    Panel RightHalf();
    Panel ThingGrid(std::span<const ThingOffer> offers);
    Button ThingItem(const ThingOffer& offer);
    Button ResourceItem(std::string name, int resourceId, void (QuickAddSoldier::*offer)());

    void ItemOnclcik(FreeThings things);
    void AddThing();
    void Complete();
    void AddWood();
    void Addquarts();
    void AddFood();
    void AddResource(int resourceId);
    void WatchVideoFor(std::function<void()> reward);

    Stage& stage_;
    OnderADMangger& facade_;
    const AdLinks& links_;
    bool shown_ = false;
    FreeThings chosen_;  // the latest choice is what any completed video brings
};

}  // namespace tl
