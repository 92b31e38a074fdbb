/*
 * Hands out sprites by path and brings their pixels into textures when they are first needed. Load
 * asks the file for its size; PatchOf has Decode read the whole of it and Store its levels, in the
 * shared atlas or, for large pictures, in textures of their own. BeginFrame counts frames and
 * forgets what has long gone undrawn, to be read again at its next drawing. The Picture objects
 * stay in the map throughout, since sprites point at them.
 */
#include "engine/sprite_library.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/picture.h"
#include "engine/pixmap_filters.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/media_headers.h"

namespace tl {
namespace {

constexpr std::string_view kExtension = ".png";
constexpr int kPageSize = 4096;
constexpr int kLevelCount = 5;
// A level is swapped for the next before filtering would start to skip its pixels.
constexpr float kLeastScaleOfALevel = 0.55F;
constexpr float kLargestAtlasSide = 1024;
constexpr float kLargestAtlasArea = 400 * 400;
constexpr int kFramesToKeepUnseen = 30 * 60;
constexpr std::size_t kPagesToKeep = 3;

Rect BoundsOf(const Pixmap& pixmap) {
    return {0, 0, static_cast<float>(pixmap.width), static_cast<float>(pixmap.height)};
}

// With one clear pixel around, where the picture has one, so that its edge fades as it would untrimmed.
Rect TrimmedBounds(const Pixmap& pixmap) {
    const Rect visible = VisibleBounds(pixmap);
    // An empty box must stay empty: grown, it would hold clear pixels and take up a texture.
    return visible.Empty() ? visible : visible.Grown(1).Overlap(BoundsOf(pixmap));
}

// A large picture can be dropped by itself, while the atlas is cleared as a whole. 500 by 400 is
// large by its area; 1000 by 100 is not.
bool IsLarge(const Rect& box) {
    return std::max(box.width, box.height) > kLargestAtlasSide || box.width * box.height > kLargestAtlasArea;
}

int LevelFor(float scale) {
    int level = 0;
    // A scale of 0.3 doubles once to 0.6 and gives level 1; 0.1 doubles three times to 0.8 and
    // gives 3.
    for (; scale < kLeastScaleOfALevel && level + 1 < kLevelCount; scale *= 2) ++level;
    return level;
}

// Drops the patches and own textures. It also sets `packaged` again, so a picture made by Put must
// not get here: PatchOf would look for a file of its pixels.
void Forget(Picture& picture) {
    picture = {.path = picture.path, .size = picture.size};
}

}  // namespace

SpriteLibrary::SpriteLibrary(const Files& assets, Renderer& renderer, Log& log)
    : assets_(assets), renderer_(renderer), log_(log), atlas_(renderer, kPageSize) {}

SpriteLibrary::~SpriteLibrary() = default;

Sprite SpriteLibrary::Load(std::string_view path, Vec2 pivot) {
    if (const auto known = pictures_.find(path); known != pictures_.end()) return {known->second.get(), pivot};

    // Entered before reading: a failure leaves null here, so the same path is not read or warned
    // of again.
    std::unique_ptr<Picture>& picture = pictures_[std::string(path)];
    const std::string file = std::string(path).append(kExtension);
    const auto header = assets_.ReadStart(file, kPngHeaderSize);
    if (const std::optional<Vec2> size = PngSize(header.value_or(""))) {
        picture = std::make_unique<Picture>(Picture{.path = std::string(path), .size = *size});
    } else if (header) {
        log_.Warning("The picture {} is not a PNG picture, and is left out", file);
    } else if (assets_.Exists(file)) {
        // Many a picture is looked for that need not be there; one that is there and cannot be read is a fault.
        log_.Warning("The picture {} cannot be read, and is left out: {}", file,
                     assets_.TryRead(file).failure.value_or("it cannot be read"));
    }
    return {picture.get(), pivot};
}

std::vector<Sprite> SpriteLibrary::LoadFolder(std::string_view folder, Vec2 pivot) {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    std::vector<Sprite> sprites;
    for (const FileEntry& file : assets_.List(folder)) {
        if (!file.name.ends_with(kExtension)) continue;
        const std::string stem = file.name.substr(0, file.name.size() - kExtension.size());
        if (const Sprite sprite = Load(std::string(folder) + '/' + stem, pivot)) sprites.push_back(sprite);
    }
    return sprites;
}

Sprite SpriteLibrary::Put(std::string_view name, Pixmap pixels) {
    if (pixels.pixels.empty()) return {};
    std::unique_ptr<Picture>& picture = pictures_[std::string(name)];
    if (!picture) picture = std::make_unique<Picture>();
    const Rect bounds = BoundsOf(pixels);
    // The same name at the same size is written over in place; otherwise the picture starts
    // afresh, and sprites already handed out show the new one.
    if (picture->packaged || picture->size != bounds.Size()) {
        // Left in a list, the picture would in time be forgotten, with pixels that no file can
        // restore.
        std::erase(largePictures_, picture.get());
        std::erase(atlasPictures_, picture.get());
        *picture = {.path = std::string(name), .size = bounds.Size(), .packaged = false};
        picture->ownTextures.push_back(renderer_.CreateTexture(pixels.width, pixels.height));
        picture->levels = {{picture->ownTextures.front().get(), {0, 0, 1, 1}, bounds}};
    }
    Premultiply(pixels);
    picture->ownTextures.front()->Write(0, 0, pixels);
    return {picture.get()};
}

void SpriteLibrary::Preload(const Sprite& sprite) {
    // Scale 1 needs all the levels, so they are read together here.
    if (sprite) PatchOf(*sprite.picture, 1, false);
}

// The pointer leads into the picture's own list of levels, and holds until that list changes.
const AtlasPatch* SpriteLibrary::PatchOf(Picture& picture, float screenPixelsPerPixel, bool silhouette) {
    const std::vector<AtlasPatch>& levels = silhouette ? picture.silhouetteLevels : picture.levels;
    const int level = LevelFor(screenPixelsPerPixel);
    const int levelsNeeded = kLevelCount - level;
    if (std::ssize(levels) < levelsNeeded && picture.packaged && !picture.damaged) {
        // What has only been seen from afar needs no fine levels. Once it grows it gets them all, and is not read
        // again.
        picture.finestLevel = levels.empty() ? level : 0;
        Decode(picture, silhouette);
    }
    if (levels.empty()) return nullptr;

    picture.lastDrawnFrame = frame_;
    // Counted from the coarse end, since fine levels may be absent: level 2 needs 3 levels, which
    // is index 2 of 5 but index 0 of 3. A picture made by Put has one level, used at any scale.
    const AtlasPatch& patch = levels[std::max<std::ptrdiff_t>(0, std::ssize(levels) - levelsNeeded)];
    // A level with nothing to show is kept without a texture, so it is not decoded again.
    return patch.texture ? &patch : nullptr;
}

const AtlasPatch& SpriteLibrary::WhitePatch() {
    if (!white_.texture) white_ = atlas_.Add(Pixmap(1, 1, {255, 255, 255, 255}), {0, 0, 1, 1});
    return white_;
}

void SpriteLibrary::BeginFrame() {
    ++frame_;
    std::erase_if(largePictures_, [this](Picture* picture) {
        if (WasSeenLately(*picture)) return false;
        Forget(*picture);
        return true;
    });
    if (frame_ % kFramesToKeepUnseen == 0) ClearStaleAtlas();
}

bool SpriteLibrary::WasSeenLately(const Picture& picture) const {
    return frame_ - picture.lastDrawnFrame < kFramesToKeepUnseen;
}

// Match after match would in time bring every picture in. Those still in use come back as they are drawn.
void SpriteLibrary::ClearStaleAtlas() {
    const auto inUse = std::count_if(atlasPictures_.begin(), atlasPictures_.end(),
                                     [this](const Picture* picture) { return WasSeenLately(*picture); });
    // Cleared when no more than a third are in use: of 30 pictures, 10 in use allow it and 11 do
    // not.
    if (atlas_.PageCount() <= kPagesToKeep || 3 * inUse > std::ssize(atlasPictures_)) return;
    // Those in use go too, as their patches point into the pages about to be cleared.
    for (Picture* picture : std::exchange(atlasPictures_, {})) Forget(*picture);
    white_ = {};
    atlas_.Clear();
}

void SpriteLibrary::Decode(Picture& picture, bool silhouette) {
    const std::string file = std::string(picture.path).append(kExtension);
    const Fallible<std::string> bytes = assets_.TryRead(file);
    auto pixels = renderer_.DecodePng(bytes.value);
    if (!pixels) {
        if (bytes.failure) {
            log_.Warning("The picture {} cannot be read, and is drawn as nothing: {}", file, *bytes.failure);
        } else {
            log_.Warning("The picture {} is damaged, and is drawn as nothing", file);
        }
        // Stops PatchOf from trying the file again at each drawing.
        picture.damaged = true;
        return;
    }
    silhouette ? Whiten(*pixels) : Premultiply(*pixels);

    // Judged at full size, so that the levels stay together even where the small ones would fit
    // the atlas.
    const bool alone = IsLarge(TrimmedBounds(*pixels));
    // Checked before any level is added, so that a picture whose silhouette follows later is
    // listed once.
    if (picture.levels.empty() && picture.silhouetteLevels.empty())
        (alone ? largePictures_ : atlasPictures_).push_back(&picture);
    std::vector<AtlasPatch>& levels = silhouette ? picture.silhouetteLevels : picture.levels;
    std::vector<AtlasPatch> finer;
    // Stops where the stored levels begin: with 4 stored, just level 0 is added. New ones wait in
    // `finer`, since growing `levels` here would move this bound.
    for (int level = 0; level < kLevelCount - std::ssize(levels); ++level) {
        // Halved even when the level is then skipped, since the next is made from it.
        if (level > 0) pixels = Halved(*pixels);
        if (level < picture.finestLevel) continue;
        AtlasPatch patch = Store(picture, *pixels, alone);
        const auto reduction = static_cast<float>(1 << level);
        patch.area = Rect::At(patch.area.Min() * reduction, patch.area.Size() * reduction);
        // Halving rounds up: 5 pixels become 3, which scale back to 6, one past the picture's
        // edge.
        finer.push_back(patch.texture ? patch.Within(Rect::At({}, picture.size)) : patch);
    }
    levels.insert(levels.begin(), finer.begin(), finer.end());
}

AtlasPatch SpriteLibrary::Store(Picture& picture, const Pixmap& level, bool alone) {
    const Rect box = TrimmedBounds(level);
    if (box.Empty()) return {};
    if (!alone) return atlas_.Add(level, box);

    const Pixmap trimmed = Cropped(level, box);
    Texture& texture = *picture.ownTextures.emplace_back(renderer_.CreateTexture(trimmed.width, trimmed.height));
    texture.Write(0, 0, trimmed);
    // The box is in the level's own pixels; Decode scales it to the full picture.
    return {&texture, {0, 0, 1, 1}, box};
}

}  // namespace tl
