/*
 * Walks a picture's node tree and writes it out as flat SVG text, while growing the bounds of what
 * was drawn. Each node gets a Place made from its parent's: the settings in force, the matrix to
 * pixels and the nesting depth. Draw repeats and filters nodes, and DrawCopy then sends each one
 * on as a group, a shape or verbatim markup. Groups can pull in library parts, which come back
 * through Draw. Colours are resolved by Paint, which may write a definition into the output first,
 * so definitions stand ahead of the element that uses them.
 */
#include "baker/composer.h"

#include <fmt/core.h>

#include <cmath>
#include <span>

#include "baker/colour.h"

namespace tl {
namespace {

// Text rather than a number, because it is bound in a scope like any other setting.
constexpr const char* kOutlineWeight = "2.2";
constexpr double kShadeShare = 0.17;       // of a shape's narrower side
constexpr double kSmallestShadedSide = 7;  // pixels
constexpr double kSoftEdge = 24;           // pixels left free for a filter to spread into
// Counts every level of Draw, plain groups and markings included, not just parts within parts.
constexpr int kDeepestNesting = 100;

using Words = std::span<const std::string_view>;

// What says where and what a node is; what librsvg is left to apply; what belongs to the shape that bears it.
// Every other attribute sets a variable.
constexpr std::string_view kLayoutKeys[] = {"id",     "href",  "x",      "y",      "scale",    "turn", "flip",
                                            "repeat", "if",    "d",      "cx",     "cy",       "r",    "rx",
                                            "ry",     "width", "height", "points", "transform"};
constexpr std::string_view kEffectKeys[] = {"opacity",        "filter",           "mask",           "clip-path",
                                            "style",          "fill-rule",        "fill-opacity",   "stroke-opacity",
                                            "stroke-linecap", "stroke-dasharray", "stroke-linejoin"};
constexpr std::string_view kPaintKeys[] = {"fill", "flat", "stroke", "stop-color", "flood-color"};

bool IsAmong(std::string_view word, Words words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The text starts with a space, so it can follow a tag's name or another attribute directly.
std::string Matrix(const cairo_matrix_t& m) {
    return fmt::format(R"x( transform="matrix({:.6g} {:.6g} {:.6g} {:.6g} {:.6g} {:.6g})")x", m.xx, m.yx, m.xy, m.yy,
                       m.x0, m.y0);
}

// Needs a matrix that can be inverted; DrawCopy drops collapsed nodes before it calls this.
cairo_matrix_t Inverse(cairo_matrix_t matrix) {
    cairo_matrix_invert(&matrix);
    return matrix;
}

// Handed down by value, so what a node changes reaches its own subtree but not its siblings.
struct Place {
    Scope scope;
    cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};
    int depth = 0;

    // The square root of the area factor: a scale of 4 by 1 counts as 2. The absolute value keeps
    // it positive for mirrored parts.
    double Scale() const { return std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx)); }
};

double NumberOf(const Node& node, std::string_view key, const Scope& scope, double otherwise) {
    const std::string* formula = node.Find(key);
    return formula ? scope.Number(scope.Expand(*formula)) : otherwise;
}

// A part's own settings are only defaults: whoever places it has the last word.
Scope WithSettings(const Node& node, Scope scope) {
    // A shape with an id is no part in this sense: its attributes are bound even where the scope
    // already has them.
    const bool areDefaults = node.Find("id") && !IsShape(node);
    for (const auto& [key, value] : node.attributes) {
        if (IsAmong(key, kLayoutKeys) || IsAmong(key, kEffectKeys)) continue;
        // Paint is exempt: a part's own fill or stroke is bound even if the placer has set one.
        if (areDefaults && !IsAmong(key, kPaintKeys) && scope.Find(key)) continue;
        // Expanded against the scope built so far, so the order of a node's attributes matters.
        std::string expanded = scope.Expand(value);
        // DrawShape prefers flat to fill, so an inherited flat would hide the new fill. A flat
        // written after the fill on the same node still takes effect.
        if (key == "fill") scope = scope.With("flat", "none");
        scope = scope.With(key, std::move(expanded));
    }
    return scope;
}

// Cairo puts each new step before the earlier ones, so a point is flipped first, then scaled,
// turned and shifted. With x 10 and scale 2, the point 3,0 lands on 16,0.
cairo_matrix_t Moved(const Node& node, const Scope& scope, cairo_matrix_t matrix) {
    if (const std::string* transforms = node.Find("transform")) ApplyTransforms(scope.Expand(*transforms), matrix);
    // A shape's x and y are part of its geometry and must not move it a second time.
    if (IsShape(node)) return matrix;
    cairo_matrix_translate(&matrix, NumberOf(node, "x", scope, 0), NumberOf(node, "y", scope, 0));
    Turn(matrix, NumberOf(node, "turn", scope, 0));
    if (const std::string* scale = node.Find("scale")) {
        // A single factor is both front and back, and so serves both axes.
        const std::vector<double> factors = scope.Numbers(scope.Expand(*scale));
        cairo_matrix_scale(&matrix, factors.front(), factors.back());
    }
    if (NumberOf(node, "flip", scope, 0) != 0) cairo_matrix_scale(&matrix, -1, 1);
    return matrix;
}

