#pragma once

#include <map>
#include <string>

#include "core/match_listener.h"

namespace tl {

class Button;
class Stage;
class Widget;

// The signs over the tracts of others that tell who holds them and how strongly. A press dismisses one.
class TractBadges : public MatchListener {
public:
    TractBadges(Stage& stage, Widget& layer);

    // Gives a badge to each tract that has come into sight, and takes it from each that is out of sight again.
    void Update();
    // Unless the tract has one.
    void CreateTractBadge(const Tract& tract);

    void OnMatchClearing() override;

private:
    struct Sign {
        Widget* badge = nullptr;
        bool tractWasVisible = false;
    };

    Button Badge(const Tract& tract);
    void RefreshVisibility(Button& badge, const Tract& tract) const;
    float TractWidth() const;  // on the canvas
    void Destroy(const Tract& tract);
    std::string Title(const Tract& tract) const;
    std::string Strength(const Tract& tract) const;

    Stage& stage_;
    Widget& group_;
    std::map<int, Sign> signs_;  // by tract id
};

}  // namespace tl
