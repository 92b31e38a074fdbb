#pragma once

#include <memory>
#include <string>

#include "platform/pixmap.h"
#include "platform/screen.h"

namespace tl {

class Files;
class Log;
class Renderer;

// The window and the renderer that draws in it.
class SdlWindow : public Screen {
public:
    enum class Kind { OnDisplay, Offscreen };

    // Null, with one error in the log, when there is no display to open it on.
    static std::unique_ptr<SdlWindow> Open(Kind kind, Resolution size, const Files& assets, Log& log);
    ~SdlWindow() override;

    Vec2 Size() const override;
    std::vector<Resolution> Resolutions() const override;
    Resolution DisplayResolution() const override;
    void SetResolution(Resolution resolution) override;
    bool IsFullScreen() const override;
    void SetFullScreen(bool fullScreen) override;
    void SetCursor(std::string_view picture, Vec2 hotspot) override;
    void AcceptText(bool accept) override;

    Renderer& Drawing();
    // What has been drawn and not yet presented.
    Pixmap ReadPixels() const;

private:
    struct Parts;

    SdlWindow(std::unique_ptr<Parts> parts, const Files& assets);

    void ResizeAndCentre(Resolution wanted);

    std::unique_ptr<Parts> parts_;
    const Files& assets_;
    Resolution windowedSize_;  // to return to from full screen
};

// Empty when it fails.
std::string EncodePng(const Pixmap& pixmap);

}  // namespace tl
