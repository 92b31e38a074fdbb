/*
 * Turns boxes, lines and sprites into textured quads and hands them to the renderer in batches.
 * Drawing calls map canvas coordinates to screen pixels through the current state's transform, and
 * the helpers below them work in pixels. Everything ends in AddQuad, which gathers quads while
 * texture and clip stay the same, so draw order is kept. BeginFrame resets the state and must come
 * before a frame's drawing; EndFrame sends the last batch and presents.
 */
#include "engine/painter.h"

#include <numbers>

#include "engine/picture.h"
#include "engine/sprite_library.h"

namespace tl {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

// Clockwise from the top left. Vertex colours and texture coordinates are paired with corners by
// this order.
std::array<Vec2, 4> CornersOf(const Rect& box) {
    return {box.Min(), Vec2{box.Max().x, box.y}, box.Max(), Vec2{box.x, box.Max().y}};
}

// The outline of a rounded box, clockwise from its left side, with more points the rounder it is.
class Rim {
public:
    // The radius must not be negative, as its root is taken. A radius of 16 gives 6 steps, so 7
    // points a corner and 28 in all; a radius of 0 still gives 2 coinciding points a corner.
    Rim(const Rect& box, float radius) : box_(box), radius_(radius) {
        const int steps = std::clamp(static_cast<int>(std::sqrt(radius) * 1.5F), 1, kMostStepsPerCorner);
        pointsPerCorner_ = steps + 1;
        for (int step = 0; step <= steps; ++step) {
            const float angle = 90 * kRadiansPerDegree * static_cast<float>(step) / static_cast<float>(steps);
            firstCorner_[step] = {-std::cos(angle), -std::sin(angle)};
        }
    }

    int PointCount() const { return 4 * pointsPerCorner_; }

    // The outline moved inward by the inset, or outward if it is negative. With a radius of 10, an
    // inset of 4 leaves arcs of radius 6 round the same centres, while an inset of 12 leaves sharp
    // corners. An index equal to PointCount wraps to the first point, which closes the ring.
    Vec2 Point(float inset, int index) const {
        const int corner = index / pointsPerCorner_ % 4;
        Vec2 direction = firstCorner_[index % pointsPerCorner_];
        // Each turn is a quarter clockwise on the screen, so the first corner's directions serve
        // all four.
        for (int turn = 0; turn < corner; ++turn) direction = {-direction.y, direction.x};
        return CornersOf(box_.Grown(-std::max(radius_, inset)))[corner] + direction * std::max(0.0F, radius_ - inset);
    }

private:
    static constexpr int kMostStepsPerCorner = 16;

    Rect box_;
    float radius_;
    int pointsPerCorner_ = 0;
    std::array<Vec2, kMostStepsPerCorner + 1> firstCorner_;
};

}  // namespace

Painter::Painter(Renderer& renderer, SpriteLibrary& sprites, Fonts& fonts)
    : renderer_(renderer), sprites_(sprites), fonts_(fonts), glyphs_(renderer, fonts) {}

void Painter::BeginFrame(Vec2 screenSize, Color background) {
    glyphs_.Trim();
    state = {.clip = Rect::At({}, screenSize)};
    renderer_.Clear(background);
}

void Painter::EndFrame() {
    // The last batch is still waiting here, and would miss the frame if presented first.
    Flush();
    renderer_.Present();
}

void Painter::FillGradient(const Rect& box, Color top, Color bottom) {
    const Pixel upper = Premultiplied(top);
    const Pixel lower = Premultiplied(bottom);
    AddPlain(CornersOf(state.transform.Apply(box)), {upper, upper, lower, lower});
}

void Painter::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 start = state.transform.Apply(from);
    const Vec2 end = state.transform.Apply(to);
    // A line without length has no direction, and the division below would be by zero.
    if (start == end) return;
    const Vec2 across = Vec2{start.y - end.y, end.x - start.x} / (end - start).Length();
    const auto addStrip = [&](float near, float far, Pixel nearColor, Pixel farColor) {
        AddPlain({start + across * near, end + across * near, end + across * far, start + across * far},
                 {nearColor, nearColor, farColor, farColor});
    };
    // A pixel on either side fades out, which smooths a slanting line.
    const float core = std::max(0.0F, (width * state.transform.scale - 1) / 2);
    const Pixel solid = Premultiplied(color);
    // A width of 3 pixels gives a core of 1: 2 solid pixels between two fades of 1 each. Below 1
    // pixel the core is 0 and only the fades remain, so a thin line doesn't get thinner still.
    addStrip(-core - 1, -core, {}, solid);
    addStrip(-core, core, solid, solid);
    addStrip(core, core + 1, solid, {});
}

