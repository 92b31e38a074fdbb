#pragma once

#include <string>

#include "things/handle.h"
#include "things/thing_texts.h"

namespace tl {

class Image;
class Panel;
class Selection;
class Stage;
class Widget;

// The panel about the first selected thing, and the round buttons beside it.
class InfoPanel {
public:
    InfoPanel(Stage& stage, Selection& selection, Widget& parent);

private:
    Panel Commands();
    Panel Stats();
    void Refresh(Widget& panel);
    void ShowThingStatsAndCommands(const Thing& thing);
    void HideThingStatsAndCommands(Widget& panel);
    Panel CreateStatsRow(StatsRow row) const;
    std::string Summary() const;

    Stage& stage_;
    Selection& selection_;
    Image* portrait_ = nullptr;
    Widget* rows_ = nullptr;
    ThingHandle lastThingToShowStatsFor_;
};

}  // namespace tl
