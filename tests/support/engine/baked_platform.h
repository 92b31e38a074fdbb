#pragma once

#include <memory>

#include "platform/desktop/folder_files.h"
#include "platform/desktop/sdl_window.h"
#include "support/platform/memory_platform.h"

namespace tl {

// The real parts of a BakedPlatform; a base class, so that they are there before the rest.
class RealParts {
protected:
    explicit RealParts(std::optional<Resolution> offscreenSize);

    BorrowedParts Lend();

    MemoryLog openingLog_;
    FolderFiles bakedAssets_{AssetFolderPath()};
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<SdlWindow> window_;
};

// The in-memory machine with the baked assets and the real fonts, so that everything has its true size.
// Given a size it also has the real renderer, off screen; the suite's name must then contain "OnScreen".
// Frames cost no more for it: only the one asked for is really drawn.
class BakedPlatform : private RealParts, public MemoryPlatform {
public:
    explicit BakedPlatform(std::optional<Resolution> offscreenSize = std::nullopt);

    // The last frame.
    Pixmap Screenshot();
    // As NAME.png in the build's "screenshots" folder.
    void SaveScreenshot(std::string_view name);
};

}  // namespace tl
