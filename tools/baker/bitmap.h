#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "baker/shape.h"

namespace tl {

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Pixels with an origin: every coordinate counts from the picture's pivot.
class Bitmap {
public:
    // Transparent, and just large enough for the area.
    explicit Bitmap(const Bounds& area);
    static Bitmap Load(const std::filesystem::path& file);

    Pen NewPen() const;
    void Render(const std::string& svg, double zoom = 1);
    void PaintWith(cairo_t* pen) const;

    Bounds Area() const;
    Bounds Ink() const { return InkWithin(Area()); }
    Bounds InkWithin(const Bounds& area) const;
    Bitmap Cut(const Bounds& area) const;

    void Save(const std::filesystem::path& file) const;

private:
    std::uint32_t Pixel(int column, int row) const;
    std::uint32_t ColourBeside(int column, int row) const;

    int left_;
    int top_;
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace tl
