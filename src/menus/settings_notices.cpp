#include "menus/settings_notices.h"

#include "menus/main_menu_buttons.h"
#include "menus/saves/save_widgets.h"
#include "platform/settings_store.h"
#include "view/stage.h"

namespace tl {

void SettingsNotices::Update() {
    const SettingsStore& store = menus_.stage.store;
    // A save that succeeds ends the failures, so the next one is news again, also when it was heard in a match.
    if (!store.HasUnsavedChanges()) toldOfSaving_ = false;
    if (!menus_.IsAnyMenuShown() || menus_.IsIntroShown() || menus_.IsDialogShown()) return;
    if (store.CannotBeRead() && !toldOfReading_) {
        ShowFailure(menus_, "settings_unreadable", store.Location(), [this] { toldOfReading_ = true; });
    } else if (store.HasUnsavedChanges() && !toldOfSaving_) {
        ShowFailure(menus_, "settings_unsaved", store.Location(), [this] { toldOfSaving_ = true; });
    }
}

}  // namespace tl
