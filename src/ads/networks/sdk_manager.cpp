/*
 * Loads and shows adverts of the SDK that runs inside the game's process. ADLoad creates an advert
 * from the profile and registers a handler, through which the SDK's events reach Hear; Hear writes
 * the profile's lines and passes load results, clicks and closings on as the base class's
 * callbacks. The show event comes from ADShow itself, which needs a successful load and uses it
 * up. The banner variant replaces Hear and ADShow, and places its advert anew when the screen's
 * orientation changes.
 */
#include "ads/networks/sdk_manager.h"

#include "engine/engine.h"
#include "platform/screen.h"

namespace tl {
namespace {

constexpr int kBannerHeight = 50;
constexpr BannerPlace kFirstBannerPlace{.verticalOffset = 100};
constexpr BannerPlace kTurnedBannerPlace{.edge = BannerPlace::Edge::Top};

// Only reportsLoadSuccess differs between these managers. Where it is false, a load still sets
// isLoaded_, but the core gets no event for it.
CallbackProfile CallbacksOf(const SdkProfile& profile) {
    CallbackProfile callbacks = UsualCallbacks();
    callbacks.reportsLoadSuccess = profile.reportsLoadSuccess;
    return callbacks;
}

}  // namespace

SdkProfile FBBannerProfile() {
    return {
        .format = SdkAdFormat::Banner,
        .placement = ad_setting::FBBanner,
        .lines = {{SdkEvent::Loaded, "Banner loaded and is {text}."},
                  {SdkEvent::Failed, "Banner failed to load with error: {text}"},
                  {SdkEvent::Impression, "Banner logged impression."},
                  {SdkEvent::Clicked, "Banner clicked."}},
        .destroyedLine = "AdViewTest was destroyed!",
    };
}

// ActivityDestroyed has two lines. A multimap keeps equal keys in the order of insertion, so they
// are written in the order given here.
SdkProfile FBInterstitialProfile() {
    return {
        .format = SdkAdFormat::Interstitial,
        .placement = ad_setting::FBInterstitial,
        .lines = {{SdkEvent::Loaded, "Interstitial ad loaded."},
                  {SdkEvent::Failed, "Interstitial ad failed to load with error: {text}"},
                  {SdkEvent::Impression, "Interstitial ad logged impression."},
                  {SdkEvent::Clicked, "Interstitial ad clicked."},
                  {SdkEvent::Closed, "Interstitial ad did close."},
                  {SdkEvent::ActivityDestroyed, "Interstitial activity destroyed without being closed first."},
                  {SdkEvent::ActivityDestroyed, "Game should resume."}},
    };
}

SdkProfile FBRewardProfile() {
    return {
        .format = SdkAdFormat::RewardedVideo,
        .placement = ad_setting::FBReward,
        .lines = {{SdkEvent::Loaded, "RewardedVideo ad loaded."},
                  {SdkEvent::Failed, "RewardedVideo ad failed to load with error: {text}"},
                  {SdkEvent::Impression, "RewardedVideo ad logged impression."},
                  {SdkEvent::Clicked, "RewardedVideo ad clicked."},
                  {SdkEvent::RewardValidated, "Rewarded video ad validated by server"},
                  {SdkEvent::RewardNotValidated, "Rewarded video ad not validated, or no response from server"},
                  {SdkEvent::Closed, "Rewarded video ad did close."},
                  {SdkEvent::ActivityDestroyed, "Rewarded video activity destroyed without being closed first."},
                  {SdkEvent::ActivityDestroyed, "Game should resume. User should not get a reward."}},
        .destroyedLine = "RewardedVideoAdTest was destroyed!",
        .reportsLoadSuccess = false,
    };
}

SdkManager::SdkManager(AdScene& scene, EADSDKType sdkType, const SdkProfile& profile)
    : NetworkManager(scene, sdkType, CallbacksOf(profile)), sdk_(scene.engine.platform.adSdk), profile_(profile) {}

// The advert's handler holds this manager's address, so the advert must not outlive it. A profile
// without a destroyedLine writes nothing here.
SdkManager::~SdkManager() {
    DisposeOfAd();
    WriteInfo(profile_.destroyedLine);
}

Fallible<> SdkManager::InitSDK() {
    m_IsDebug = true;
    sdk_.Initialize();
    return {};
}

Fallible<> SdkManager::ADLoad(std::string_view userId) {
    // The placement is read from the store anew for each load.
    SdkAdRequest request{.format = profile_.format, .placementId = profile_.placement.Read(scene_.store)};
    if (request.format == SdkAdFormat::Banner) request.bannerHeight = kBannerHeight;
    // The user's id fills both reward fields, and only for a rewarded video.
    if (request.format == SdkAdFormat::RewardedVideo) request.rewardUserId = request.rewardCurrency = userId;

    // The old advert goes before the new one is created, and HasCached is false until the new one
    // reports Loaded.
    DisposeOfAd();
    ad_ = sdk_.Create(request);
    // Registered before Load, so that no event of the load can come too early to be heard.
    ad_->Register([this](SdkEvent event, std::string_view text) { Hear(event, text); });
    ad_->Load();
    return {};
}

Fallible<bool> SdkManager::ADShow() {
    if (!HasCached()) return {false};
    ad_->Show({});
    // One load allows one show: a second call returns false until another load succeeds. The
    // advert itself is kept, since it is still on the screen.
    isLoaded_ = false;
    Handle(CallbackKind::Show);
    return {true};
}

void SdkManager::Hear(SdkEvent event, std::string_view text) {
    // After a close the activity's end is expected and not worth a line. The profile's lines for
    // it are meant for an activity that ends without one; the next Loaded resets the flag.
    if (event == SdkEvent::ActivityDestroyed && didClose_) return;
    WriteLines(event, text);
    switch (event) {
        case SdkEvent::Loaded:
            didClose_ = false;
            Handle(CallbackKind::LoadSuccess);
            break;
        case SdkEvent::Failed: Handle(CallbackKind::LoadFailure, text); break;
        case SdkEvent::Clicked: Handle(CallbackKind::Notice); break;
        case SdkEvent::Closed:
            didClose_ = true;
            // Disposed of before the core hears of the close. Done afterwards, it would also throw
            // away an advert that the core had started to load in answer to these events.
            DisposeOfAd();
            // The completion comes first, so that this close and not the next one asks for the reward.
            Handle(CallbackKind::Complete);
            Handle(CallbackKind::Close);
            break;
        // Impressions and the server's verdict on a reward end with their lines. In this switch it
        // is Closed that leads to a reward request.
        default: break;
    }
}

void SdkManager::WriteLines(SdkEvent event, std::string_view text) const {
    for (auto [line, end] = profile_.lines.equal_range(event); line != end; ++line) WriteInfo(line->second, text);
}

// The advert and its flag are cleared together, so that a fresh advert never inherits the old
// one's readiness. Harmless when there is no advert.
void SdkManager::DisposeOfAd() {
    ad_.reset();
    isLoaded_ = false;
}

Fallible<> SdkBannerManager::InitSDK() {
    m_IsDebug = true;
    // Unlike the base class, leaves an SDK alone that is already initialised.
    if (!sdk_.IsInitialized()) sdk_.Initialize();
    return {};
}

Fallible<bool> SdkBannerManager::ADShow() {
    if (!HasCached()) return {false};
    isLoaded_ = false;
    Handle(CallbackKind::Show);
    return {ad_->Show(kFirstBannerPlace)};
}

void SdkBannerManager::ScreenResized() {
    // Only a change of orientation moves the banner: a resize from 800x600 to 1000x700 is
    // landscape both times and returns here.
    if (!ad_ || currentScreenOrientation_ == ScreenOrientation()) return;
    ad_->Show(kTurnedBannerPlace);
    currentScreenOrientation_ = ScreenOrientation();
}

// Does not call the base class's version, so a closing has no effect here. The lines come after
// the callbacks, and only while debugging.
void SdkBannerManager::Hear(SdkEvent event, std::string_view text) {
    if (event == SdkEvent::Loaded) {
        currentScreenOrientation_ = ScreenOrientation();
        // A banner that loaded but is not valid never sets isLoaded_, so it cannot be shown. The
        // verdict replaces the event's text and fills the {text} in "Banner loaded and is {text}."
        const bool valid = ad_->IsValid();
        if (valid) Handle(CallbackKind::LoadSuccess);
        text = valid ? "valid" : "invalid";
    }
    if (event == SdkEvent::Failed) Handle(CallbackKind::LoadFailure, text);
    if (event == SdkEvent::Clicked) Handle(CallbackKind::Notice);
    if (m_IsDebug) WriteLines(event, text);
}

SdkBannerManager::Orientation SdkBannerManager::ScreenOrientation() const {
    const Vec2 size = scene_.engine.platform.screen.Size();
    // Portrait must be strictly narrower than high, so a square screen of 800x800 counts as
    // landscape.
    return size.x < size.y ? Orientation::Portrait : Orientation::Landscape;
}

}  // namespace tl
