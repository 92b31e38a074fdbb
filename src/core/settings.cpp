/*
 * Holds the user's settings and joins the steps of a change: updating the field, writing it to the
 * store if asked, and telling the listener where the setting has one to tell. Most setters share
 * Change, which ends early when the value is the same. Load replaces unusable numbers with
 * defaults and then goes through the same setters, mostly without persisting. Apart from the
 * resolution, the setters take values as given, so range checks belong to their callers.
 */
#include "core/settings.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "content/manage_content.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace tl {
namespace {

constexpr std::string_view kSoundKey = "sound";
constexpr std::string_view kMusicKey = "music";
constexpr std::string_view kFullScreenKey = "full_screen";
constexpr std::string_view kWidthKey = "res_width";
constexpr std::string_view kHeightKey = "res_height";
constexpr std::string_view kScrollSpeedKey = "scroll_speed";
constexpr std::string_view kEdgeScrollKey = "edge_scroll";
constexpr std::string_view kZoomSpeedKey = "zoom_speed";
constexpr std::string_view kQualityKey = "quality";
constexpr std::string_view kLocalizationKey = "localization";
constexpr std::string_view kUIScaleKey = "ui_scale";

// An out-of-range volume falls back to the default, not to the nearest limit.
int StoredVolume(const SettingsStore& store, std::string_view key) {
    const int volume = store.GetInt(key, Settings::kDefaultVolume);
    return volume >= 0 && volume <= Settings::kFullVolume ? volume : Settings::kDefaultVolume;
}

float StoredPositive(const SettingsStore& store, std::string_view key, float fallback) {
    const float value = store.GetFloat(key, fallback);
    // NaN and infinity are turned away along with zero and negatives.
    return std::isfinite(value) && value > 0 ? value : fallback;
}

float DefaultUIScale(Resolution screen) {
    constexpr Resolution kFullHd{1920, 1080};
    // Both sides must exceed Full HD: 2560 by 1440 gives 1.5, while 2560 by 1080 stays at 1.0.
    return screen.width > kFullHd.width && screen.height > kFullHd.height ? 1.5F : 1.0F;
}

template <typename T>
void Store(SettingsStore& store, std::string_view key, T value, Persist persist) {
    if (persist == Persist::No) return;
    // Decided at compile time, so whole numbers and booleans go to SetInt and only floating-point
    // values to SetFloat.
    if constexpr (std::is_floating_point_v<T>) {
        store.SetFloat(key, value);
    } else {
        store.SetInt(key, value);
    }
    store.Save();
}

}  // namespace

Settings::Settings(SettingsStore& store, ManageContent& content, MatchListener& listener, Log& log)
    : store_(store), content_(content), listener_(listener), log_(log) {}

void Settings::Load(Resolution screen) {
    SetSound(StoredVolume(store_, kSoundKey), Persist::No);
    SetMusic(StoredVolume(store_, kMusicKey), Persist::No);
    SetFullScreen(store_.GetInt(kFullScreenKey, 1) > 0, Persist::No);
    // The list in resolutionsV2 has to be filled before this call, or a stored size is refused. An
    // absent side becomes -1, which matches no real screen.
    SetResolutionTo({store_.GetInt(kWidthKey, -1), store_.GetInt(kHeightKey, -1)}, Persist::No);
    SetScrollSpeed(StoredPositive(store_, kScrollSpeedKey, kDefaultScrollSpeed), Persist::No);
    SetEdgeScroll(store_.GetInt(kEdgeScrollKey) > 0, Persist::No);
    SetZoomSpeed(StoredPositive(store_, kZoomSpeedKey, kDefaultZoomSpeed), Persist::No);
    SetQuality(std::max(0, store_.GetInt(kQualityKey)), Persist::No);
    SetLocalization(store_.GetString(kLocalizationKey, content_.localizationManager.defaultLanguageName));
    // Persisted so that a scale first derived from the screen holds for later runs, though Change
    // skips the write if the field already has that value.
    SetUIScale(StoredPositive(store_, kUIScaleKey, DefaultUIScale(screen)), Persist::Yes);
}

template <typename T>
bool Settings::Change(T& field, T value, std::string_view key, Persist persist) {
    // An equal value ends here, neither stored nor announced, whatever persist says.
    if (field == value) return false;
    field = value;
    Store(store_, key, value, persist);
    return true;
}

void Settings::SetSound(int volume, Persist persist) {
    if (Change(soundSetting, volume, kSoundKey, persist)) listener_.OnSettingChanged(Setting::Sound);
}

void Settings::SetMusic(int volume, Persist persist) {
    if (Change(musicSetting, volume, kMusicKey, persist)) listener_.OnSettingChanged(Setting::Music);
}

void Settings::SetFullScreen(bool on, Persist persist) {
    if (Change(fullScreenSetting, on, kFullScreenKey, persist)) listener_.OnSettingChanged(Setting::FullScreen);
}

void Settings::SetResolutionTo(Resolution wanted, Persist persist) {
    if (resolutionsV2.empty()) log_.Info("List of allowed screen resolutions is undefined");
    if (resolution == wanted || std::ranges::count(resolutionsV2, wanted) == 0) return;

    resolution = wanted;
    // Width and height form one setting, so both are written before a single Save.
    if (persist == Persist::Yes) {
        store_.SetInt(kWidthKey, wanted.width);
        store_.SetInt(kHeightKey, wanted.height);
        store_.Save();
    }
    listener_.OnSettingChanged(Setting::Resolution);
}

void Settings::SetScrollSpeed(float speed, Persist persist) {
    Change(scrollSpeed, speed, kScrollSpeedKey, persist);
}

void Settings::SetZoomSpeed(float speed, Persist persist) {
    Change(zoomSpeed, speed, kZoomSpeedKey, persist);
}

void Settings::SetEdgeScroll(bool on, Persist persist) {
    Change(edgeScrollSetting, on, kEdgeScrollKey, persist);
}

void Settings::SetQuality(int level, Persist persist) {
    // Bypasses Change, so an unchanged level is still stored when asked, and the listener is not
    // told.
    quality = level;
    Store(store_, kQualityKey, level, persist);
}

void Settings::SetUIScale(float scale, Persist persist) {
    if (Change(uiScale, scale, kUIScaleKey, persist)) listener_.OnSettingChanged(Setting::UIScale);
}

void Settings::SetLocalization(std::string_view fileName) {
    LocalizationManager& phrases = content_.localizationManager;
    phrases.SwitchToLocalization(fileName);
    if (!phrases.CurrentLocalization()) return;
    // Stores the name of the localization now in use, not the one asked for. With none in use, the
    // stored choice is left alone.
    store_.SetString(kLocalizationKey, phrases.CurrentLocalization()->fname);
    store_.Save();
}

}  // namespace tl
