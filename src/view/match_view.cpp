#include "view/match_view.h"

namespace tl {

struct MatchView::Parts {};

MatchView::MatchView(Stage& stage) : stage_(stage) {}
MatchView::~MatchView() = default;
void MatchView::Update() {}
void MatchView::SetSelected(const Thing&, bool) {}
void MatchView::SetHovered(const Thing*) {}
void MatchView::ShowSelectionTractFlash(const Thing&) {}
void MatchView::CreateSleepingEffect(const Thing&) {}
void MatchView::CreateFlyingLabel(V2Int, std::string, Color) {}
bool MatchView::IsVisibleToCamera(const Thing&) const {
    return true;
}
bool MatchView::ColliderContainsV2Point(const Thing&, V2Int) const {
    return false;
}
Sprite MatchView::CurrentSprite(const Thing&) const {
    return {};
}
Tract* MatchView::FlagAt(V2Int) const {
    return nullptr;
}
void MatchView::SetHoveredFlag(const Tract*) {}
void MatchView::TurnOffAllTractAmbients() {}

}  // namespace tl
