#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/match_listener.h"
#include "platform/screen.h"

namespace tl {

class Log;
class ManageContent;
class SettingsStore;

// Whether a setter also writes the value to the settings store.
enum class Persist : bool { No, Yes };

// The player's stored settings. Whatever they act on (the screen, the sound, the camera) hears of a change through
// the listener. Setting the value that is already in force does nothing, except for the quality.
class Settings {
public:
    static constexpr int kFullVolume = 1000;
    static constexpr int kDefaultVolume = 700;
    static constexpr float kDefaultScrollSpeed = 3;
    static constexpr float kDefaultZoomSpeed = 4;

    Settings(SettingsStore& store, ManageContent& content, MatchListener& listener, Log& log);

    // Applies what is stored. A value that cannot work gives way to the default.
    void Load(Resolution screen);

    void SetSound(int volume, Persist persist);
    void SetMusic(int volume, Persist persist);
    void SetFullScreen(bool on, Persist persist);
    // Only one of the allowed resolutions is taken.
    void SetResolutionTo(Resolution wanted, Persist persist);
    void SetScrollSpeed(float speed, Persist persist);
    void SetZoomSpeed(float speed, Persist persist);
    void SetEdgeScroll(bool on, Persist persist);
    void SetQuality(int level, Persist persist);
    void SetUIScale(float scale, Persist persist);
    void SetLocalization(std::string_view fileName);

    std::vector<Resolution> resolutionsV2;  // the machine's, to be filled in before Load

    int soundSetting = kDefaultVolume;
    int musicSetting = kDefaultVolume;
    bool fullScreenSetting = false;
    bool edgeScrollSetting = false;
    std::optional<Resolution> resolution;  // none until the player has chosen one
    float scrollSpeed = kDefaultScrollSpeed;
    float zoomSpeed = kDefaultZoomSpeed;
    int quality = 0;
    float uiScale = 1;

private:
    template <typename T>
    bool Change(T& field, T value, std::string_view key, Persist persist);

    SettingsStore& store_;
    ManageContent& content_;
    MatchListener& listener_;
    Log& log_;
};

}  // namespace tl
