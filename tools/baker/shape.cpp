/*
 * Rewrites SVG shapes as path data, measures such data and applies transform lists to Cairo
 * matrices. PathOf fills in the formulas and gives a path. BoundsOf splits a path into commands
 * and hands them step by step to PathWalker, which grows a box around end points and control
 * points without working out the curves. BoundsOf and ApplyTransforms both rely on TakeNumbers to
 * move their view on to the next letter.
 */
#include "baker/shape.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace tl {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Takes numbers off the front and leaves the text at the first thing that is neither number nor
// separator. Brackets count as separators for the sake of transforms. A number also ends where the
// next one must begin, so "1-2" gives 1 and -2.
std::vector<double> TakeNumbers(std::string_view& text) {
    std::vector<double> numbers;
    while (true) {
        // A plus sign is skipped because from_chars does not accept one.
        text.remove_prefix(std::min(text.find_first_not_of(" ,\n+()"), text.size()));
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc()) return numbers;
        numbers.push_back(number);
        text.remove_prefix(end - text.data());
    }
}

std::string Oval(double x, double y, double rx, double ry) {
    constexpr double kHandle = 0.5523;
    // Four curves from the leftmost point by way of the bottom, right and top. Only the first
    // spells out both handles; each "s" mirrors the handle before it. A circle of radius 10 at 50
    // 50 starts at 40 50 and first goes to 50 60.
    return fmt::format(
        "M{0:g} {1:g}c0 {5:g} {6:g} {3:g} {2:g} {3:g}s{2:g} {7:g} {2:g} {9:g}"
        "s{10:g} {9:g} {8:g} {9:g}s{8:g} {4:g} {8:g} {3:g}z",
        x - rx, y, rx, ry, ry * (1 - kHandle), ry * kHandle, rx * (1 - kHandle), -ry * (1 - kHandle), -rx, -ry,
        -rx * (1 - kHandle));
}

std::string Box(double x, double y, double width, double height, double corner) {
    if (corner <= 0) return fmt::format("M{:g} {:g}h{:g}v{:g}h{:g}z", x, y, width, height, -width);
    // A corner may take up half of the shorter side at most. A box of 10 by 40 with a corner of 8
    // gets 5, and its top edge shrinks to nothing instead of running backwards.
    const double r = std::min({corner, width / 2, height / 2});
    return fmt::format("M{0:g} {1:g}h{2:g}{6}{4:g} {4:g}v{3:g}{6}{5:g} {4:g}h{7:g}{6}{5:g} {5:g}v{8:g}{6}{4:g} {5:g}z",
                       x + r, y, width - 2 * r, height - 2 * r, r, -r, fmt::format("a{0:g} {0:g} 0 0 1 ", r),
                       2 * r - width, 2 * r - height);
}

// Expects a lower-case letter. BoundsOf deals with "z" beforehand, as it takes no numbers.
std::size_t NumbersPerStep(char command) {
    switch (command) {
        case 'h':
        case 'v': return 1;
        case 'm':
        case 'l':
        case 't': return 2;
        case 'q':
        case 's': return 4;
        case 'c': return 6;
        case 'a': return 7;
        default: throw ArtError(std::string("unknown path command ") + command);
    }
}

// Follows path data and notes every point that steers it.
class PathWalker {
public:
    Bounds bounds;

    void Close() { pen_ = start_; }

    void Step(char command, bool isRelative, bool isFirst, std::span<const double> values) {
        // Note moves the pen even to control points, so the start and the origin are fixed first.
        // All points of a relative step count from the same origin.
        const Point from = pen_;
        const Point origin = isRelative ? pen_ : Point{};
        // These commands leave out their first handle, which is the last one mirrored at the pen:
        // with a handle at 8 0 and the pen at 10 0 it is 12 0.
        if (command == 's' || command == 't') Note({2 * pen_.x - handle_.x, 2 * pen_.y - handle_.y});
        if (command == 'h') {
            Note({origin.x + values[0], from.y});
        } else if (command == 'v') {
            Note({from.x, origin.y + values[0]});
        } else {
            // An arc's end point is its last two values; radii, angle and flags come before it.
            for (std::size_t i = command == 'a' ? 5 : 0; i < values.size(); i += 2) {
                Note({origin.x + values[i], origin.y + values[i + 1]});
            }
        }
        // After anything but a curve there is no handle to mirror, so a following "s" or "t"
        // starts from the pen itself.
        if (std::string_view("cqst").find(command) == std::string_view::npos) handle_ = pen_;
        // Further pairs after an "m" are lines and must not move the point to which "z" returns.
        if (command == 'm' && isFirst) start_ = pen_;
        if (command == 'a') NoteBulge(from, std::max(values[0], values[1]), values[3] != 0);
    }

private:
    struct Point {
        double x = 0;
        double y = 0;
    };

    void Note(Point point) {
        handle_ = pen_;
        pen_ = point;
        bounds.Add(point.x, point.y);
    }

