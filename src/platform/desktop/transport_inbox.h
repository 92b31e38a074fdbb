#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_transport.h"

namespace tl {

// What passes between the frame and the thread that reads for it: what the frame asks of ENet, and what the thread has
// read and the frame has yet to take. The seat's events come first; the others' wait within a small share for each
// place, so that no caller without the seat can make the frame fall behind.
class TransportInbox {
public:
    // The largest message that either side sends. A game that stops taking what was read lets the connection lapse,
    // as it would if nobody read for it. Lawful traffic is a few small messages between two frames, so only a flood
    // meets either bound of the seat's; the bytes are eight of the largest messages, and no more than that waits for a
    // frame that is held up.
    static constexpr std::size_t kLargestMessage = 128 * 1024;
    static constexpr std::size_t kMostWaitingEvents = 4096;
    static constexpr std::size_t kMostWaitingBytes = 8 * kLargestMessage;

    // What the frame asks of ENet: bytes to send, or else a farewell.
    struct Request {
        ConnectionId connection;
        std::string bytes;
        std::optional<Farewell> farewell;
    };

    // Forgets whatever waits, for a host with `places`.
    void Open(std::size_t places);

    void Ask(Request request);
    std::deque<Request> TakeRequests();

    void Keep(TransportEvent event);
    // The seat's first.
    std::optional<TransportEvent> Take();
    // What the connection sent that the frame has yet to take, as the frame lets it go.
    void LetGoOfWhatCameFrom(ConnectionId connection);

    // What it said before it had the seat comes first, in order.
    void Seat(std::optional<ConnectionId> seated);
    // Read without a lock, of every datagram: the frame names the seat seldom.
    bool IsSeat(ConnectionId connection) const { return connection.serial != 0 && seat_ == Packed(connection); }
    // The seat, read without a lock.
    std::optional<ConnectionId> Seat() const { return Unpacked(seat_); }

    bool IsFullForTheSeat() const;
    // The messages from the place that wait for the frame, read without a lock.
    std::size_t WaitingFrom(int place) const { return waitingFrom_[place]; }

private:
    static std::uint64_t Packed(std::optional<ConnectionId> connection) {
        if (!connection) return 0;
        return std::uint64_t{static_cast<std::uint32_t>(connection->place)} << 32 | connection->serial;
    }

    static std::optional<ConnectionId> Unpacked(std::uint64_t packed) {
        if (packed == 0) return std::nullopt;
        return ConnectionId{static_cast<int>(packed >> 32), static_cast<std::uint32_t>(packed)};
    }

    // The share of a caller's place in what waits for the frame, as one of its events leaves.
    void Forget(const TransportEvent& event);

    mutable std::mutex lock_;  // over all but the two atomics, which are written under it
    std::deque<Request> requests_;
    std::optional<ConnectionId> seated_;
    std::deque<TransportEvent> seatsEvents_;
    std::size_t seatsBytes_ = 0;
    std::deque<TransportEvent> othersEvents_;
    std::vector<std::atomic<std::size_t>> waitingFrom_;  // the others' messages, by place
    std::atomic<std::uint64_t> seat_ = 0;                // packed
};

}  // namespace tl