// "$hat" is the part that the variable names, or nothing.
std::string PartName(std::string_view reference, const Scope& scope) {
    if (reference.starts_with('#')) reference.remove_prefix(1);
    if (!reference.starts_with('$')) return scope.Expand(reference);
    const Scope::Binding* slot = scope.Find(reference.substr(1));
    // The value is followed in the scope kept with the binding, not in the current one. An unset
    // variable yields "none", which DrawPart skips.
    return slot ? PartName(slot->value, slot->outer) : "none";
}

class Composer {
public:
    // Good for one Run, which moves the finished drawing out. The library must outlive the
    // composer.
    explicit Composer(const Library& library) : library_(library) {}

    Drawing Run(const Node& picture, const Scope& pose) {
        // The picture's own line and shade settings must win over the house's, which are therefore set last.
        Scope scope = WithSettings(picture, pose);
        for (const auto& [key, value] : {std::pair{"line", kOutlineWeight}, {"shade", "1"}}) {
            if (!scope.Find(key)) scope = scope.With(key, value);
        }
        // DrawCopy applies the picture's settings once more. As the picture has an id, those other
        // than paint are found already bound and stay as they are. The default matrix puts the
        // pivot at 0,0.
        Draw(picture, {scope});
        return std::move(drawing_);
    }

private:
    void Draw(const Node& node, const Place& outer) {
        if (outer.depth > kDeepestNesting) throw ArtError("a part contains itself");
        // Read before "i" is bound, so the count can depend on an enclosing repeat but not on its
        // own. Zero or less draws nothing.
        const int copies = static_cast<int>(NumberOf(node, "repeat", outer.scope, 1));
        for (int i = 0; i < copies; ++i) {
            Place place = outer;
            ++place.depth;
            // Without a repeat of its own, a node still sees the "i" of the repeat around it.
            if (node.Find("repeat")) place.scope = place.scope.With("i", std::to_string(i));
            // Tested for each copy: with repeat 3 and the condition "i", copy 0 is left out and
            // copies 1 and 2 are drawn.
            if (NumberOf(node, "if", place.scope, 1) != 0) DrawCopy(node, std::move(place));
        }
    }

    void DrawCopy(const Node& node, Place place) {
        const bool isGroup = node.tag == "g" || node.tag == "use" || node.tag == "part" || node.tag == "picture";
        if (!isGroup && !IsShape(node)) return DrawVerbatim(node, place);

        // Kept because a reference to a part, and the markings on a shape, are resolved without
        // this node's own settings.
        const Scope outside = place.scope;
        place.scope = WithSettings(node, outside);
        place.matrix = Moved(node, place.scope, place.matrix);
        // Must come before the inverse below and before LineWidth, which divides by the scale.
        if (place.Scale() < 1e-4) return;

        const std::string effects = Effects(node, place.scope);
        // The outer group puts filters, masks and clips in the node's own coordinates. The inner
        // one undoes the matrix, since everything drawn inside writes its full matrix to pixels
        // and would otherwise be moved twice.
        if (!effects.empty()) Write("<g{}{}><g{}>", Matrix(place.matrix), effects, Matrix(Inverse(place.matrix)));
        if (isGroup) {
            if (const std::string* reference = node.Find("href")) DrawPart(PartName(*reference, outside), place);
            // Children follow the part and so lie over it.
            DrawChildren(node, place);
        } else {
            DrawShape(node, place, outside);
        }
        if (!effects.empty()) Write("</g></g>");
        // The bounds are in pixels already, hence the default place with its identity matrix.
        if (node.Find("filter") && !drawing_.bounds.IsEmpty()) Widen(drawing_.bounds, {}, kSoftEdge);
    }

    void DrawChildren(const Node& node, const Place& place) {
        for (const Node& child : node.children) Draw(child, place);
    }

    void DrawPart(const std::string& name, const Place& place) {
        if (name == "none" || name == "group") return;
        const Node& part = library_.Part(name);
        try {
            Draw(part, place);
        } catch (const ArtError& error) {
            // Each level adds its name on the way out, so the message reads as a path, such as
            // "house: roof: a shape is empty".
            throw ArtError(name + ": " + error.what());
        }
    }