    void NoteBulge(Point from, double radius, bool isLarge) {
        // A small arc of a circle stays within half a chord of the chord's middle, while a large
        // one may reach up to a whole diameter away. A small arc from 0 0 to 6 8 has a half chord
        // of 5, so the box runs from -2 -1 to 8 9.
        const double halfChord = std::hypot(pen_.x - from.x, pen_.y - from.y) / 2;
        bounds.Add((from.x + pen_.x) / 2, (from.y + pen_.y) / 2, std::max(halfChord, isLarge ? 2 * radius : 0));
    }

    Point pen_;
    Point start_;
    Point handle_;
};

void ApplyTransform(std::string_view name, std::vector<double> values, cairo_matrix_t& matrix) {
    // Must come before the resize, which fills up with zeros: scale(2) would otherwise flatten
    // everything to a height of 0. For the other transforms zero is the right default, as in
    // rotate(30) about the origin.
    if (name == "scale" && values.size() == 1) values.push_back(values[0]);
    values.resize(6);
    cairo_matrix_t step{1, 0, 0, 1, 0, 0};
    if (name == "translate") {
        cairo_matrix_translate(&step, values[0], values[1]);
    } else if (name == "scale") {
        cairo_matrix_scale(&step, values[0], values[1]);
    } else if (name == "rotate") {
        // Cairo applies the latest call to a point first: the centre goes to the origin, the turn
        // happens there, and then it moves back.
        cairo_matrix_translate(&step, values[1], values[2]);
        Turn(step, values[0]);
        cairo_matrix_translate(&step, -values[1], -values[2]);
    } else if (name == "skewX") {
        step.xy = std::tan(values[0] * kDegree);
    } else if (name == "skewY") {
        step.yx = std::tan(values[0] * kDegree);
    } else if (name == "matrix") {
        step = {values[0], values[1], values[2], values[3], values[4], values[5]};
    } else {
        throw ArtError("unknown transform " + std::string(name));
    }
    // The step acts on points before what the matrix already held, so the last transform in a list
    // is applied first, as in SVG. Cairo allows the result to be one of the operands.
    cairo_matrix_multiply(&matrix, &step, &matrix);
}

}  // namespace

bool IsShape(const Node& node) {
    return node.tag == "path" || node.tag == "circle" || node.tag == "ellipse" || node.tag == "rect" ||
           node.tag == "polygon";
}

std::string PathOf(const Node& shape, const Scope& scope) {
    // A missing attribute reads as "0". number() works out the braces first and then the remaining
    // text as a formula, so both "{w/2}" and "w/2" give 5 when w is 10.
    const auto text = [&](const char* key) { return shape.Find(key) ? scope.Expand(*shape.Find(key)) : "0"; };
    const auto number = [&](const char* key) { return scope.Number(text(key)); };
    if (shape.tag == "circle") return Oval(number("cx"), number("cy"), number("r"), number("r"));
    if (shape.tag == "ellipse") return Oval(number("cx"), number("cy"), number("rx"), number("ry"));
    if (shape.tag == "rect") return Box(number("x"), number("y"), number("width"), number("height"), number("rx"));
    // Pairs after the first one of an "M" count as lines, so the points need no commands of their
    // own.
    if (shape.tag == "polygon") return "M" + text("points") + "z";
    return text("d");
}

Bounds BoundsOf(std::string_view path) {
    PathWalker walker;
    std::string_view rest = path;
    // The first call only gets past leading separators. Each round then removes at least the
    // command letter, so the loop ends.
    for (TakeNumbers(rest); !rest.empty();) {
        const char command = static_cast<char>(std::tolower(rest.front()));
        const bool isRelative = command == rest.front();
        rest.remove_prefix(1);
        const std::vector<double> values = TakeNumbers(rest);
        if (command == 'z') {
            walker.Close();
            continue;
        }
        const std::size_t count = NumbersPerStep(command);
        // Numbers for several steps may follow one letter: "L1 2 3 4" is two lines, but "L1 2 3"
        // is an error.
        if (values.empty() || values.size() % count != 0) {
            throw ArtError(fmt::format("'{}' has {} numbers in {}", command, values.size(), path));
        }
        for (std::size_t i = 0; i < values.size(); i += count) {
            walker.Step(command, isRelative, i == 0, std::span(values).subspan(i, count));
        }
    }
    return walker.bounds;
}

void ApplyTransforms(std::string_view transforms, cairo_matrix_t& matrix) {
    for (std::size_t bracket; (bracket = transforms.find('(')) != std::string_view::npos;) {
        const std::string_view name = transforms.substr(0, bracket);
        transforms.remove_prefix(bracket);
        // TakeNumbers also eats the closing bracket and the separators after it, so the next name
        // starts at its first letter.
        ApplyTransform(name, TakeNumbers(transforms), matrix);
    }
}

void Turn(cairo_matrix_t& matrix, double degrees) {
    cairo_matrix_rotate(&matrix, degrees * kDegree);
}

}  // namespace tl
