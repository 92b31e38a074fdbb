/*
 * Holds requests on their way to the network thread and events on their way back, under one lock.
 * Keep sorts each event into the seat's queue or the others', and Take empties the seat's first.
 * The byte total and the counts by place must change together with the queues.
 */
#include "platform/desktop/transport_inbox.h"

#include <algorithm>
#include <utility>

namespace tl {

void TransportInbox::Open(std::size_t places) {
    const std::lock_guard lock(lock_);
    requests_.clear();
    seated_.reset();
    seatsEvents_.clear();
    seatsBytes_ = 0;
    othersEvents_.clear();
    // Atomics can be neither copied nor moved, so a new vector replaces the old one instead of a
    // resize.
    waitingFrom_ = std::vector<std::atomic<std::size_t>>(places);
    seat_ = 0;
}

void TransportInbox::Ask(Request request) {
    const std::lock_guard lock(lock_);
    requests_.push_back(std::move(request));
}

std::deque<TransportInbox::Request> TransportInbox::TakeRequests() {
    const std::lock_guard lock(lock_);
    return std::exchange(requests_, {});
}

void TransportInbox::Keep(TransportEvent event) {
    const std::lock_guard lock(lock_);
    if (seated_ == event.connection) {
        seatsBytes_ += event.bytes.size();
        seatsEvents_.push_back(std::move(event));
        return;
    }
    // Only received messages count toward a place's share, and Forget takes off just the same
    // kind.
    if (event.kind == TransportEvent::Kind::Received) ++waitingFrom_[event.connection.place];
    othersEvents_.push_back(std::move(event));
}

std::optional<TransportEvent> TransportInbox::Take() {
    const std::lock_guard lock(lock_);
    if (!seatsEvents_.empty()) {
        TransportEvent event = std::move(seatsEvents_.front());
        seatsEvents_.pop_front();
        seatsBytes_ -= event.bytes.size();
        return event;
    }
    if (othersEvents_.empty()) return std::nullopt;
    TransportEvent event = std::move(othersEvents_.front());
    othersEvents_.pop_front();
    Forget(event);
    return event;
}

// Events already in the seat's queue stay.
void TransportInbox::LetGoOfWhatCameFrom(ConnectionId connection) {
    const std::lock_guard lock(lock_);
    std::erase_if(othersEvents_, [this, connection](const TransportEvent& event) {
        if (event.connection != connection) return false;
        Forget(event);
        return true;
    });
}

void TransportInbox::Seat(std::optional<ConnectionId> seated) {
    const std::lock_guard lock(lock_);
    seated_ = seated;
    // Place 3 with serial 7 packs to 3 * 2^32 + 7, and no seat packs to 0.
    seat_ = Packed(seated);
    if (!seated) return;
    for (auto each = othersEvents_.begin(); each != othersEvents_.end();) {
        if (each->connection != *seated) {
            ++each;
            continue;
        }
        // The event leaves its place's share and counts toward the seat's bytes instead. Going
        // from front to back keeps the order.
        Forget(*each);
        seatsBytes_ += each->bytes.size();
        seatsEvents_.push_back(std::move(*each));
        each = othersEvents_.erase(each);
    }
}

bool TransportInbox::IsFullForTheSeat() const {
    const std::lock_guard lock(lock_);
    return seatsEvents_.size() >= kMostWaitingEvents || seatsBytes_ >= kMostWaitingBytes;
}

void TransportInbox::Forget(const TransportEvent& event) {
    if (event.kind == TransportEvent::Kind::Received) --waitingFrom_[event.connection.place];
}

}  // namespace tl
