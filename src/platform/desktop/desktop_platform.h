#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/audio.h"
#include "platform/desktop/asset_folder.h"
#include "platform/desktop/console_log.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_clock.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/enet_transport.h"
#include "platform/desktop/folder_files.h"
#include "platform/desktop/sdl_input.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/theora_player.h"
#include "platform/desktop/thread_worker.h"
#include "platform/file_analytics.h"
#include "platform/fonts.h"
#include "platform/platform.h"
#include "platform/stand_in_adverts.h"

namespace tl {

// A Linux desktop, with the game's window open on it.
class DesktopPlatform {
public:
    // The indispensable assets are those that the game cannot start without, which must also read whole.
    explicit DesktopPlatform(std::span<const Indispensable> indispensable = {});

    // False when there is no display, or the game's assets are not where it looked or not whole there; the log has
    // then said so, and there is no bundle.
    bool IsOpen() const { return window_ != nullptr; }
    Platform Bundle();

private:
    ConsoleLog log_;
    DesktopClock clock_;
    FolderFiles dataFolder_{DataFolderPath(), log_};
    AssetFolder assetFolder_;
    FolderFiles assets_{assetFolder_.path};
    // Before the parts that give it jobs, so that it outlives them, and after what its jobs use.
    ThreadWorker worker_;
    DesktopSystem system_{dataFolder_, log_};
    TheoraPlayer video_{assets_, log_};
    SdlInput input_{system_};
    FileAnalytics analytics_{dataFolder_, clock_, log_, worker_};
    CurlHttp http_;
    StandInJavaBridge java_;
    StandInAdSdk adSdk_;
    std::unique_ptr<MessageTransport> transport_ = MakeEnetTransport();
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Audio> audio_;
};

}  // namespace tl