// A picture replaces both fill and edge. Otherwise the edge is painted after the fill, over it,
// and is at least one whole pixel thick at any zoom.
void Painter::DrawBox(const Rect& box, const Look& look) {
    if (box.Empty()) return;
    if (look.sprite) return DrawNineSlice(box, look);

    const Rect pixels = Snapped(box);
    const float radius = std::min({look.radius * state.transform.scale, pixels.width / 2, pixels.height / 2});
    if (look.fill.a > 0) DrawRounded(pixels, radius, kUnlimited, look.fill);
    if (look.edge.a > 0) {
        DrawRounded(pixels, radius, std::max(1.0F, std::round(look.edgeWidth * state.transform.scale)), look.edge);
    }
}

void Painter::DrawSprite(const Sprite& sprite, const SpritePose& pose) {
    if (!sprite) return;
    // Screen pixels for each picture pixel, on the axis that is stretched more. The sign of a
    // scale doesn't matter here.
    const float density = state.transform.scale * std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
    if (const AtlasPatch* patch = sprites_.PatchOf(*sprite.picture, density, false)) {
        Pixel color = Premultiplied(pose.tint);
        // With premultiplied blending, zero alpha hides nothing of what lies behind, so the colour
        // is added to it.
        if (pose.additive) color.a = 0;
        AddPosed(*patch, sprite, pose, color);
    }
    // The flash is a white silhouette laid over the sprite in the same pose, and it fades along
    // with the tint's alpha.
    if (pose.flash <= 0) return;
    if (const AtlasPatch* silhouette = sprites_.PatchOf(*sprite.picture, density, true)) {
        AddPosed(*silhouette, sprite, pose, Premultiplied(kWhite.WithAlpha(pose.flash * pose.tint.a)));
    }
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& box, Color tint) {
    DrawSpritePart(sprite, Rect::At({}, sprite.PixelSize()), box, tint);
}

void Painter::DrawSpritePart(const Sprite& sprite, const Rect& part, const Rect& box, Color tint) {
    // An empty part would make the density below a division by zero.
    if (!sprite || part.Empty()) return;
    const Rect pixels = state.transform.Apply(box);
    const float density = std::max(pixels.width / part.width, pixels.height / part.height);
    if (const AtlasPatch* patch = sprites_.PatchOf(*sprite.picture, density, false)) {
        AddPart(*patch, part, pixels, Premultiplied(tint));
    }
}

// Can only narrow the clip; to widen it again, the state must be set back. Snapping as DrawBox
// does makes the clip meet the edges of a box drawn with the same bounds.
void Painter::ClipTo(const Rect& box) {
    state.clip = state.clip.Overlap(Snapped(box));
}

// Applies the state's opacity too, so callers must not multiply it in themselves. White at alpha
// 0.5 and full opacity becomes 128 in all four channels.
Pixel Painter::Premultiplied(Color color) const {
    const float alpha = std::clamp(color.a * state.opacity, 0.0F, 1.0F) * 255;
    // Never negative, so adding a half rounds, and far more cheaply than lround.
    const auto channel = [alpha](float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * alpha + 0.5F);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

// Rounds the corners rather than the size, so that boxes sharing an edge still meet: one ending at
// 10.6 and one starting there both get 11.
Rect Painter::Snapped(const Rect& box) const {
    const Rect pixels = state.transform.Apply(box);
    return Rect::Between(Rounded(pixels.Min()), Rounded(pixels.Max()));
}

void Painter::DrawNineSlice(const Rect& box, const Look& look) {
    const Rect pixels = Snapped(box);
    const Vec2 size = look.sprite.PixelSize();
    // At least one pixel is left to stretch, and a box too small for its corners has smaller ones.
    const float border = std::min(look.border, (std::min(size.x, size.y) - 1) / 2);
    // Without a border there is nothing to keep from stretching, so the picture is drawn whole.
    if (border <= 0) return DrawSprite(look.sprite, box, look.tint);
    const float rim =
        std::min({std::round(border * look.borderScale * state.transform.scale), pixels.width / 2, pixels.height / 2});
    const AtlasPatch* patch = sprites_.PatchOf(*look.sprite.picture, rim / border, false);
    if (!patch) return;

    // Four points down the diagonal, whose x cut the columns and y the rows. A picture 32 wide
    // with a border of 8 is cut at 0, 8, 24 and 32; a box 100 wide with a rim of 16, at 0, 16, 84
    // and 100.
    const auto cuts = [](const Rect& whole, float inset) {
        return std::array{whole.Min(), whole.Grown(-inset).Min(), whole.Grown(-inset).Max(), whole.Max()};
    };
    const auto from = cuts(Rect::At({}, size), border);
    const auto to = cuts(pixels, rim);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto slice = [&](const std::array<Vec2, 4>& cut) {
                return Rect::Between({cut[column].x, cut[row].y}, {cut[column + 1].x, cut[row + 1].y});
            };
            AddPart(*patch, slice(from), slice(to), Premultiplied(look.tint));
        }
    }
}

