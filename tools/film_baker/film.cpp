/*
 * Plays a script through once in advance and turns it into lists of placed cut-outs, one list for
 * each frame. The constructor stages every line at every frame's time, composes a drawing for each
 * new pose and notes the largest zoom at which it appears. DrawCutOuts then renders each drawing
 * once at that zoom. Paint only places the finished bitmaps, so it must come after DrawCutOuts.
 */
#include "film_baker/film.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <set>

namespace tl {
namespace {

// What moves a cut-out. Every other setting of its line poses it.
const std::set<std::string> kStagingKeys{"x", "y", "scale", "turn", "flip", "opacity", "repeat", "if"};

std::string Setting(const Node& line, std::string_view key, const char* otherwise) {
    return line.Find(key) ? *line.Find(key) : otherwise;
}

int WholeSetting(const Node& script, std::string_view key) {
    if (!script.Find(key)) throw ArtError(fmt::format("the film has no {}", key));
    // Worked out in an empty scope, so variables cannot be used here. A fraction is cut off.
    return static_cast<int>(Scope().Number(*script.Find(key)));
}

double ZoomOf(const cairo_matrix_t& matrix) {
    // The length that a horizontal unit has after the transform; turning and flipping do not
    // change it.
    return std::hypot(matrix.xx, matrix.yx);
}

}  // namespace

Film::Film(const Library& library, const Node& script)
    : width(WholeSetting(script, "width")),
      height(WholeSetting(script, "height")),
      framesPerSecond(WholeSetting(script, "rate")),
      library_(library) {
    for (const auto& [key, value] : script.attributes) restingPose_ = restingPose_.With(key, value);
    // Positions count from the middle of the picture: in 640 by 360, x=0 and y=0 lie at 320 180.
    // The cut-out number is filled in by StageCopy.
    const Appearance centred{0, {1, 0, 0, 1, width / 2.0, height / 2.0}, 1};
    for (int frame = 0; frame < WholeSetting(script, "seconds") * framesPerSecond; ++frame) {
        frames_.emplace_back();
        // Kept as a fraction and divided only when a formula asks for it: frame 30 at 25 per
        // second is "30/25", or 1.2.
        const Scope now = restingPose_.With("time", fmt::format("{}/{}", frame, framesPerSecond));
        for (const Node& line : script.children) Stage(line, now, centred);
    }
}

void Film::Stage(const Node& line, const Scope& scope, const Appearance& outer) {
    if (!line.Find("repeat")) return StageCopy(line, scope, outer);
    // Each copy finds its number in "i", from 0 up. The count itself is worked out without "i",
    // and 2.5 gives three copies.
    for (int i = 0; i < scope.Number(*line.Find("repeat")); ++i)
        StageCopy(line, scope.With("i", std::to_string(i)), outer);
}

// Scope and appearance are copies, so what a line changes reaches its children but not its
// neighbours.
void Film::StageCopy(const Node& line, Scope scope, Appearance appearance) {
    const auto number = [&](const char* key, const char* otherwise) {
        return scope.Number(Setting(line, key, otherwise));
    };
    const double zoom = number("scale", "1");
    appearance.opacity *= std::min(number("opacity", "1"), 1.0);
    // Returning before CutOutOf means that a pose which is never visible is never composed.
    if (number("if", "1") == 0 || zoom <= 0 || appearance.opacity <= 0) return;
    // The order matters: a line's own turn and scale do not affect its own x and y, only what is
    // drawn there. A flip mirrors left and right.
    cairo_matrix_translate(&appearance.matrix, number("x", "0"), number("y", "0"));
    Turn(appearance.matrix, number("turn", "0"));
    cairo_matrix_scale(&appearance.matrix, number("flip", "0") != 0 ? -zoom : zoom, zoom);

    if (Setting(line, "href", "") == "group") {
        // Every setting of a group becomes a variable for its children. Braces are worked out now,
        // and a setting can use those before it on the same line.
        for (const auto& [key, value] : line.attributes) scope = scope.With(key, scope.Expand(value));
        for (const Node& child : line.children) Stage(child, scope, appearance);
        return;
    }
    appearance.cutOut = CutOutOf(line, scope);
    // Taken only after CutOutOf, which may add to the vector and so move its elements.
    CutOut& cutOut = cutOuts_[appearance.cutOut];
    // With the largest zoom of all frames, a bitmap is never enlarged when it is painted.
    cutOut.zoom = std::max(cutOut.zoom, ZoomOf(appearance.matrix));
    frames_.back().push_back(appearance);
}

std::size_t Film::CutOutOf(const Node& line, const Scope& scope) {
    Node posed{.tag = line.tag, .children = line.children};
    std::string pose;
    for (const auto& [key, value] : line.attributes) {
        // Left out of the pose, so that mere movement needs no new drawing.
        if (kStagingKeys.contains(key)) continue;
        posed.attributes.emplace_back(key, scope.Expand(value));
        pose += posed.attributes.back().second + ' ';
    }
    // The line's address stands for its keys and their order, so the values suffice for the rest.
    // The size is the index that a new cut-out is about to get.
    const auto [entry, isNew] = poses_.try_emplace({&line, pose}, cutOuts_.size());
    if (isNew) cutOuts_.push_back({Compose(library_, posed, restingPose_)});
    return entry->second;
}

std::size_t Film::Fingerprint() const {
    std::string everything = std::to_string(framesPerSecond);
    for (const CutOut& cutOut : cutOuts_) everything += cutOut.drawing.svg;
    for (const std::vector<Appearance>& frame : frames_) {
        for (const auto& [cutOut, m, opacity] : frame) {
            everything += fmt::format("{} {} {} {} {} {},", cutOut, m.xx, m.yx, m.x0, m.y0, opacity);
        }
        // Marks where a frame ends, so that moving an appearance into the next frame changes the
        // text.
        everything += '\n';
    }
    return std::hash<std::string>()(everything);
}

void Film::DrawCutOuts() {
    std::vector<std::future<void>> drawn;
    for (CutOut& cutOut : cutOuts_) {
        // Each task writes to its own cut-out alone, and the vector does not grow meanwhile, so
        // the references hold.
        drawn.push_back(std::async(std::launch::async, [&cutOut] {
            const Bounds& area = cutOut.drawing.bounds;
            // An empty box has infinite sides and could not be given a bitmap.
            if (area.IsEmpty()) throw ArtError("a cut-out is empty");
            const double zoom = cutOut.zoom;
            Bitmap bitmap({area.left * zoom, area.top * zoom, area.right * zoom, area.bottom * zoom});
            bitmap.Render(cutOut.drawing.svg, zoom);
            cutOut.bitmap = bitmap.Cut(bitmap.Ink());
        }));
    }
    // get() passes on a task's exception. The remaining futures still wait for their tasks when
    // they are destroyed.
    for (std::future<void>& done : drawn) done.get();
}

std::vector<std::uint32_t> Film::Paint(std::size_t frame) const {
    // Starts out as zeros, which is a black background.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_RGB24, width, height, width * 4);
    for (const Appearance& appearance : frames_[frame]) {
        const CutOut& cutOut = cutOuts_[appearance.cutOut];
        // A fresh pen for each appearance, so that no matrix or source carries over.
        const Pen owner(cairo_create(surface), cairo_destroy);
        cairo_t* pen = owner.get();
        cairo_set_matrix(pen, &appearance.matrix);
        // The bitmap is already enlarged by its zoom, which has to be taken out again: drawn at 3
        // and seen at 1.5, it is shrunk to half.
        cairo_scale(pen, 1 / cutOut.zoom, 1 / cutOut.zoom);
        const Bounds area = cutOut.bitmap->Area();
        // The offset brings the drawing's own origin, not the corner of its bitmap, to the place
        // where it was staged.
        cairo_set_source_surface(pen, cairo_get_target(cutOut.bitmap->NewPen().get()), area.left, area.top);
        // Cairo's own choice for shrinking is many times slower.
        cairo_pattern_set_filter(cairo_get_source(pen), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(pen, appearance.opacity);
    }
    cairo_surface_destroy(surface);
    return pixels;
}

}  // namespace tl
