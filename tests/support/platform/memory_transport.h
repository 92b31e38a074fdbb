#pragma once

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "platform/clock.h"
#include "platform/message_transport.h"

namespace tl {

// A network in memory. Every address leads to the machine `remote`.
class MemoryTransport : public MessageTransport {
public:
    explicit MemoryTransport(const Clock& clock) : clock_(clock) {}
    MemoryTransport(const MemoryTransport&) = delete;
    MemoryTransport& operator=(const MemoryTransport&) = delete;
    ~MemoryTransport() override { MemoryTransport::Close(Farewell::Left); }

    bool Listen(std::uint16_t port) override;
    bool Connect(std::string_view address, std::uint16_t port) override;
    void Send(ConnectionId connection, std::string_view bytes) override;
    std::optional<TransportEvent> Poll() override;
    void Seat(std::optional<ConnectionId> seated) override { seated_ = seated; }
    void Disconnect(ConnectionId connection, Farewell farewell) override;
    void Close(Farewell farewell) override;

    // As if the machine at the other end of the first connection had sent it.
    void Inject(std::string bytes);
    // Events that have come, or are still on their way.
    std::size_t Pending() const { return underway_.size(); }

    MemoryTransport* remote = nullptr;
    // What comes in takes `delay` and up to `jitter` more, in milliseconds of this machine's clock.
    int delay = 0;
    int jitter = 0;
    // Changes what this machine sends, as a doctored program would.
    std::function<void(std::string& bytes)> tamper;

    std::optional<std::uint16_t> listeningPort;
    std::vector<std::string> sent;

private:
    struct FarEnd {
        MemoryTransport* machine;
        ConnectionId connection;
    };

    struct Underway {
        std::int64_t arrival;
        TransportEvent event;
    };

    void Deliver(TransportEvent event);
    ConnectionId NewConnection() {
        ++serial_;
        return {static_cast<int>(serial_), serial_};
    }

    const Clock& clock_;
    std::mt19937 dice_;
    std::uint32_t serial_ = 0;
    std::optional<ConnectionId> seated_;
    std::map<ConnectionId, FarEnd> connections_;
    std::deque<Underway> underway_;
};

}  // namespace tl
