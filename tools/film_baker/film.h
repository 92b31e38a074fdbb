#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "baker/bitmap.h"
#include "baker/composer.h"

namespace tl {

// A cut-out animation. Each part is drawn once for each of its poses; the frames only move those drawings about.
class Film {
public:
    Film(const Library& library, const Node& script);

    // Differs whenever the frames would.
    std::size_t Fingerprint() const;
    // Before any frame is painted.
    void DrawCutOuts();
    // Opaque pixels as 0xRRGGBB, in rows from the top.
    std::vector<std::uint32_t> Paint(std::size_t frame) const;
    std::size_t FrameCount() const { return frames_.size(); }

    const int width;
    const int height;
    const int framesPerSecond;

private:
    struct CutOut {
        Drawing drawing;
        double zoom = 0;  // the largest at which it is seen
        std::optional<Bitmap> bitmap;
    };
    struct Appearance {
        std::size_t cutOut;
        cairo_matrix_t matrix;
        double opacity;
    };

    void Stage(const Node& line, const Scope& scope, const Appearance& outer);
    void StageCopy(const Node& line, Scope scope, Appearance appearance);
    std::size_t CutOutOf(const Node& line, const Scope& scope);

    const Library& library_;
    Scope restingPose_;
    std::vector<CutOut> cutOuts_;
    std::map<std::pair<const Node*, std::string>, std::size_t> poses_;
    std::vector<std::vector<Appearance>> frames_;
};

}  // namespace tl
