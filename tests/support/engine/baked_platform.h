#pragma once

#include <map>
#include <memory>
#include <utility>

#include "platform/desktop/asset_folder.h"
#include "platform/desktop/folder_files.h"
#include "platform/desktop/sdl_window.h"
#include "support/platform/memory_platform.h"

namespace tl {

// The real fonts, counting how often the width of each letter is asked for, as a text is laid out.
class CountingFonts : public Fonts {
public:
    explicit CountingFonts(std::unique_ptr<Fonts> fonts) : fonts_(std::move(fonts)) {}

    bool Has(Typeface face, char32_t letter) override { return fonts_->Has(face, letter); }
    float Advance(Typeface face, char32_t letter) override {
        ++widthsAsked[letter];
        return fonts_->Advance(face, letter);
    }
    float Kerning(Typeface face, char32_t left, char32_t right) override { return fonts_->Kerning(face, left, right); }
    GlyphImage Rasterize(Typeface face, char32_t letter, int pixelsPerEm) override {
        return fonts_->Rasterize(face, letter, pixelsPerEm);
    }

    std::map<char32_t, int> widthsAsked;

private:
    std::unique_ptr<Fonts> fonts_;
};

// The real parts of a BakedPlatform; a base class, so that they are there before the rest.
class RealParts {
protected:
    explicit RealParts(std::optional<Resolution> offscreenSize);

    BorrowedParts Lend();

    MemoryLog openingLog_;
    FolderFiles bakedAssets_{AssetFolderPath()};
    CountingFonts fonts_;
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

    CountingFonts& fonts = fonts_;
};

}  // namespace tl
