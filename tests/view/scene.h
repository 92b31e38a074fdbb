#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <string>
#include <vector>

#include "support/app/test_game.h"
#include "view/map_space.h"
#include "view/match_view_parts.h"

namespace tl {

// A running match on a bare map, with the camera on the local player's tract.
struct Scene : TestGame {
    explicit Scene(const Launch& launch = {}) : TestGame(launch) {
        MoveTo({100, 540});  // over the sky, where it hovers nothing
        StartMatch();
        EmptyTheMap(general);
        Home().Discover(true);
        stage.cameraMoves.Restore(MapToWorld(AtHome()), 5);
    }

    // What this frame shows of the pictures whose paths start so, below "img/".
    std::vector<DrawList::Item> Drawn(const std::string& pathStart) const {
        std::vector<DrawList::Item> items = game.engine.world.Items();
        std::erase_if(items, [&](const DrawList::Item& item) {
            return !item.sprite || !item.sprite.Path().starts_with("img/" + pathStart);
        });
        return items;
    }

    bool Shows(const std::string& pathStart) const { return !Drawn(pathStart).empty(); }

    // A sound of the test's own, whatever the real clips are like.
    Sound Clip(const std::string& name, float seconds = 1) {
        return {&clips.emplace_back(AudioClip{name, seconds}), 1, 200};
    }

    int Played(const std::string& name) const { return platform.audio.TimesPlayed(name); }

    std::deque<AudioClip> clips;
    MatchView& view = layers.matchView;
    const MatchView::Parts& parts = view.Inside();
};

}  // namespace tl
