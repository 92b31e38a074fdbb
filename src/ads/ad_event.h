#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace tl {

// Handlers that run in the order of their subscription. One that is added or removed while the event is being raised
// counts from the next raising.
template <typename... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const void* owner, Handler handler) { subscriptions_.push_back({owner, std::move(handler), false}); }
    // Waits for however long it takes, and runs a single time.
    void SubscribeOnce(const void* owner, Handler handler) {
        subscriptions_.push_back({owner, std::move(handler), true});
    }

    // Removes the owner's latest subscription.
    void Unsubscribe(const void* owner) {
        const auto latest = std::find_if(subscriptions_.rbegin(), subscriptions_.rend(), OwnedBy(owner));
        if (latest != subscriptions_.rend()) subscriptions_.erase(std::next(latest).base());
    }
    void UnsubscribeAll(const void* owner) { std::erase_if(subscriptions_, OwnedBy(owner)); }

    void Raise(Args... args) {
        const std::vector<Subscription> present = subscriptions_;
        std::erase_if(subscriptions_, [](const Subscription& subscription) { return subscription.once; });
        for (const Subscription& subscription : present) subscription.handler(args...);
    }

private:
    struct Subscription {
        const void* owner;
        Handler handler;
        bool once;
    };

    static auto OwnedBy(const void* owner) {
        return [owner](const Subscription& subscription) { return subscription.owner == owner; };
    }

    std::vector<Subscription> subscriptions_;
};

}  // namespace tl
