#pragma once

namespace tl {

class General;
class Pictures;
struct ViewFrame;

// A creature keels over and a building slumps; both then fade. Walls leave nothing to see.
void DrawCorpses(const ViewFrame& frame, const General& general, const Pictures& pictures);

}  // namespace tl
