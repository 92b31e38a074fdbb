/*
 * Holds a rectangle of pixels that cairo and librsvg draw into, and reads and writes it as PNG.
 * Each bitmap remembers where its rectangle lies in the drawing, so pens, cuts and ink searches
 * share the drawing's coordinates, and only Pixel and ColourBeside count from the bitmap's own
 * corner. In memory, colours are premultiplied by alpha as cairo needs them; Save turns them into
 * the straight colours that PNG stores.
 */
#include "baker/bitmap.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <cmath>

namespace tl {
namespace {

// Pixels with an alpha of 1 or 2 are too faint to widen the bounds of the ink.
constexpr std::uint32_t kFaintestInk = 3;

// A cast alone rounds towards zero and would turn -0.5 into 0 instead of -1. Negating before and
// after rounds up: -Floor(-10.2) is 11.
int Floor(double value) {
    return static_cast<int>(std::floor(value));
}

// With an alpha of 128, a stored channel of 64 becomes 64 * 255 / 128 = 127. Alpha 0 has to return
// early, as it would divide by zero, and the minimum keeps a channel larger than its alpha from
// spilling into the next one.
std::uint32_t Unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255 || alpha == 0) return pixel;
    const auto channel = [&](int shift) { return std::min(255u, (pixel >> shift & 255) * 255 / alpha) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

// Rounds outward to whole pixels: from -0.5 to 10.2 gives a left of -1 and a width of 12. The
// surface draws straight into the memory of pixels_, which therefore has to exist first and stay
// in place for as long as the surface is used.
Bitmap::Bitmap(const Bounds& area)
    : left_(Floor(area.left)),
      top_(Floor(area.top)),
      width_(-Floor(-area.right) - left_),
      height_(-Floor(-area.bottom) - top_),
      pixels_(static_cast<std::size_t>(width_) * height_),
      surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                                   CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4),
               cairo_surface_destroy) {}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    const decltype(surface_) image(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    Bitmap bitmap({0, 0, static_cast<double>(cairo_image_surface_get_width(image.get())),
                   static_cast<double>(cairo_image_surface_get_height(image.get()))});
    // Painting the picture over brings it into this class's own pixel layout, whatever format
    // cairo loaded it in.
    const Pen pen = bitmap.NewPen();
    cairo_set_source_surface(pen.get(), image.get(), 0, 0);
    cairo_paint(pen.get());
    return bitmap;
}

Pen Bitmap::NewPen() const {
    Pen pen(cairo_create(surface_.get()), cairo_destroy);
    // Puts the corner of the area on pixel 0, 0, so callers draw in the drawing's coordinates.
    cairo_translate(pen.get(), -left_, -top_);
    return pen;
}

// Takes the inside of an SVG document and adds the frame around it. The zoom applies before the
// shift, so the bitmap's area is measured in zoomed units: at zoom 2 with a left of -10, x = 5
// lands on column 20.
void Bitmap::Render(const std::string& svg, double zoom) {
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" stroke-linejoin="round" )"
                    R"x(stroke-linecap="round"><g transform="translate({} {}) scale({})">{}</g></svg>)x",
                    width_, height_, -left_, -top_, zoom, svg);
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error);
    if (handle) {
        // A plain context and not NewPen, because the document already contains the shift and
        // would otherwise be moved twice.
        const Pen pen(cairo_create(surface_.get()), cairo_destroy);
        const RsvgRectangle viewport{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
        rsvg_handle_render_document(handle, pen.get(), &viewport, &error);
        g_object_unref(handle);
    }
    // Set by a failure in either parsing or rendering.
    if (!error) return;
    // Copied first, since freeing the error frees its text too.
    const std::string message = error->message;
    g_error_free(error);
    throw ArtError(message);
}

void Bitmap::PaintWith(cairo_t* pen) const {
    cairo_set_source_surface(pen, surface_.get(), left_, top_);
    cairo_paint(pen);
}

Bounds Bitmap::Area() const {
    Bounds area;
    area.Add(left_, top_);
    area.Add(left_ + width_, top_ + height_);
    return area;
}

// The area may reach beyond the bitmap, where Pixel reports clear. Pixels it covers only in part
// are examined too: a bottom of 3.2 includes row 3. Each find adds its centre with a reach of one
// half, which is the whole pixel; without any ink the bounds stay as they were created.
Bounds Bitmap::InkWithin(const Bounds& area) const {
    Bounds ink;
    for (int y = Floor(area.top); y < area.bottom; ++y) {
        for (int x = Floor(area.left); x < area.right; ++x) {
            if (Pixel(x - left_, y - top_) >> 24 >= kFaintestInk) ink.Add(x + 0.5, y + 0.5, 0.5);
        }
    }
    return ink;
}

Bitmap Bitmap::Cut(const Bounds& area) const {
    // Both bitmaps use the drawing's coordinates, so the content keeps its position and needs no
    // shift here.
    Bitmap cut(area);
    PaintWith(cut.NewPen().get());
    return cut;
}

void Bitmap::Save(const std::filesystem::path& file) const {
    std::vector<std::uint32_t> straight;
    straight.reserve(pixels_.size());
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            const std::uint32_t pixel = Pixel(column, row);
            // A pixel of 0 has lost its colour to premultiplying, so one is taken from beside it.
            straight.push_back(pixel != 0 ? Unpremultiplied(pixel) : ColourBeside(column, row));
        }
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width_),
                    .height = static_cast<png_uint_32>(height_),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // Written under another name and then renamed, so that a bake cut short never leaves half a picture under its
    // own name.
    const std::filesystem::path part = std::filesystem::path(file) += ".part";
    if (!png_image_write_to_file(&image, part.c_str(), 0, straight.data(), 0, nullptr)) {
        throw ArtError(part.string() + ": " + image.message);
    }
    // The error code keeps rename from throwing a filesystem_error, which the ArtError handlers in
    // Bakery would not catch.
    std::error_code failure;
    std::filesystem::rename(part, file, failure);
    if (failure) throw ArtError(file.string() + ": " + failure.message());
}

// Clear outside the bitmap, which lets InkWithin and ColourBeside look past the edges without
// checks of their own.
std::uint32_t Bitmap::Pixel(int column, int row) const {
    return column < 0 || row < 0 || column >= width_ || row >= height_ ? 0 : pixels_[row * width_ + column];
}

// A clear pixel borrows its neighbour's colour, or scaling would draw a dark fringe round pale things.
std::uint32_t Bitmap::ColourBeside(int column, int row) const {
    // Alpha is the top byte, so the largest number is the most opaque neighbour.
    const std::uint32_t mostOpaque =
        std::max({Pixel(column - 1, row), Pixel(column + 1, row), Pixel(column, row - 1), Pixel(column, row + 1)});
    // Only the colour is kept and alpha stays 0: a neighbour of 0x80400000 gives 0x007f0000. Where
    // all four neighbours are clear, the result is 0.
    return Unpremultiplied(mostOpaque) & 0xffffff;
}

}  // namespace tl
