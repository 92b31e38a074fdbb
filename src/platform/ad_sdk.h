#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

enum class SdkAdFormat { Banner, Interstitial, RewardedVideo };

enum class SdkEvent {
    Loaded,
    Failed,  // with the error's text
    Impression,
    Clicked,
    Closed,
    ActivityDestroyed,
    RewardValidated,
    RewardNotValidated,
};

struct SdkAdRequest {
    SdkAdFormat format = SdkAdFormat::Banner;
    std::string placementId;
    int bannerHeight = 0;
    std::string rewardUserId;
    std::string rewardCurrency;
};

struct BannerPlace {
    enum class Edge { None, Top, Bottom };

    bool operator==(const BannerPlace&) const = default;

    Edge edge = Edge::None;
    int verticalOffset = 0;  // when at no edge
};

// One advert of the in-process SDK. Destroying it disposes of it, and of the events it has not delivered yet.
class SdkAd {
public:
    using Handler = std::function<void(SdkEvent event, std::string_view text)>;

    virtual ~SdkAd() = default;

    // The handler may destroy the advert.
    void Register(Handler handler) { handler_ = std::make_shared<Handler>(std::move(handler)); }

    virtual void Load() = 0;
    virtual bool IsValid() const = 0;
    // Only a banner heeds the place.
    virtual bool Show(BannerPlace place) = 0;

private:
    friend class AdSdk;

    std::shared_ptr<Handler> handler_;
};

// An advert network's SDK that runs inside the program. It queues its events until the game asks for them.
class AdSdk {
public:
    virtual ~AdSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual std::unique_ptr<SdkAd> Create(const SdkAdRequest& request) = 0;

    void Post(const SdkAd& ad, SdkEvent event, std::string text = {});
    void DeliverEvents();

private:
    struct QueuedEvent {
        std::weak_ptr<SdkAd::Handler> handler;
        SdkEvent event;
        std::string text;
    };

    std::vector<QueuedEvent> queue_;
};

}  // namespace tl
