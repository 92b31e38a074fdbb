#include "platform/desktop/desktop_platform.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/sdl_fonts.h"

namespace tl {
namespace {

constexpr Resolution kFirstWindowSize{1600, 900};

// A box waits for its button, so it is shown only where somebody can press it: on a display, and not to a run that
// asked for a driver that shows nothing.
bool SomebodySees() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string_view asked = driver ? driver : "";
    if (!asked.empty() && asked.find("x11") == std::string_view::npos &&
        asked.find("wayland") == std::string_view::npos)
        return false;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

std::unique_ptr<SdlWindow> OpenWindowWith(const AssetFolder& assetFolder, const Files& assets, Log& log) {
    if (!assetFolder.whole) {
        const std::string complaint = assetFolder.Complaint();
        log.Error("{}", complaint);
        if (SomebodySees()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tractlords", complaint.c_str(), nullptr);
        return nullptr;
    }
    return SdlWindow::Open(SdlWindow::Kind::OnDisplay, kFirstWindowSize, assets, log);
}

}  // namespace

DesktopPlatform::DesktopPlatform(std::span<const Indispensable> indispensable)
    : assetFolder_(FindAssetFolder(ProgramPath(), indispensable)),
      window_(OpenWindowWith(assetFolder_, assets_, log_)) {
    if (!IsOpen()) return;
    fonts_ = OpenSdlFonts(log_);
    audio_ = OpenSdlAudio(assets_, log_);
    // Until the pointer first moves it must not seem to lie in a corner, where it would scroll the map.
    input_.ReportPointer(window_->Size() / 2);
}

Platform DesktopPlatform::Bundle() {
    return {log_,    clock_,     dataFolder_, assets_, input_, window_->Drawing(), *fonts_, *audio_, video_, *window_,
            system_, analytics_, http_,       java_,   adSdk_, *transport_,        worker_};
}

}  // namespace tl
