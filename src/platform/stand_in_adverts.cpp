#include "platform/stand_in_adverts.h"

namespace tl {
namespace {

class UnfilledAd : public SdkAd {
public:
    explicit UnfilledAd(AdSdk& sdk) : sdk_(sdk) {}

    void Load() override { sdk_.Post(*this, SdkEvent::Failed, "No fill"); }
    bool IsValid() const override { return false; }
    bool Show(BannerPlace /*place*/) override { return false; }

private:
    AdSdk& sdk_;
};

}  // namespace

bool StandInJavaBridge::IsDebugBuild() const {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

Fallible<std::optional<JavaClass>> StandInJavaBridge::FindClass(std::string_view name) {
    if (name != kAdBridgeClass) return {};
    return {JavaClass{std::string(name)}};
}

Fallible<bool> StandInJavaBridge::CallStatic(const JavaClass& /*type*/, std::string_view method,
                                             const std::vector<JavaArgument>& arguments) {
    if (method == "PlayVideoAds" && !arguments.empty()) {
        // A first argument that is not a string is passed over, and the call still returns the
        // same result.
        if (const auto* positionId = std::get_if<std::string>(&arguments.front())) PlayVideo(*positionId);
    }
    return {};
}

void StandInJavaBridge::PlayVideo(const std::string& positionId) {
    // A request during a running video is dropped without posting any event.
    if (!videoStandIn || !videoStandIn->StandsInFor(positionId) || videoStandIn->IsPlaying()) return;
    // Posted before Play, so that the show event comes first even if the video ends at once.
    Post(kAdFacadeObject, "OndraAdVideoAdShow", positionId);
    // The id is captured by copy, because the caller's string may be gone when the video ends.
    videoStandIn->Play([this, positionId] {
        Post(kAdFacadeObject, "OndraAdVideoAdComplete", positionId);
        Post(kAdFacadeObject, "OndraAdVideoAdClosed", positionId);
    });
}

std::unique_ptr<SdkAd> StandInAdSdk::Create(const SdkAdRequest& /*request*/) {
    return std::make_unique<UnfilledAd>(*this);
}

}  // namespace tl
