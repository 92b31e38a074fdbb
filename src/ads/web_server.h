#pragma once

#include <memory>

#include "platform/http.h"

namespace tl {

class SettingsStore;

// The remote advert switch. It asks the configuration server once, and stays on unless a readable reply says otherwise.
class WebServer {
public:
    static constexpr HttpLimits kLimits{.bytes = 65536, .time = std::chrono::seconds(10)};

    WebServer(Http& http, const SettingsStore& store, HttpLimits limits = kLimits);

    void Update();
    bool IsWaiting() const { return download_ != nullptr; }

    bool m_bAd = true;

private:
    std::unique_ptr<Download> download_;
};

}  // namespace tl
