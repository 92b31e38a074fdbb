#include "ads/web_server.h"

#include <nlohmann/json.hpp>

#include "ads/ad_settings.h"

namespace tl {
namespace {

// The configuration server's reply, of which the game reads the advert switch alone. A reply that is silent about
// adverts turns them off.
struct WebServerData {
    bool cfg_ad = false;
};

// None when the text is no such document.
std::optional<WebServerData> ReadWebServerData(const std::string& text) {
    const auto document = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) return std::nullopt;
    WebServerData data;
    if (const auto flag = document.find("cfg_ad"); flag != document.end()) {
        if (!flag->is_boolean()) return std::nullopt;
        data.cfg_ad = flag->get<bool>();
    }
    return data;
}

}  // namespace

WebServer::WebServer(Http& http, const SettingsStore& store, HttpLimits limits) {
    std::string address = ad_setting::ConfigServer.Read(store);
    if (address.ends_with('/')) address.pop_back();
    if (!address.empty()) download_ = http.Get(address + "/cfg_1.json", limits);
}

void WebServer::Update() {
    if (!download_ || !download_->IsDone()) return;
    if (const auto text = download_->Text()) {
        if (const auto data = ReadWebServerData(*text)) m_bAd = data->cfg_ad;
    }
    download_.reset();
}

}  // namespace tl
