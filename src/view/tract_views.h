#pragma once

#include "core/match_listener.h"
#include "geometry/v2int.h"

namespace tl {

class General;
class Pictures;
struct ViewFrame;

// The islands, with their bridges, props, flags and clouds. A hidden tract is only a mark in the sky.
class TractViews : public MatchListener {
public:
    TractViews(const General& general, const Pictures& pictures) : general_(general), pictures_(pictures) {}

    void Draw(const ViewFrame& frame) const;
    Tract* FlagAt(V2Int point) const;

    void OnMatchClearing() override { hoveredFlag = nullptr; }

    const Tract* hoveredFlag = nullptr;

private:
    void DrawIsland(const ViewFrame& frame, const Tract& tract) const;
    void DrawClouds(const ViewFrame& frame, const Tract& tract) const;
    void DrawProps(const ViewFrame& frame, const Tract& tract) const;
    void DrawFlag(const ViewFrame& frame, const Tract& tract) const;

    const General& general_;
    const Pictures& pictures_;
};

}  // namespace tl
