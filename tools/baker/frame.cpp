/*
 * Lists the poses that a picture asks for and bakes each drawing into its image files. AllOf names
 * the frames and binds the pose variables that formulas can read. Bake renders the drawing once as
 * the land form, measures its ink and derives the canvas from that. The water form is painted from
 * those pixels, while fitted forms are rendered anew from the SVG at their own zoom.
 */
#include "baker/frame.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "baker/bitmap.h"

namespace tl {
namespace {

constexpr int kWalkFrames = 8;
constexpr double kButtonSide = 128;
constexpr double kButtonMargin = 4;
constexpr double kFitMargin = 0.5;
constexpr double kRippleFlatness = 0.26;
constexpr double kDeepestRipple = 10;
constexpr const char* kWaterFolder = "water/";
constexpr const char* kButtonFolder = "size_fixed_for_ui/";

// Binds every pose variable, so that formulas find a value in frames that do not use them.
Scope AtRest() {
    Scope pose;
    for (const char* name : {"frame", "t", "walk", "windup", "strike"}) pose = pose.With(name, "0");
    return pose;
}

Scope AtFrame(int frame, int count) {
    // A fraction as text: frame 2 of 8 has t 2/8. It stays below 1, so a cycle does not show its
    // first pose twice.
    return AtRest().With("frame", std::to_string(frame)).With("t", fmt::format("{}/{}", frame, count));
}

// The length of a canvas side that holds the ink on both sides of a pivot at the given share of it.
double SideAround(double before, double after, double share) {
    // Each side gets a spare pixel. With 30 before, 10 after and a share of 0.5, the sides ask for
    // 62 and 22, and 62 wins. At a share of 0 or 1 one side has no room at all and is ignored,
    // which also avoids dividing by zero.
    return std::ceil(std::max(share > 0 ? (before + 1) / share : 0, share < 1 ? (after + 1) / (1 - share) : 0));
}

void TraceRipple(cairo_t* pen, double centre, double radius, double flatness, double fromTurn, double toTurn) {
    cairo_save(pen);
    cairo_translate(pen, centre, 0);
    cairo_scale(pen, radius, radius * flatness);
    cairo_arc(pen, 0, 0, 1, fromTurn * 2 * std::numbers::pi, toTurn * 2 * std::numbers::pi);
    // The path outlives the restore, so a later stroke has an even width instead of being squashed
    // with the ellipse.
    cairo_restore(pen);
}

// The figure lowered until the water stands `depth` above its feet. Most canvases end at the pivot, so the ripples
// lie just above it.
Bitmap Sunk(const Bitmap& land, double depth) {
    const Bounds area = land.Area();
    // The ink in a band of 4 pixels around the waterline tells how wide the figure is there.
    Bounds waist = land.InkWithin({area.left, -depth - 2, area.right, -depth + 2});
    if (depth <= 0 || waist.IsEmpty()) return land.Cut(area);
    const double centre = (waist.left + waist.right) / 2;
    const double radius = waist.Width() / 2 + 2;
    const double outer = radius + 8;
    // Keeps the outer ripple within 10 pixels of the waterline: a radius of 40 makes outer 48 and
    // the flatness 0.208.
    const double flatness = std::min(kRippleFlatness, kDeepestRipple / outer);
    // The waterline lies 11 pixels above the pivot, which leaves room for the ripple's front half
    // and its stroke.
    const double level = -kDeepestRipple - 1;

    Bitmap sunk(
        {std::min(area.left, centre - outer - 2), area.top + 2 * level, std::max(area.right, centre + outer + 2), 0});
    const Pen owner = sunk.NewPen();
    cairo_t* pen = owner.get();
    const auto foam = [&](double size, double from, double to, double width, double opacity) {
        TraceRipple(pen, centre, size, flatness, from, to);
        cairo_set_source_rgba(pen, 0.92, 0.99, 1, opacity);
        cairo_set_line_width(pen, width);
        cairo_stroke(pen);
    };
    // From here on, height 0 is the waterline.
    cairo_translate(pen, 0, level);
    cairo_set_line_cap(pen, CAIRO_LINE_CAP_ROUND);
    // The back half goes first so that the figure covers it; the front halves follow after the
    // figure.
    foam(radius, 0.5, 1, 2.5, 0.7);

    cairo_save(pen);
    cairo_rectangle(pen, area.left, area.top, area.Width(), -area.top);
    // Without this, the arc would be joined to the rectangle by a line.
    cairo_new_sub_path(pen);
    // The clip reaches below the waterline by the front half of the ellipse, so the figure ends in
    // a curve along the foam.
    TraceRipple(pen, centre, radius, flatness, 0, 0.5);
    cairo_clip(pen);
    // Whole pixels, so that the figure is not blurred by resampling.
    cairo_translate(pen, 0, std::round(depth));
    land.PaintWith(pen);
    cairo_restore(pen);

    foam(radius, 0, 0.5, 3.5, 1);
    foam(outer, -0.04, 0.17, 2, 0.6);
    foam(outer, 0.27, 0.54, 2, 0.6);
    return sunk;
}

// The drawing as large as it can be in the middle of a canvas of the given size.
Bitmap Fitted(const Drawing& drawing, const Bounds& ink, double width, double height, double margin) {
    // The tighter side decides: ink of 60 by 30 on a button of 128 with margin 4 allows 2 and 4,
    // so the zoom is 2.
    const double zoom = std::min((width - 2 * margin) / ink.Width(), (height - 2 * margin) / ink.Height());
    const double left = std::round((ink.left + ink.right) / 2 * zoom - width / 2);
    const double top = std::round((ink.top + ink.bottom) / 2 * zoom - height / 2);
    Bitmap fitted({left, top, left + width, top + height});
    fitted.Render(drawing.svg, zoom);
    return fitted;
}

}  // namespace

// Keeps a pointer to the picture, which must outlive the frame.
Frame::Frame(const Node& picture, std::string name, Scope pose, bool isStill)
    : picture_(&picture),
      name_(std::move(name)),
      pose_(std::move(pose)),
      hasButton_(isStill && picture.Find("button")) {}

std::vector<Frame> Frame::AllOf(const Node& picture) {
    const std::string& name = *picture.Find("id");
    std::vector<Frame> frames;
    const auto add = [&](const char* suffix, int number, const Scope& pose) {
        frames.push_back({picture, fmt::format("{}{}_0000{}", name, suffix, number), pose, false});
    };
    if (const std::string* length = picture.Find("frames")) {
        // Evaluated in an empty scope, so the count cannot depend on the pose. A picture "tree"
        // starts with tree_00000.
        const int count = static_cast<int>(Scope().Number(*length));
        for (int i = 0; i < count; ++i) add("", i, AtFrame(i, count));
    } else {
        frames.push_back({picture, name, AtRest(), true});
    }
    if (picture.Find("attacks")) {
        add("_att", 0, AtRest().With("windup", "1"));
        add("_att", 1, AtRest().With("strike", "1"));
    }
    if (picture.Find("walks")) {
        for (int i = 0; i < kWalkFrames; ++i) add("_move", i, AtFrame(i, kWalkFrames).With("walk", "1"));
    }
    return frames;
}

// Must list the same names under the same conditions as Bake saves them.
std::vector<std::string> Frame::OutputNames() const {
    std::vector<std::string> names{name_};
    if (Setting("wades")) names.push_back(kWaterFolder + name_);
    if (hasButton_) names.push_back(kButtonFolder + name_);
    return names;
}

std::size_t Frame::Fingerprint(const Drawing& drawing) const {
    std::string everything = drawing.svg;
    // Settings such as pivot, fit or wades change the files without showing in the SVG, so they
    // are hashed too.
    for (const auto& [key, value] : picture_->attributes) everything += key + value;
    return std::hash<std::string>()(everything);
}

void Frame::Bake(const Drawing& drawing, const std::filesystem::path& folder) const {
    const auto save = [&](const Bitmap& bitmap, const std::string& name) { bitmap.Save(folder / (name + ".png")); };
    const bool fits = picture_->Find("fit");
    // With "fit", width and height are the box to fill; without it, a width fixes the canvas
    // beforehand and the picture may be blank.
    const bool isSized = picture_->Find("width") && !fits;
    if (!isSized && drawing.bounds.IsEmpty()) throw ArtError("nothing is drawn");

    Bitmap land(isSized ? Canvas({}) : drawing.bounds);
    land.Render(drawing.svg);
    const Bounds ink = land.Ink();
    if (!isSized && ink.IsEmpty()) throw ArtError("nothing shows");
    const Bounds canvas = Canvas(ink);
    save(fits ? Fitted(drawing, ink, canvas.Width(), canvas.Height(), kFitMargin) : land.Cut(canvas), name_);

    if (const std::optional<double> depth = Setting("wades")) {
        const Bitmap sunk = Sunk(land, *depth);
        // Measured afresh, since the ripples can be wider than the figure.
        save(sunk.Cut(Canvas(sunk.Ink())), kWaterFolder + name_);
    }
    if (hasButton_) save(Fitted(drawing, ink, kButtonSide, kButtonSide, kButtonMargin), kButtonFolder + name_);
}

std::optional<double> Frame::Setting(std::string_view key) const {
    const std::string* formula = picture_->Find(key);
    // Evaluated in this frame's pose, so a setting may change from frame to frame.
    return formula ? std::optional(pose_.Number(*formula)) : std::nullopt;
}

// The game counts a pivot from the lower left corner.
Bounds Frame::Canvas(const Bounds& ink) const {
    const std::vector<double> pivot = pose_.Numbers(picture_->Find("pivot") ? *picture_->Find("pivot") : "0.5");
    const double shareLeft = pivot.front();
    // Rows count downwards, so the pivot's height is turned round. With pivot 0.5,0 and ink from
    // -20 to 30 across and -60 to 0 down, the canvas is 62 by 61 and runs from -31,-61 to 31,0.
    const double shareAbove = 1 - pivot.back();
    const double width = Setting("width").value_or(SideAround(-ink.left, ink.right, shareLeft));
    const double height = Setting("height").value_or(SideAround(-ink.top, ink.bottom, shareAbove));
    const double left = -std::round(width * shareLeft);
    const double top = -std::round(height * shareAbove);
    return {left, top, left + width, top + height};
}

}  // namespace tl
