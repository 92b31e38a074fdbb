#include "menus/web_links.h"

#include <array>

#include "engine/engine.h"
#include "menus/menu_widgets.h"
#include "platform/settings_store.h"
#include "platform/system.h"
#include "view/stage.h"

namespace tl {
namespace {

// Each is both the setting that holds an address and the phrase that names it.
constexpr std::array kLinkKeys{"link_facebook", "link_twitter", "link_discord", "link_store", "link_more_games"};

// The system would hand any other kind of address to some program other than the browser.
bool IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

Panel WebLinks(Stage& stage) {
    return Column().Gap(8).WithEach(kLinkKeys, [&stage](const char* key) {
        const std::string address = stage.store.GetString(key);
        return MenuButton(Text::Phrase(key), [&stage, address] { stage.engine.platform.system.OpenUrl(address); })
            .Named(key)
            .Height(52)
            .FontSize(22)
            .Hidden(!IsWebAddress(address));
    });
}

}  // namespace tl
