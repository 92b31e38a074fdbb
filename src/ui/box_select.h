#pragma once

#include <optional>

#include "core/match_listener.h"
#include "geometry/v2int.h"

namespace tl {

class MapPointer;
class Selection;
class Stage;
class Widget;

// The rectangle that the player drags over their things. Its first corner stays on the ground while the camera moves.
class BoxSelect : public MatchListener {
public:
    BoxSelect(Stage& stage, const MapPointer& pointer, Selection& selection, Widget& layer);

    void Begin();
    void UpdateBoxSelect();

    void OnMatchClearing() override { boxSelectStartPosWorld_.reset(); }

private:
    void SelectWithin(V2Int corner, V2Int oppositeCorner);
    void Draw();

    Stage& stage_;
    const MapPointer& pointer_;
    Selection& selection_;
    Widget& visual_;
    std::optional<V2Int> boxSelectStartPosWorld_;
};

}  // namespace tl