// A band along the rim, or the whole box when the thickness is unlimited. Its borders fade over one pixel.
void Painter::DrawRounded(const Rect& pixels, float radius, float thickness, Color color) {
    const Pixel solid = Premultiplied(color);
    // Once the bands from opposite sides meet, no hole is left in the middle.
    const bool filled = 2 * thickness >= std::min(pixels.width, pixels.height);
    // Square corners on whole pixels need no fading.
    if (filled && radius <= 0) return AddPlain(CornersOf(pixels), {solid, solid, solid, solid});

    const Rim rim(pixels, std::max(0.0F, radius));
    const auto addBand = [&](float outer, float inner, Pixel outerColor, Pixel innerColor) {
        for (int i = 0; i < rim.PointCount(); ++i) {
            AddPlain({rim.Point(outer, i), rim.Point(outer, i + 1), rim.Point(inner, i + 1), rim.Point(inner, i)},
                     {outerColor, outerColor, innerColor, innerColor});
        }
    };
    // Fades are centred on the outline they soften. A band 3 thick fades in from -0.5 to 0.5, is
    // solid to 2.5 and fades out by 3.5.
    addBand(-0.5F, 0.5F, {}, solid);
    if (!filled) {
        addBand(0.5F, thickness - 0.5F, solid, solid);
        return addBand(thickness - 0.5F, thickness + 0.5F, solid, {});
    }
    // Points run clockwise from the left side, so the first and last lie one above the other.
    // Pairing them inward fills the box with upright strips from left to right: 28 points make 13
    // strips.
    for (int upper = 0, lower = rim.PointCount() - 1; upper + 1 < lower; ++upper, --lower) {
        AddPlain(
            {rim.Point(0.5F, upper), rim.Point(0.5F, upper + 1), rim.Point(0.5F, lower - 1), rim.Point(0.5F, lower)},
            {solid, solid, solid, solid});
    }
}

// The patch may cover less than the part asked for, so what it does cover is placed in proportion.
// If a part 10 wide is drawn 20 wide and the patch starts 2 in, the quad starts 4 in and is 16
// wide.
void Painter::AddPart(const AtlasPatch& patch, const Rect& part, const Rect& pixels, Pixel color) {
    const AtlasPatch shown = patch.Within(part);
    if (shown.area.Empty()) return;
    const Vec2 stretch = pixels.Size() / part.Size();
    const Rect target = Rect::At(pixels.Min() + (shown.area.Min() - part.Min()) * stretch, shown.area.Size() * stretch);
    AddQuad(*shown.texture, CornersOf(target), shown.uv, color);
}

void Painter::AddPosed(const AtlasPatch& patch, const Sprite& sprite, const SpritePose& pose, Pixel color) {
    // The sprite's pivot is a fraction measured from the bottom, while picture rows count from the
    // top.
    const Vec2 pivot = sprite.picture->size * Vec2{sprite.pivot.x, 1 - sprite.pivot.y};
    const Vec2 scale = pose.scale * state.transform.scale;
    // Corners are taken relative to the pivot, so the turn below goes round it; the position is
    // added only afterwards. Positive angles turn counter-clockwise on the screen.
    Corners corners = CornersOf(Rect::At((patch.area.Min() - pivot) * scale, patch.area.Size() * scale));
    if (pose.rotation != 0) {
        const float cos = std::cos(pose.rotation * kRadiansPerDegree);
        const float sin = std::sin(pose.rotation * kRadiansPerDegree);
        for (Vec2& corner : corners) corner = {corner.x * cos + corner.y * sin, corner.y * cos - corner.x * sin};
    }
    const Vec2 origin = state.transform.Apply(pose.position);
    for (Vec2& corner : corners) corner += origin;
    AddQuad(*patch.texture, corners, patch.uv, color);
}

void Painter::AddPlain(const Corners& corners, const std::array<Pixel, 4>& colors) {
    const AtlasPatch& white = sprites_.WhitePatch();
    // All four corners sample the centre of the white patch, so neighbouring texels cannot bleed
    // in.
    AddQuad(*white.texture, corners, Rect::At(white.uv.Centre(), {}), {});
    // Taken after AddQuad, which may flush the batch or make it grow. The four newest vertices
    // then get their own colours.
    Vertex* added = &batch_[batch_.size() - corners.size()];
    for (const Pixel& color : colors) added++->color = color;
}

void Painter::AddQuad(const Texture& texture, const Corners& corners, const Rect& uv, Pixel color) {
    if (&texture != batchTexture_ || state.clip != batchClip_) {
        // Must come before the new texture and clip are stored, since the waiting quads are drawn
        // with the old ones.
        Flush();
        batchTexture_ = &texture;
        batchClip_ = state.clip;
    }
    const Corners uvs = CornersOf(uv);
    for (std::size_t i = 0; i < corners.size(); ++i) batch_.push_back({corners[i], color, uvs[i]});
}

void Painter::Flush() {
    // Quads under an empty clip are dropped without being drawn. The texture is set whenever the
    // batch holds anything.
    if (!batch_.empty() && !batchClip_.Empty()) renderer_.DrawQuads(*batchTexture_, batch_, batchClip_);
    batch_.clear();
}

}  // namespace tl
