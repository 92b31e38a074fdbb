#include "platform/desktop/desktop_platform.h"

#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/sdl_fonts.h"

namespace tl {
namespace {

constexpr Resolution kFirstWindowSize{1600, 900};

}  // namespace

DesktopPlatform::DesktopPlatform()
    : window_(SdlWindow::Open(SdlWindow::Kind::OnDisplay, kFirstWindowSize, assets_, log_)) {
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
