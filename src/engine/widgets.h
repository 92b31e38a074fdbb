#pragma once

// Everything a screen is made of. A screen is one function that reads as its tree of widgets,
// and a template is a function that returns a part of one:
//
//     Panel SettingRow(std::string_view key, Slider slider) {
//         return Row().Gap(24).With(Label(Text::Phrase(key)).Grow(), std::move(slider));
//     }
//
//     canvas.Add(Column().Named("Settings").As(screen_).Framed().Width(720).Padding(32).Gap(16).With(
//         Label(Text::Phrase("settings")).Title(),
//         SettingRow("sound", Slider(0, 1000).As(soundSlider_).OnChange([this](float value) { SetSound(value); })),
//         Label([this] { return ScoreLine(); }).VisibleWhen([this] { return HasScore(); }),
//         Button(Text::Phrase("back")).Named("Back").Hotkey(Key::Escape).OnClick([this] { Close(); })));
//
// Afterwards it is changed through plain fields: `screen_->visible = false`, `soundSlider_->value = 700`.
// A widget moves until it is added to its parent, so reach it through As, Find or the result of Add,
// and hold one under construction by value (`auto row = Row().Gap(8);`), never by reference.

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/joystick.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_list.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
