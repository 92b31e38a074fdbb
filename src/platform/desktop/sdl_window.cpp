/*
 * Opens the game's window through SDL with the renderer that draws in it, and handles its size,
 * full screen, cursor and text input. Open sets the hints before SDL starts, fills Parts step by
 * step and hands it to the private constructor. Sizes asked for on a display pass through Fitted,
 * and windowedSize_ carries the windowed size across full screen. EncodePng stands apart and turns
 * a pixmap, such as ReadPixels returns, into PNG bytes.
 */
#include "platform/desktop/sdl_window.h"

#include <SDL_image.h>

#include <map>
#include <optional>
#include <set>

#include "platform/desktop/sdl_renderer.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tl {
namespace {

constexpr Resolution kSmallestWindow{640, 360};
// A display may list nothing but its own size, while a window can have any that fits.
constexpr Resolution kCommonWindows[] = {{1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}};

// Left to itself, SDL would settle for a driver that shows nothing, and the game would run unseen.
void ChooseVideoDriver(SdlWindow::Kind kind) {
    if (kind == SdlWindow::Kind::Offscreen) {
        // The override priority beats a driver named in the environment, which would win over the
        // plain SDL_SetHint below.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
}

// The lower bound is applied last, so it wins on a tiny display: 1920 by 1080 becomes 1366 by 768
// on a display of that size, but 640 by 360 on one of 600 by 300.
Resolution Fitted(Resolution wanted, Resolution display) {
    return {std::max(kSmallestWindow.width, std::min(wanted.width, display.width)),
            std::max(kSmallestWindow.height, std::min(wanted.height, display.height))};
}

Resolution ResolutionOfDisplay(int display) {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return kSmallestWindow;
    return {mode.w, mode.h};
}

}  // namespace

// Members are destroyed from last to first, so the cursors, device and window are gone before the
// video subsystem shuts down. Keep each below what it depends on.
struct SdlWindow::Parts {
    SdlSubsystem video{SDL_INIT_VIDEO};
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> device;
    std::optional<SdlRenderer> renderer;
    std::map<std::string, Owned<SDL_Cursor, SDL_FreeCursor>, std::less<>> cursors;
};

std::unique_ptr<SdlWindow> SdlWindow::Open(Kind kind, Resolution size, const Files& assets, Log& log) {
    ChooseVideoDriver(kind);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");

    auto parts = std::make_unique<Parts>();
    if (parts->video.IsRunning()) {
        if (kind == Kind::OnDisplay) size = Fitted(size, ResolutionOfDisplay(0));
        parts->window.reset(SDL_CreateWindow("Tractlords", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                             size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL));
    }
    // Each step runs only if the one before it worked, so the single check below catches a failure
    // of video, window or device.
    if (parts->window) parts->device.reset(SDL_CreateRenderer(parts->window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!parts->device) {
        log.Error("Tractlords needs a display, and no window could be opened: {}", SDL_GetError());
        return nullptr;
    }
    parts->renderer.emplace(*parts->device);
    if (kind == Kind::OnDisplay)
        SDL_SetWindowMinimumSize(parts->window.get(), kSmallestWindow.width, kSmallestWindow.height);
    // SDL turns text input on by itself when video starts on a desktop, so it is off until
    // AcceptText asks for it.
    SDL_StopTextInput();
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(parts), assets));
}

SdlWindow::SdlWindow(std::unique_ptr<Parts> parts, const Files& assets) : parts_(std::move(parts)), assets_(assets) {}

SdlWindow::~SdlWindow() = default;

