/*
 * Loads the game in numbered steps, one for each call of Step, while the front cover hides the
 * unfinished screen. The catalogues come first and the stored settings last, after which the cover
 * goes and Step returns true.
 */
#include "app/start_up.h"

#include <algorithm>

#include "content/manage_content.h"
#include "core/general.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "view/stage.h"

namespace tl {
namespace {

// The values are the counts at which Step does each task. Counting starts at 0, and 0 and 2 have
// no task, so those frames pass without work; StoredSettings is 9 and falls on the tenth call.
enum StartUpStep { Catalogues = 1, ThingImages = 3, TerrainImages, MenuImages, Icons, Sounds, Phrases, StoredSettings };

std::vector<Resolution> OfferedResolutions(const Screen& screen) {
    constexpr int kLeastHeight = 800;
    std::vector<Resolution> resolutions = screen.Resolutions();
    // A height of exactly 800 stays and 720 goes. The list can end up empty.
    std::erase_if(resolutions, [](Resolution resolution) { return resolution.height < kLeastHeight; });
    return resolutions;
}

const char* ReachabilityNotice(Reachability reachability) {
    switch (reachability) {
        case Reachability::MobileData: return "当前使用的是移动网络,是否继续更新！";
        case Reachability::LocalNetwork: return "当前使用的是WIFI,请放心使用!";
        case Reachability::None: break;
    }
    return "当前没有联网，请您先联网后进行操作！";
}

}  // namespace

StartUp::StartUp(Stage& stage)
    : stage_(stage),
      frontCover_(
          stage.layers.overlays.Add(Image(stage.pictures.Named("ui/cover")).Named("FrontCover").Fill().Cover())) {
    stage.log.Info("{}", ReachabilityNotice(stage.engine.platform.system.NetworkReachability()));
}

// The count moves on even after the last step, and a further call would return false, so the
// caller has to stop at the first true.
bool StartUp::Step() {
    switch (importingStep_++) {
        case Catalogues: stage_.content.CreateBasicContent(); break;
        case ThingImages: stage_.pictures.ImportThingImages(); break;
        case TerrainImages: stage_.pictures.ImportTerrainImages(); break;
        case MenuImages: stage_.pictures.ImportMonsterHuntRaceGamemodeImages(); break;
        case Icons: stage_.pictures.ImportIconAndMiscImages(); break;
        case Sounds: stage_.sound.ImportSounds(stage_.engine.platform.audio); break;
        case Phrases: stage_.content.UpdateLocalization(); break;
        case StoredSettings:
            ApplyStoredSettings();
            frontCover_.Remove();
            return true;
        default: break;
    }
    return false;
}

void StartUp::ApplyStoredSettings() {
    const Platform& platform = stage_.engine.platform;
    General& general = stage_.general;
    // The offered resolutions and the default language are put in place before GetSettings runs.
    general.settings.resolutionsV2 = OfferedResolutions(platform.screen);
    if (platform.system.Locale() != "zh") stage_.content.localizationManager.defaultLanguageName = "English";
    general.GetSettings(platform.screen.DisplayResolution());
    general.ResetSettingsWithIsNetworkGame(stage_.DrawSeed());
    general.ResetSetSeed(stage_.DrawSeed());
}

}  // namespace tl
