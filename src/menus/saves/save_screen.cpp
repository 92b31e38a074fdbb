/*
 * Saves the match under a name the player types or picks from the list. Both ways end in
 * SaveGameTry, which remembers the file name in fNameToSave_ and either saves at once or opens
 * OverwriteQuestion if the file exists. The question holds no name of its own: it reads the
 * remembered one and calls back into SaveScreen, which must therefore outlive it.
 */
#include "menus/saves/save_screen.h"

#include <fmt/core.h>

#include "content/manage_content.h"
#include "core/general.h"
#include "core/level_lookup.h"
#include "engine/engine.h"
#include "menus/menu_screens.h"
#include "menus/menu_widgets.h"
#include "menus/saves/save_names.h"
#include "menus/saves/save_widgets.h"
#include "net/saves/saving.h"
#include "platform/log.h"
#include "view/stage.h"

namespace tl {

SaveScreen::SaveScreen(MainMenuButtons& menus) : MenuScreen(menus, "SaveGameMenu") {
    // As() fills saveFileNameInput_, which SaveGame and SaveUnderTypedName use without a check.
    // Submitting the field does the same as the save button.
    auto name = InputField()
                    .Named("SaveFileNameInput")
                    .As(saveFileNameInput_)
                    .Placeholder(Text::Phrase("saves_name_hint"))
                    .Height(kButtonHeight)
                    .OnSubmit([this](const std::string&) { SaveUnderTypedName(); });
    auto body = Column().Gap(kMenuGap).With(FileList(stage_, "SaveGameContent", rows_), std::move(name));
    auto footer = Footer(BackButton([this] { menus_.BackToMainOrIngameMenu(); }),
                         OnwardButton(
                             stage_, [this] { SaveUnderTypedName(); }, "saves_save")
                             .Named("SaveGameTry"));
    root_.Add(Window(stage_, Text::Phrase("saves_save_game"), kSaveWindowWidth, std::move(body), std::move(footer)));
}

void SaveScreen::SaveGame() {
    if (!PassGate(menus_, ISSaveAdvertising_, "SaveAdvertising", "offer_save",
                  [this] { ADSaveAdvertisingComplete(); })) {
        return;
    }
    rows_->RemoveChildren();
    rows_->ScrollToTop();
    // Only a fresh visit proposes a name. BackToSavingMenu skips this step, so what the player
    // typed survives a refused overwrite or a failed save.
    saveFileNameInput_->value = ProposedName();
    Show();
    const auto files = menus_.saving.GetListOfSaveGames();
    if (!files) {
        return stage_.log.Error("MainMenuButton: Savegame directory not exist, probably no write access, can't save");
    }
    for (const FileEntry& file : *files) {
        // The name is copied into the handler because the list of files is local. It already has
        // its extension, so it goes straight to SaveGameTry and not through SaveUnderTypedName,
        // which would append a second one.
        const auto saveOverIt = [this, fname = file.name] { SaveGameTry(fname); };
        rows_->Add(Row().Named(file.name).With(FileButton(stage_, file.name, saveOverIt).Named("Save")));
    }
}

std::string SaveScreen::ProposedName() const {
    const ManageContent& content = stage_.content;
    // Imperial Conflict is named after the strength of its AI, the other modes after the
    // difficulty.
    const std::string_view level = general_.gameMode->id == mode::ImperialConflict
                                       ? AIDifficultyNameFromMultiplier(content, general_.activeAIStrength)
                                       : DifficultyNameFromMultiplier(content, general_.difficulty);
    return Clean(
        fmt::format("{} {} {}", general_.gameMode->name, level, MapSizeNameFromMultiplier(content, general_.mapSize)));
}

void SaveScreen::SaveUnderTypedName() {
    constexpr int kNumberLimit = 100000;
    std::string name = Clean(saveFileNameInput_->value);
    // A name of spaces alone is not empty and is kept. Should the random number match an existing
    // file, SaveGameTry still asks before replacing it.
    if (name.empty()) name = fmt::format("savegame {}", stage_.engine.random.Range(0, kNumberLimit));
    SaveGameTry(name.append(Saving::kExtension));
}

void SaveScreen::SaveGameTry(std::string fname) {
    // Stored before the question opens, since the question shows this name and its yes button
    // saves under it.
    fNameToSave_ = std::move(fname);
    if (menus_.saving.Exists(Saving::PathOf(fNameToSave_))) return menus_.screens->overwrite.Open();
    SaveGameActuallyAndReturn();
}

void SaveScreen::SaveGameActuallyAndReturn() {
    if (menus_.saving.Save(fNameToSave_)) return menus_.ContinueGame();
    // The saving menu returns first, so that the failure stands over it and not over the overwrite
    // question, and the player can try another name at once.
    BackToSavingMenu();
    ShowFailure(menus_, "save_failed");
}

OverwriteQuestion::OverwriteQuestion(MainMenuButtons& menus, SaveScreen& saveScreen)
    : MenuScreen(menus, "OverWriteMenu") {
    // The heading asks for the name through a function, because this screen is built once while
    // the name changes with each save. NoMarkup shows what the player typed letter for letter.
    auto body = Column().Gap(kMenuGap).Padding(8, 12).With(
        Heading([&saveScreen] { return ListedName(saveScreen.FNameToSave()); }).NoMarkup().Centred(),
        Label(Text::Phrase("saves_overwrite_question")).FontSize(28).Centred());
    // Not on Enter, which the player may only just have pressed to save.
    auto yes = MenuButton(Text::Phrase("saves_overwrite"), [&saveScreen] { saveScreen.SaveGameActuallyAndReturn(); })
                   .Named("Yes")
                   .MinSize(kFooterButtonWidth, 0)
                   .Skinned(stage_.style.dangerButton);
    auto no = BackButton([&saveScreen] { saveScreen.BackToSavingMenu(); }).Named("No");
    root_.Add(Window(stage_, Text::Phrase("saves_save_game"), kSaveWindowWidth, std::move(body),
                     Footer(std::move(no), std::move(yes))));
}

}  // namespace tl
