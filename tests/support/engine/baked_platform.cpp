/*
 * Puts the baked assets, the fonts and, given a size, an offscreen window behind the in-memory
 * platform. RealParts opens them and lends out plain pointers, so it has to be built before
 * MemoryPlatform and destroyed after it, as the order of the base classes ensures.
 */
#include "support/engine/baked_platform.h"

#include <gtest/gtest.h>

#include "platform/desktop/sdl_fonts.h"

namespace tl {

RealParts::RealParts(std::optional<Resolution> offscreenSize) : fonts_(OpenSdlFonts(openingLog_)) {
    if (offscreenSize) window_ = SdlWindow::Open(SdlWindow::Kind::Offscreen, *offscreenSize, bakedAssets_, openingLog_);
    // What went wrong while opening fails the test here.
    for (const std::string& error : openingLog_.errors) ADD_FAILURE() << error;
}

BorrowedParts RealParts::Lend() {
    return {&bakedAssets_, &fonts_, window_ ? &window_->Drawing() : nullptr};
}

BakedPlatform::BakedPlatform(std::optional<Resolution> offscreenSize)
    : RealParts(offscreenSize), MemoryPlatform(Lend()) {
    if (!window_) return;
    screen.size = window_->Size();
    input.ReportPointer(screen.size / 2);
}

Pixmap BakedPlatform::Screenshot() {
    if (!window_) {
        ADD_FAILURE() << "A screenshot needs a platform made with a size";
        return {static_cast<int>(screen.size.x), static_cast<int>(screen.size.y)};
    }
    // Draws the frame into the window now, before its pixels are read.
    renderer.Replay();
    return window_->ReadPixels();
}

void BakedPlatform::SaveScreenshot(std::string_view name) {
    FolderFiles screenshots(TRACTLORDS_SCREENSHOT_DIR);
    EXPECT_TRUE(screenshots.Write(std::string(name) + ".png", EncodePng(Screenshot())));
}

}  // namespace tl
