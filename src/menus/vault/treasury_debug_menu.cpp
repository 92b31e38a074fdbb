/*
 * Builds a panel that changes the running vault directly: the sliders write the treasury's speed
 * and cap, and the buttons clear the heap or alter the victory counts in the loaded content.
 * Nothing here saves or drops a piece; the treasury reads the new values in its next updates and
 * reacts to them. The panel starts hidden, and a toggle button switches it.
 */
#include "menus/vault/treasury_debug_menu.h"

#include <fmt/core.h>

#include "content/manage_content.h"
#include "core/general.h"
#include "menus/menu_widgets.h"
#include "menus/vault/treasury.h"
#include "view/stage.h"

namespace tl {
namespace {

constexpr float kFastestSpawn = 500;
constexpr float kHighestCap = 500000;

void ChangeSpeed(Treasury& treasury, float value) {
    treasury.spawnSpeed = value;
}

void ChangeCap(Treasury& treasury, float value) {
    treasury.treasureCap = value;
}

// The label follows the setting by itself.
Panel TreasureSlider(Stage& stage, Treasury& treasury, const char* name, std::string_view phrase, const float& setting,
                     float most, void (*change)(Treasury&, float)) {
    // The setting is held by reference and read again each time, so it has to be a field that
    // outlives the widgets. The slider also follows changes made elsewhere, such as the cap
    // recalculated on a new visit. A value above the maximum leaves the slider at its end, while
    // the label shows the real number.
    return Column().With(
        Label([&stage, phrase, &setting] { return fmt::format("{}: {:.0f}", stage.Phrase(phrase), setting); }),
        Slider(0, most)
            .Named(name)
            .OnChange([&treasury, change](float value) { change(treasury, value); })
            .EachFrame([&setting, most](Slider& slider) { slider.value = std::min(setting, most); }));
}

Button Cheat(const char* name, std::string_view phrase, Widget::Handler action) {
    return MenuButton(Text::Phrase(phrase), std::move(action)).Named(name).Height(56).FontSize(24);
}

// Raises the victories above the spawned counts, so up to five more crowns per level fall once
// there is no more room for valuables.
template <typename Levels>
void AddVictories(Levels& levels) {
    for (auto& level : levels) level.victories += 5;
}

// The treasury's spawned counts stay as they are, so crowns already in the heap remain. New ones
// fall only when the victories exceed those counts again.
void ClearVictoriesNonSaving(ManageContent& content) {
    for (DifficultyLevel& level : content.difficultyLevels) level.victories = 0;
    for (AiDifficultyLevel& level : content.aiDifficultyLevels) level.victories = 0;
}

// The reset leaves the cap and the doors alone, so with open doors the heap starts filling again
// at once.
Panel Controls(Stage& stage, Treasury& treasury) {
    ManageContent& content = stage.content;
    return Column()
        .Named("TreasuryDebugMenu")
        .Hidden()
        .Background(stage.style.hudPanel)
        .Width(440)
        .Padding(20)
        .Gap(8)
        .With(TreasureSlider(stage, treasury, "SpeedSlider", "vault_debug_speed", treasury.spawnSpeed, kFastestSpawn,
                             ChangeSpeed),
              TreasureSlider(stage, treasury, "CapSlider", "vault_debug_cap", treasury.treasureCap, kHighestCap,
                             ChangeCap),
              Cheat("ResetTreasury", "vault_debug_reset", [&treasury] { treasury.ClearTreasurePieces(); }),
              Cheat("AddNonAIVictoriesNonSaving", "vault_debug_victories",
                    [&content] { AddVictories(content.difficultyLevels); }),
              Cheat("AddAIVictoriesNonSaving", "vault_debug_ai_victories",
                    [&content] { AddVictories(content.aiDifficultyLevels); }),
              Cheat("ClearVictoriesNonSaving", "vault_debug_clear", [&content] { ClearVictoriesNonSaving(content); }));
}

}  // namespace

Panel TreasuryDebugMenu(Stage& stage, Treasury& treasury) {
    auto corner = Column().Gap(8).AlignChildren(Alignment::Start).VisibleWhen([&stage] {
        return stage.general.developer.debugMode;
    });
    // Starts with an empty handler because the panel it switches is only added on the next line.
    Button& toggle = corner.Add(IconButton(stage, "ui/icon_settings", Text::Phrase("vault_debug"), {}));
    Panel& controls = corner.Add(Controls(stage, treasury));
    // The handler keeps a reference to the child panel, so children have to keep their address
    // when the corner is returned and moved into its parent.
    toggle.Named("ToggleTreasuryDebug").OnClick([&controls] { controls.visible = !controls.visible; });
    return corner;
}

}  // namespace tl
