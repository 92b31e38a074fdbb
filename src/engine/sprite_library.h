#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/atlas.h"
#include "engine/sprite.h"

namespace tl {

class Files;
class Log;

// The packaged pictures. Loading reads only a picture's size; it is decoded when first drawn.
class SpriteLibrary {
public:
    SpriteLibrary(const Files& assets, Renderer& renderer, Log& log);
    ~SpriteLibrary();

    // By resource path, such as "img/ui/cover"; empty when missing. Cheap to repeat.
    Sprite Load(std::string_view path, Vec2 pivot = kCentrePivot);
    // Every picture of a folder, in name order.
    std::vector<Sprite> LoadFolder(std::string_view folder, Vec2 pivot = kCentrePivot);
    // A picture made at run time, such as a frame of film. Putting the same name again changes what its sprites show.
    Sprite Put(std::string_view name, Pixmap pixels);
    // Decodes now what would otherwise hold up the frame that first draws it.
    void Preload(const Sprite& sprite);

    // For the painter. Null when the picture is blank or damaged.
    const AtlasPatch* PatchOf(Picture& picture, float screenPixelsPerPixel, bool silhouette);
    const AtlasPatch& WhitePatch();
    // Frees pictures that have not been drawn for a while.
    void BeginFrame();

private:
    void Decode(Picture& picture, bool silhouette);
    AtlasPatch Store(Picture& picture, const Pixmap& level, bool alone);
    bool WasSeenLately(const Picture& picture) const;
    void ClearStaleAtlas();

    const Files& assets_;
    Renderer& renderer_;
    Log& log_;
    Atlas atlas_;
    AtlasPatch white_;
    std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;  // null for a missing one
    std::vector<Picture*> atlasPictures_;
    std::vector<Picture*> largePictures_;
    int frame_ = 0;
};

}  // namespace tl
