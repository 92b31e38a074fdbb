/*
 * Loads finished pictures, sets them in rows and paints them on one sheet. Arrange must run first:
 * it gives each cell its centre and floor, and returns the area from which the sheet is made.
 * PaintCell then uses these to place the full picture, the label and the thumbnail.
 */
#include "baker/contact_sheet.h"

#include "baker/bitmap.h"

namespace tl {
namespace {

constexpr double kSheetWidth = 1500;
constexpr double kThumbnailSide = 40;
constexpr double kFontSize = 11;
constexpr double kGap = 8;
constexpr double kCaptionHeight = kFontSize + kThumbnailSide + 2 * kGap;

struct Cell {
    std::string label;
    Bitmap picture;
    Bounds ink;
    double centre = 0;
    double floor = 0;
};

// Returns the area that the rows take.
Bounds Arrange(std::vector<Cell>& cells) {
    Bounds sheet{0, 0, 1, kGap};
    for (std::size_t next = 0; next < cells.size();) {
        const std::size_t first = next;
        double x = kGap;
        double height = 0;
        for (; next < cells.size(); ++next) {
            Cell& cell = cells[next];
            // The label's width is an estimate, as there is no pen yet to measure it: 10 letters
            // count as 68.2 pixels.
            const double width = std::max(cell.ink.Width(), static_cast<double>(cell.label.size()) * kFontSize * 0.62);
            // The first cell of a row is accepted whatever its width; otherwise the outer loop
            // would never advance.
            if (next > first && x + width > kSheetWidth) break;
            cell.centre = x + width / 2;
            x += width + kGap;
            height = std::max(height, cell.ink.Height());
        }
        const double floor = sheet.bottom + height;
        // The row's height is known only now, and all its pictures stand on one floor.
        for (std::size_t i = first; i < next; ++i) cells[i].floor = floor;
        sheet.Add(x, floor + kCaptionHeight);
    }
    return sheet;
}

// Puts the bottom of the ink on the floor and its middle on the cell's centre.
void PaintStanding(cairo_t* pen, const Cell& cell, double floor, double scale) {
    cairo_save(pen);
    cairo_translate(pen, static_cast<int>(cell.centre - cell.ink.Width() * scale / 2), floor);
    cairo_scale(pen, scale, scale);
    cairo_translate(pen, -cell.ink.left, -cell.ink.bottom);
    cell.picture.PaintWith(pen);
    cairo_restore(pen);
}

void PaintCell(cairo_t* pen, const Cell& cell) {
    PaintStanding(pen, cell, cell.floor, 1);
    // The ratio never exceeds 1: ink of 100 by 80 shrinks to 0.4, while ink under 40 pixels keeps
    // its size.
    PaintStanding(pen, cell, cell.floor + kCaptionHeight - kGap,
                  kThumbnailSide / std::max({cell.ink.Width(), cell.ink.Height(), kThumbnailSide}));
    cairo_text_extents_t text;
    cairo_text_extents(pen, cell.label.c_str(), &text);
    cairo_move_to(pen, cell.centre - text.width / 2, cell.floor + kFontSize + 2);
    cairo_set_source_rgb(pen, 0, 0, 0);
    cairo_show_text(pen, cell.label.c_str());
}

}  // namespace

void WriteContactSheet(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& sheetFile) {
    std::vector<Cell> cells;
    for (const std::filesystem::path& file : pictures) {
        Bitmap picture = Bitmap::Load(file);
        // A blank picture has no ink, so its whole area stands in.
        const Bounds ink = picture.Ink().IsEmpty() ? picture.Area() : picture.Ink();
        cells.push_back({file.stem().string(), std::move(picture), ink});
    }
    const Bitmap sheet(Arrange(cells));
    const Pen pen = sheet.NewPen();
    cairo_set_source_rgb(pen.get(), 0.58, 0.74, 0.47);
    cairo_paint(pen.get());
    cairo_set_font_size(pen.get(), kFontSize);
    for (const Cell& cell : cells) PaintCell(pen.get(), cell);
    sheet.Save(sheetFile);
}

}  // namespace tl