Vec2 SdlWindow::Size() const {
    Resolution size;
    SDL_GetWindowSize(parts_->window.get(), &size.width, &size.height);
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

std::vector<Resolution> SdlWindow::Resolutions() const {
    const Resolution own = DisplayResolution();
    std::set<Resolution> offered(std::begin(kCommonWindows), std::end(kCommonWindows));
    const int display = SDL_GetWindowDisplayIndex(parts_->window.get());
    SDL_DisplayMode mode{};
    for (int i = 0; SDL_GetDisplayMode(display, i, &mode) == 0; ++i) offered.insert({mode.w, mode.h});
    // Keeps the sizes that Fitted leaves unchanged: a 1600 by 900 display loses 1920 by 1080 and
    // 2560 by 1440. The display's own size goes in afterwards, so it is offered even when it is
    // below the smallest window.
    std::erase_if(offered, [&](Resolution size) { return Fitted(size, own) != size; });
    offered.insert(own);
    return {offered.begin(), offered.end()};
}

Resolution SdlWindow::DisplayResolution() const {
    return ResolutionOfDisplay(SDL_GetWindowDisplayIndex(parts_->window.get()));
}

// In full screen the size is only remembered, and takes effect when full screen ends.
void SdlWindow::SetResolution(Resolution resolution) {
    windowedSize_ = resolution;
    if (!IsFullScreen()) ResizeAndCentre(resolution);
}

void SdlWindow::ResizeAndCentre(Resolution wanted) {
    const Resolution size = Fitted(wanted, DisplayResolution());
    const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(0, SDL_GetWindowDisplayIndex(parts_->window.get())));
    SDL_SetWindowSize(parts_->window.get(), size.width, size.height);
    SDL_SetWindowPosition(parts_->window.get(), centred, centred);
}

bool SdlWindow::IsFullScreen() const {
    return (SDL_GetWindowFlags(parts_->window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

// SDL leaves the stretching to the window manager. Where there is none, it would draw a whole display into a small
// window.
void SdlWindow::SetFullScreen(bool fullScreen) {
    if (fullScreen == IsFullScreen()) return;
    if (fullScreen) {
        // Saved before ResizeAndCentre, after which the window would report the display's size
        // instead.
        SDL_GetWindowSize(parts_->window.get(), &windowedSize_.width, &windowedSize_.height);
        ResizeAndCentre(DisplayResolution());
        SDL_SetWindowFullscreen(parts_->window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(parts_->window.get(), 0);
        ResizeAndCentre(windowedSize_);
    }
}

void SdlWindow::SetCursor(std::string_view picture, Vec2 hotspot) {
    auto known = parts_->cursors.find(picture);
    if (known == parts_->cursors.end()) {
        const auto pixels = Drawing().DecodePng(assets_.Read(std::string(picture) + ".png").value_or(""));
        SDL_Cursor* made = pixels ? SDL_CreateColorCursor(SurfaceOver(*pixels).get(), static_cast<int>(hotspot.x),
                                                          static_cast<int>(hotspot.y))
                                  : nullptr;
        // A picture that gave no cursor is kept as null, so it is not read again and the default
        // cursor stands in. The hotspot counts only when the cursor is made.
        known = parts_->cursors.emplace(picture, made).first;
    }
    SDL_Cursor* cursor = known->second ? known->second.get() : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
}

void SdlWindow::AcceptText(bool accept) {
    accept ? SDL_StartTextInput() : SDL_StopTextInput();
}

Renderer& SdlWindow::Drawing() {
    return *parts_->renderer;
}

Pixmap SdlWindow::ReadPixels() const {
    Pixmap pixmap(static_cast<int>(Size().x), static_cast<int>(Size().y));
    SDL_RenderReadPixels(parts_->device.get(), nullptr, kPixelFormat, pixmap.pixels.data(), PitchOf(pixmap));
    return pixmap;
}

std::string EncodePng(const Pixmap& pixmap) {
    constexpr std::size_t kRoomForHeaders = 4096;
    // The memory stream cannot grow, so its room is set beforehand: 640 by 360 at four bytes a
    // pixel gets 2 * 921600 + 4096 = 1847296 bytes. A picture that needed more would fail to save.
    std::string bytes(2 * pixmap.pixels.size() * sizeof(Pixel) + kRoomForHeaders, '\0');
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    // The 0 leaves the stream open, so that its position can still tell how many bytes were
    // written.
    if (IMG_SavePNG_RW(SurfaceOver(pixmap).get(), stream.get(), 0) != 0) return {};
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

}  // namespace tl
