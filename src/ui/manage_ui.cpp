#include "ui/manage_ui.h"

namespace tl {

ManageUI::ManageUI(Stage& /*stage*/) {}
void ManageUI::Update() {}
void ManageUI::ShowInGameOverlay(int /*duration*/, std::string /*text*/) {}
void ManageUI::CancelAttackMoveMode() {}
void ManageUI::DelayEscape() {}
void ManageUI::ArmFreeUnits(const ThingType& /*type*/, int /*count*/) {}
const ManageUI::Groups& ManageUI::ControlGroups() const {
    return groups_;
}
void ManageUI::RestoreControlGroups(Groups groups) {
    groups_ = std::move(groups);
}

}  // namespace tl
