/*
 * Builds a scrolling panel that copies the log's lines into labels whenever the log's revision
 * changes.
 */
#include "menus/debug/network_log_view.h"

#include "menus/menu_widgets.h"
#include "net/lockstep/network_log.h"
#include "view/stage.h"

namespace tl {

Panel LogScrollView(Stage& stage, const NetworkLog& netLog) {
    // The last revision drawn lives in the callback itself, so each panel keeps its own. Unchanged
    // revisions return early and leave the player's scroll position alone.
    auto follow = [&netLog, shownRevision = -1](ScrollList& list) mutable {
        if (std::exchange(shownRevision, netLog.Revision()) == netLog.Revision()) return;
        list.RemoveChildren();
        for (const std::string& line : netLog.Lines())
            list.Add(Label(line).NoMarkup().FontSize(22).Tint(Style::kFaint));
        list.scrolled = kUnlimited;
    };
    return Inset(stage)
        .Named("LogScrollView")
        .Padding(12, 8)
        .With(ScrollList().Named("NetLog").Gap(2).Grow().EachFrame(follow));
}

}  // namespace tl