    // A shape's children are its markings: they are cut to it, and lie under its shade and its outline.
    void DrawShape(const Node& shape, const Place& place, const Scope& outside) {
        const std::string path = PathOf(shape, place.scope);
        const std::string flat = PaintOf("flat", place.scope, "none");
        // A flat paint replaces the fill and also takes away outline and shade.
        const std::string fill = flat != "none" ? flat : PaintOf("fill", place.scope, "none");
        // Here "ink" is a colour name, looked up like any other when no stroke is set.
        const std::string stroke = PaintOf("stroke", place.scope, "ink");
        const double line = flat != "none" ? 0 : LineWidth(place);
        const double tube = place.scope.Find("tube") ? place.scope.Number("tube") : 0;
        const Bounds bounds = BoundsOf(path);
        if (bounds.IsEmpty()) throw ArtError("a shape is empty");
        // Line and tube are in the shape's units and the margin in pixels, hence the scale. The
        // full widths are more than a stroke reaches: a tube of 6 with a line of 2 extends 5 from
        // the path, and the margin is 8.
        Widen(bounds, place, (line + tube) * place.Scale());

        // Left open, so that paint can add its colours and the clip path can close it bare.
        const std::string start = fmt::format(R"(<path d="{}"{})", path, Matrix(place.matrix));
        const auto paint = [&](std::string_view inside, std::string_view edge, double width) {
            Write(R"({} fill="{}" stroke="{}" stroke-width="{:.4g}"/>)", start, inside, width > 0 ? edge : "none",
                  width);
        };
        if (tube > 0) {
            // A tube is its path stroked twice: the wider stroke below shows as a line on either
            // side of the fill. A tube of 6 with a line of 2 gives strokes of 10 and 6.
            if (line > 0) paint("none", stroke, tube + 2 * line);
            return paint("none", fill, tube);
        }
        // Gradients and "none" do not start with # and get no shade, as Shade needs a colour that
        // it can deepen.
        const std::string shade = flat == "none" && fill.starts_with('#') ? Shade(path, bounds, fill, place) : "";
        // With nothing to clip, one element carries both fill and outline.
        if (shade.empty() && shape.children.empty()) return paint(fill, stroke, line);

        // The outline waits until the end: drawn now, its inner half would be covered by markings
        // and shade.
        paint(fill, stroke, 0);
        Write(R"x(<clipPath id="c{0}">{1}/></clipPath><g clip-path="url(#c{0})">)x", nextId_++, start);
        const Bounds unmarked = drawing_.bounds;
        // Markings use the shape's coordinates but the scope around it, so its fill and stroke do
        // not pass to them.
        DrawChildren(shape, {outside, place.matrix, place.depth});
        // Markings are clipped to the shape, so whatever they reach beyond it must not enlarge the
        // picture.
        drawing_.bounds = unmarked;
        Write("{}</g>", shade);
        if (line > 0) paint("none", stroke, line);
    }

    // An explicit stroke-width grows with the shape, whereas "line" is in pixels and is divided by
    // the scale that the matrix will apply: 2.2 at scale 2 is written as 1.1 and shows as 2.2. Run
    // makes sure that "line" is bound.
    static double LineWidth(const Place& place) {
        return place.scope.Find("stroke-width") ? place.scope.Number(place.scope.Find("stroke-width")->value)
                                                : place.scope.Number("line") / place.Scale();
    }

    // The crescent that a shape leaves uncovered when it is moved towards the light.
    static std::string Shade(const std::string& path, const Bounds& bounds, const std::string& fill,
                             const Place& place) {
        // In pixels: a shape of 100 by 40 at scale 1 has a side of 40 and a depth of 6.8, and its
        // copy moves 5.1 left and up.
        const double side = std::min(bounds.Width(), bounds.Height()) * place.Scale();
        const double depth = side * kShadeShare * place.scope.Number("shade");
        if (side < kSmallestShadedSide || depth == 0) return "";
        cairo_matrix_t moved = place.matrix;
        // Shifted in pixel space, after the shape's own turn or flip, so the light comes from the
        // upper left for every part.
        moved.x0 -= depth * 0.75;
        moved.y0 -= depth * 0.75;
        // Back in the shape's units, and well over the shift, so that the rectangle still covers
        // the shape once both have moved. The absolute value allows for a negative shade.
        const double margin = 3 * std::abs(depth) / place.Scale();
        // Under the even-odd rule, path and rectangle together fill what lies outside the moved
        // shape. The clip in DrawShape cuts that down to the crescent. The deep tone at this
        // opacity over the fill gives the same mix as Colour::Shaded.
        return fmt::format(R"(<path d="{}M{:.1f} {:.1f}H{:.1f}V{:.1f}H{:.1f}z"{} fill="{}" fill-opacity="{}" )"
                           R"(fill-rule="evenodd"/>)",
                           path, bounds.left - margin, bounds.top - margin, bounds.right + margin,
                           bounds.bottom + margin, bounds.left - margin, Matrix(moved),
                           Colour::FromHex(fill).Deep().Hex(), Colour::kShadeStrength);
    }

    // Takes the box by value, since DrawCopy passes the very bounds that this changes. All four
    // corners are needed because a turn can make any of them the outermost.
    void Widen(Bounds local, const Place& place, double margin) {
        for (const double cornerX : {local.left, local.right}) {
            for (double y : {local.top, local.bottom}) {
                double x = cornerX;
                cairo_matrix_transform_point(&place.matrix, &x, &y);
                drawing_.bounds.Add(x, y, margin);
            }
        }
    }

    void DrawVerbatim(const Node& node, const Place& place) {
        // Definitions that the copy needs are written while it is built, and so precede its group.
        // Nothing here widens the bounds.
        const std::string copy = Verbatim(node, place.scope);
        Write("<g{}>{}</g>", Matrix(place.matrix), copy);
    }

    // Text, gradients, filters and masks go to librsvg as they stand, but for colours and formulas.
    std::string Verbatim(const Node& node, const Scope& scope, std::string attributes = "") {
        if (node.tag.empty()) return node.text;
        for (const auto& [key, value] : node.attributes) {
            // A node may be copied many times and its id would clash; Define passes in a fresh one
            // instead.
            if (key == "id") continue;
            const bool isPaint = IsAmong(key, kPaintKeys) || value.starts_with("url(");
            attributes += fmt::format(R"( {}="{}")", key, isPaint ? Paint(value, scope) : scope.Expand(value));
        }
        std::string content;
        for (const Node& child : node.children) content += Verbatim(child, scope);
        return fmt::format("<{0}{1}>{2}</{0}>", node.tag, attributes, content);
    }

    std::string Effects(const Node& node, const Scope& scope) {
        std::string effects;
        for (const auto& [key, value] : node.attributes) {
            if (!IsAmong(key, kEffectKeys)) continue;
            std::string setting = value.starts_with("url(") ? Paint(value, scope) : scope.Expand(value);
            // Opacities may be formulas, which SVG cannot evaluate: 1/4 is written as 0.250.
            if (key.ends_with("opacity")) setting = fmt::format("{:.3f}", scope.Number(setting));
            effects += fmt::format(R"( {}="{}")", key, setting);
        }
        return effects;
    }

    std::string PaintOf(std::string_view key, const Scope& scope, std::string_view otherwise) {
        // The fallback is itself a paint name and takes the same route.
        return Paint(scope.Find(key) ? key : otherwise, scope);
    }

    // Ends in "none", a #rrggbb colour or a reference to a new definition. Names are followed
    // through variables first and then the palette.
    std::string Paint(std::string_view name, const Scope& scope) {
        if (name == "none") return "none";
        // Strips "url(#" and the closing bracket: "url(#glow)" has 10 characters, and 4 from
        // position 5 give "glow".
        if (name.starts_with("url(#")) return Define(name.substr(5, name.size() - 6), scope);
        // Comes before the test for #, so a suffix works on a literal colour too. Suffixes stack:
        // "hat--" is shaded twice.
        if (name.ends_with('-') || name.ends_with('+')) {
            const Colour base = Colour::FromHex(Paint(name.substr(0, name.size() - 1), scope));
            return (name.ends_with('-') ? base.Shaded() : base.Lit()).Hex();
        }
        if (name.starts_with('#')) return std::string(name);
        if (const Scope::Binding* binding = scope.Find(name)) return Paint(binding->value, binding->outer);
        // The empty scope lets one palette colour build on another, but not on a variable.
        if (const std::string* colour = library_.FindColour(name)) return Paint(*colour, {});
        throw ArtError("no colour is called " + std::string(name));
    }

    // Each use of a gradient or filter gets a copy of its own, in the colours in force there.
    std::string Define(std::string_view name, const Scope& scope) {
        // The definition may itself refer to others. Verbatim then comes back here, and the inner
        // ones get their own numbers and are written out whole before this one.
        const int id = nextId_++;
        const std::string definition = Verbatim(library_.Part(name), scope, fmt::format(R"( id="d{}")", id));
        Write("<defs>{}</defs>", definition);
        return fmt::format("url(#d{})", id);
    }

    // Formats through the library's compiled entry point. Writing straight into the string would call a template
    // that only the library instantiates, and clang spells its name otherwise than the g++ that built the library.
    template <typename... Arguments>
    void Write(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        drawing_.svg += fmt::format(format, std::forward<Arguments>(arguments)...);
    }

    const Library& library_;
    Drawing drawing_;
    // Shared by clip paths and definitions, and unique within one drawing.
    int nextId_ = 0;
};

}  // namespace

Drawing Compose(const Library& library, const Node& picture, const Scope& pose) {
    return Composer(library).Run(picture, pose);
}

}  // namespace tl
