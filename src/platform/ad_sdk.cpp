/*
 * Queues the events of adverts and delivers them on request, dropping those whose advert is gone
 * by then.
 */
#include "platform/ad_sdk.h"

#include <utility>

namespace tl {

void AdSdk::Post(const SdkAd& ad, SdkEvent event, std::string text) {
    queue_.push_back({ad.handler_, event, std::move(text)});
}

void AdSdk::DeliverEvents() {
    // The queue is emptied before the first handler runs, so an event that a handler posts waits
    // for the next call.
    for (const QueuedEvent& queued : std::exchange(queue_, {})) {
        if (const auto handler = queued.handler.lock()) (*handler)(queued.event, queued.text);
    }
}

}  // namespace tl
