#include "ads/web_server.h"

#include <nlohmann/json.hpp>

#include "ads/ad_settings.h"

namespace tl {
namespace {

// None when the text is no such document. A document that is silent about adverts turns them off.
std::optional<bool> ReadSwitch(const std::string& text) {
    const auto document = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) return std::nullopt;
    const auto flag = document.find("cfg_ad");
    if (flag == document.end()) return false;
    if (!flag->is_boolean()) return std::nullopt;
    return flag->get<bool>();
}

}  // namespace

WebServer::WebServer(Http& http, const SettingsStore& store, HttpLimits limits) {
    std::string address = ad_setting::ConfigServer.Read(store);
    if (address.ends_with('/')) address.pop_back();
    if (!address.empty()) download_ = http.Get(address + "/cfg_1.json", limits);
}

void WebServer::Update() {
    if (!download_ || !download_->IsDone()) return;
    if (const auto text = download_->Text()) m_bAd = ReadSwitch(*text).value_or(m_bAd);
    download_.reset();
}

}  // namespace tl
