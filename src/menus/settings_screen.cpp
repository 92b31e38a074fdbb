/*
 * Shows the settings for sound, camera and display and writes each change straight through to
 * general_.settings. The widgets keep no truth of their own: sliders and switches read their
 * setting again in every frame, and the handlers call the Toggle methods, which store the new
 * value. The resolution list is the exception, being filled anew each time the screen is shown.
 * Resolution and UI scale can only be changed from the start menu, and a tooltip explains this
 * during a match.
 */
#include "menus/settings_screen.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "core/general.h"
#include "engine/engine.h"
#include "menus/debug/debug_mode.h"
#include "menus/menu_screens.h"
#include "menus/menu_widgets.h"
#include "view/stage.h"

namespace tl {
namespace {

// Settings hold the volume in fine units, the slider in notches of ten: 70 is notch 7.
constexpr int kVolumePerNotch = 10;
constexpr int kPlainScale = 10;  // the scales are in tenths
// These read as 80%, 100%, 120% and 150%. Anything above kPlainScale needs a screen of at least
// kLeastHeightForLargeScales.
constexpr std::array kUIScales{8, kPlainScale, 12, 15};
constexpr float kLeastHeightForLargeScales = 1080;

// A slider with its value in figures beside it.
Panel SliderRow(std::string_view phrase, Slider slider, const std::function<float()>& read) {
    // Slider and figure each keep a copy of read, so the function passed in may be a temporary.
    // Three significant digits are enough for half steps: 5.5 shows as "5.5" and 10 as "10".
    return OptionRow(Text::Phrase(phrase),
                     Row().Gap(8).With(slider.Grow().EachFrame([read](Slider& self) { self.value = read(); }),
                                       Label([read] { return fmt::format("{:.3g}", read()); })
                                           .Width(48)
                                           .Align(anchor::kRight)
                                           .Tint(Style::kFaint)
                                           .OneLine()));
}

// The volume is held by reference and read in each frame, so it must be a lasting setting and not
// a local copy.
Panel VolumeRow(const char* name, std::string_view phrase, const int& volume, std::function<void(int)> set) {
    auto slider = Slider(0, Settings::kFullVolume / float{kVolumePerNotch}).Named(name).Step(1);
    // Rounded and not cut off, so that a float slightly under a whole notch does not lose a unit.
    slider.onChange = [set = std::move(set)](float value) {
        set(static_cast<int>(std::lrint(value * kVolumePerNotch)));
    };
    return SliderRow(phrase, std::move(slider), [&volume] {
        // Whole division drops what lies between notches: a stored volume of 75 shows as 7.
        const int notches = volume / kVolumePerNotch;
        return static_cast<float>(notches);
    });
}

Panel SpeedRow(const char* name, std::string_view phrase, const float& speed, std::function<void(float)> set) {
    return SliderRow(phrase, Slider(1, 10).Named(name).Step(0.5F).OnChange(std::move(set)), [&speed] { return speed; });
}

// The state comes from isOn in every frame, so the switch shows what the setting holds and not
// merely what was clicked.
Toggle Switch(const char* name, std::string_view phrase, std::function<bool()> isOn, std::function<void(bool)> set) {
    return Toggle(Text::Phrase(phrase))
        .Named(name)
        .OnChange(std::move(set))
        .EachFrame([isOn = std::move(isOn)](Toggle& self) { self.isOn = isOn(); });
}

}  // namespace

SettingsScreen::SettingsScreen(MainMenuButtons& menus) : MenuScreen(menus, "SettingsMenu") {
    auto body = Row().Gap(kMenuGap).AlignChildren(Alignment::Stretch).With(SoundAndCamera().Grow(), Display().Grow());
    auto footer = Row().Gap(kMenuGap).With(
        BackButton([this] { menus_.BackToMainOrIngameMenu(); }), Spacer(),
        MenuButton(Text::Phrase("menus_controls"), [this] { menus_.screens->controls.ShowControlsMenu(); })
            .Named("Controls")
            .Width(260),
        MenuButton(Text::Phrase("menus_option_language"), [this] { menus_.screens->languages.LanguageMenu(); })
            .Named("Language")
            .Width(260));
    root_.Add(Window(stage_, Text::Phrase("menus_settings"), 1220, std::move(body), std::move(footer)));
}

// The debug switch is tested only on entry from a menu, not on the way back from the controls or
// languages.
void SettingsScreen::SettingsFromMainOrIngameMenu() {
    TestDebugSwitch(stage_);
    BackToSettingsMenu();
}

void SettingsScreen::BackToSettingsMenu() {
    // Filled before each showing, because the window or the chosen resolution may have changed
    // since the last one.
    UpdateResolutionDropdownOptions();
    Show();
}

Panel SettingsScreen::SoundAndCamera() {
    // The handlers capture this reference, which stays good after the method returns because it
    // names the settings inside general_.
    const Settings& settings = general_.settings;
    return Inset(stage_).Padding(24, 16).With(
        Heading(Text::Phrase("menus_audio")),
        VolumeRow("SoundSlider", "menus_option_sound_effects", settings.soundSetting,
                  [this](int volume) { ToggleSoundSetting(volume); }),
        VolumeRow("MusicSlider", "menus_music", settings.musicSetting,
                  [this](int volume) { ToggleMusicSetting(volume); }),
        Heading(Text::Phrase("menus_camera")),
        SpeedRow("ScrollSpeedSlider", "menus_scroll_speed", settings.scrollSpeed,
                 [this](float speed) { ToggleScrollSpeed(speed); }),
        SpeedRow("ZoomSpeedSlider", "menus_zoom_speed", settings.zoomSpeed,
                 [this](float speed) { ToggleZoomSpeed(speed); }),
        Switch(
            "EdgeScrollToggle", "menus_edge_scroll", [&settings] { return settings.edgeScrollSetting; },
            [this](bool on) { ToggleEdgeScroll(on); }));
}

Panel SettingsScreen::Display() {
    const Settings& settings = general_.settings;
    // As() sets resolutionDropdown_, which the condition below and UpdateResolutionDropdownOptions
    // rely on.
    auto resolutions =
        Dropdown()
            .Named("ResolutionDropdown")
            .As(resolutionDropdown_)
            .EnabledWhen([this] { return general_.isInMainMenu && !resolutionDropdown_->options.empty(); })
            .EachFrame(ExplainIfInMatch())
            .OnChange([this](int optionId) { SetResolutionToCurrentOption(optionId); });
    return Inset(stage_).Padding(24, 16).With(
        Heading(Text::Phrase("menus_display")),
        Switch(
            "FullScreenToggle", "menus_full_screen", [&settings] { return settings.fullScreenSetting; },
            [this](bool on) { ToggleFullScreen(on); }),
        Switch(
            "QualityToggle", "menus_high_quality", [&settings] { return settings.quality == 0; },
            [this](bool on) { ToggleQualitySetting(on); }),
        OptionRow(Text::Phrase("menus_resolution"), Column().With(std::move(resolutions))), Space(4),
        Heading(Text::Phrase("menus_ui_scale")), UIScaleOptions());
}

Panel SettingsScreen::UIScaleOptions() {
    return TileRow().WithEach(kUIScales, [this](int tenths) {
        // The same float is stored by ToggleUIScale and compared by isChosen, so the exact
        // comparison holds: tile 12 stores 1.2 and finds 1.2 again. Computing it differently in
        // one place could leave no tile marked.
        const float scale = static_cast<float>(tenths) / kPlainScale;
        // Asked again as the window changes. On a screen 900 high the 80% and 100% tiles stay
        // open, while 120% and 150% are disabled; in a match all four are.
        const auto isOffered = [this, tenths] {
            const bool hasRoom = stage_.engine.platform.screen.Size().y >= kLeastHeightForLargeScales;
            return general_.isInMainMenu && (hasRoom || tenths <= kPlainScale);
        };
        return Tile(stage_, {.caption = fmt::format("{}%", tenths * 10),
                             .isChosen = [this, scale] { return general_.settings.uiScale == scale; },
                             .choose = [this, scale] { ToggleUIScale(scale); }})
            .Named(fmt::format("UIScaleOption{}", tenths))
            .Grow()
            .EnabledWhen(isOffered)
            .EachFrame(ExplainIfInMatch());
    });
}

void SettingsScreen::UpdateResolutionDropdownOptions() {
    const std::vector<Resolution>& offered = general_.settings.resolutionsV2;
    const Vec2 window = stage_.engine.platform.screen.Size();
    // Until a resolution has been chosen, the window's own size stands in for it, cut to whole
    // numbers.
    const Resolution current =
        general_.settings.resolution.value_or(Resolution{static_cast<int>(window.x), static_cast<int>(window.y)});
    const auto named = [](Resolution resolution) { return fmt::format("{}x{}", resolution.width, resolution.height); };
    resolutionDropdown_->options.clear();
    // A screen too low for every size on offer keeps its own, and the list says so rather than stand empty.
    if (offered.empty()) {
        // This entry is for show. Choosing it does nothing, since SetResolutionToCurrentOption
        // finds no offered resolution at index 0.
        resolutionDropdown_->options.emplace_back(named(current));
        resolutionDropdown_->selected = 0;
        return;
    }
    resolutionDropdown_->selected = -1;  // the present one need not be on offer, and then any other is a change
    // The options must keep the order of the offered list, because the chosen index is later used
    // to look up that list. The size before adding is the index of the new entry, so a match on
    // the third resolution selects 2.
    for (const Resolution& resolution : offered) {
        if (resolution == current)
            resolutionDropdown_->selected = static_cast<int>(resolutionDropdown_->options.size());
        resolutionDropdown_->options.emplace_back(named(resolution));
    }
}

// The match is checked when the pointer hovers, not when the widget is built, so one handler suits
// both places.
std::function<void(Widget&)> SettingsScreen::ExplainIfInMatch() {
    return stage_.toolTip.OnHover(
        [this] { return general_.isInMainMenu ? "" : stage_.Phrase("option_disabled_during_game"); });
}

// Like the other Toggle methods this takes the new value and does not flip the old one.
// Persist::Yes asks for it to be stored as well as applied.
void SettingsScreen::ToggleSoundSetting(int volume) {
    general_.settings.SetSound(volume, Persist::Yes);
}

void SettingsScreen::ToggleMusicSetting(int volume) {
    general_.settings.SetMusic(volume, Persist::Yes);
}

void SettingsScreen::ToggleScrollSpeed(float speed) {
    general_.settings.SetScrollSpeed(speed, Persist::Yes);
}

void SettingsScreen::ToggleZoomSpeed(float speed) {
    general_.settings.SetZoomSpeed(speed, Persist::Yes);
}

void SettingsScreen::ToggleEdgeScroll(bool on) {
    general_.settings.SetEdgeScroll(on, Persist::Yes);
}

void SettingsScreen::ToggleFullScreen(bool on) {
    general_.settings.SetFullScreen(on, Persist::Yes);
}

void SettingsScreen::ToggleQualitySetting(bool on) {
    // The number runs against the switch: 0 is high quality, and any other stored value shows the
    // switch as off.
    general_.settings.SetQuality(on ? 0 : 1, Persist::Yes);
}

void SettingsScreen::SetResolutionToCurrentOption(int optionId) {
    const std::vector<Resolution>& offered = general_.settings.resolutionsV2;
    // Also stops the -1 that stands for no selection. std::ssize is signed, so a negative index
    // compares correctly.
    if (optionId < 0 || optionId >= std::ssize(offered)) return;  // the window's own size, when nothing is offered
    general_.settings.SetResolutionTo(offered[optionId], Persist::Yes);
}

void SettingsScreen::ToggleUIScale(float scale) {
    general_.settings.SetUIScale(scale, Persist::Yes);
}

}  // namespace tl
