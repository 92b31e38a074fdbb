/*
 * Measures and draws single letters with SDL_ttf, in a body and a title typeface. Each Face opens
 * its font twice: one handle stays at a fixed size and gives advances and kerning in ems, which
 * are remembered per letter or pair, while the other is resized to whatever Rasterize is asked
 * for. A font that does not open leaves a Face that has no letters, measures 0 and gives empty
 * images.
 */
#include "platform/desktop/sdl_fonts.h"

#include <SDL_ttf.h>

#include <unordered_map>
#include <utility>

#include "platform/desktop/sdl_renderer.h"
#include "platform/log.h"

namespace tl {
namespace {

using OwnedFont = Owned<TTF_Font, TTF_CloseFont>;

// So large that measures rounded to its pixels are exact enough for any size.
constexpr int kMeasuringSize = 1000;
// At 72 dots per inch a point is one pixel, so a size in pixels can be passed as points.
constexpr unsigned kPointsPerInch = 72;

struct TtfLibrary {
    TtfLibrary() { TTF_Init(); }
    ~TtfLibrary() { TTF_Quit(); }
};

// One font file, opened once for measuring and once for drawing.
class Face {
public:
    Face(const char* path, Log& log)
        : measuring_(TTF_OpenFont(path, kMeasuringSize)), drawing_(TTF_OpenFont(path, kMeasuringSize)) {
        if (!IsOpen()) {
            log.Error("The font {} cannot be opened: {}", path, TTF_GetError());
            return;
        }
        // Hinting would shift the measures towards whole pixels of the measuring size, which mean
        // nothing at other sizes.
        TTF_SetFontHinting(measuring_.get(), TTF_HINTING_NONE);
        TTF_SetFontHinting(drawing_.get(), TTF_HINTING_LIGHT);
    }

    bool Has(char32_t letter) { return MetricsOf(letter).present; }
    float Advance(char32_t letter) { return MetricsOf(letter).advance; }

    float Kerning(char32_t left, char32_t right) {
        // Both letters share one key, the left in the upper half: 0x41 and 0x56 give 0x4100000056.
        // The left is widened first, as a 32-bit value cannot be shifted by 32.
        const auto [entry, isNew] = kerning_.try_emplace(std::uint64_t{left} << 32 | right);
        if (isNew && IsOpen()) entry->second = Ems(TTF_GetFontKerningSizeGlyphs32(measuring_.get(), left, right));
        return entry->second;
    }

    GlyphImage Rasterize(char32_t letter, int pixelsPerEm) {
        if (!IsOpen()) return {};
        // Resizes only when the size differs from the last one. Only the horizontal resolution is
        // multiplied, so the image is oversampled in width and not in height.
        if (std::exchange(drawingSize_, pixelsPerEm) != pixelsPerEm) {
            TTF_SetFontSizeDPI(drawing_.get(), pixelsPerEm, kPointsPerInch * GlyphImage::kOversampling, kPointsPerInch);
        }
        const OwnedSurface surface(TTF_RenderGlyph32_Blended(drawing_.get(), letter, {255, 255, 255, 255}));
        if (!surface) return {};
        // The surface starts at the pen and at the font's ascent, unless the letter reaches beyond them.
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(drawing_.get(), letter, &left, nullptr, nullptr, &top, nullptr);
        top = std::max(top, TTF_FontAscent(drawing_.get()));
        // The offset from the pen to the image's top left corner. With an ascent of 38, a letter
        // with left -3 and top 40 gives (-3, -40), and one with left 2 and top 30 gives (0, -38).
        return {PixmapOf(*surface), {static_cast<float>(std::min(left, 0)), static_cast<float>(-top)}};
    }

private:
    struct Metrics {
        bool present = false;
        float advance = 0;
    };

    // An advance of 520 pixels at the measuring size of 1000 is 0.52 em.
    static float Ems(int pixels) { return static_cast<float>(pixels) / kMeasuringSize; }
    bool IsOpen() const { return measuring_ && drawing_; }

    // The entry is made before the font is asked, so a closed font keeps the defaults. The
    // reference stays valid as the map grows, because unordered_map does not move its elements.
    const Metrics& MetricsOf(char32_t letter) {
        const auto [entry, isNew] = metrics_.try_emplace(letter);
        if (isNew && IsOpen()) {
            int advance = 0;
            TTF_GlyphMetrics32(measuring_.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
            entry->second = {TTF_GlyphIsProvided32(measuring_.get(), letter) != 0, Ems(advance)};
        }
        return entry->second;
    }

    OwnedFont measuring_;
    OwnedFont drawing_;
    int drawingSize_ = 0;
    std::unordered_map<char32_t, Metrics> metrics_;
    std::unordered_map<std::uint64_t, float> kerning_;
};

class SdlFonts : public Fonts {
public:
    explicit SdlFonts(Log& log) : body_(TRACTLORDS_BODY_FONT, log), title_(TRACTLORDS_TITLE_FONT, log) {}

    bool Has(Typeface face, char32_t letter) override { return Of(face).Has(letter); }
    float Advance(Typeface face, char32_t letter) override { return Of(face).Advance(letter); }
    float Kerning(Typeface face, char32_t left, char32_t right) override { return Of(face).Kerning(left, right); }

    GlyphImage Rasterize(Typeface face, char32_t letter, int pixelsPerEm) override {
        return Of(face).Rasterize(letter, pixelsPerEm);
    }

private:
    Face& Of(Typeface face) { return face == Typeface::Title ? title_ : body_; }

    // Must stay before the faces: members are destroyed in reverse order, so the fonts are closed
    // before TTF_Quit.
    TtfLibrary library_;
    Face body_;
    Face title_;
};

}  // namespace

std::unique_ptr<Fonts> OpenSdlFonts(Log& log) {
    return std::make_unique<SdlFonts>(log);
}

}  // namespace tl
