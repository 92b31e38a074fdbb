/*
 * Drives a bare transport on a thread of its own, as host or as caller, and records how many
 * connections began and how each ended. The constructor listens or calls before it starts the
 * thread, so the port no longer changes once it returns. After that only the thread uses the
 * transport, and the records pass to other threads under a mutex.
 */
#include "sockets/stranger.h"

#include "platform/desktop/enet_transport.h"

namespace tl {
namespace {

constexpr int kPortsToTry = 100;

}  // namespace

Stranger::Stranger(Role role, std::uint16_t port, std::string words, std::chrono::milliseconds lasting)
    : role_(role),
      port_(port),
      transport_(MakeEnetTransport()),
      words_(std::move(words)),
      end_(std::chrono::steady_clock::now() + lasting) {
    if (role == Role::Hosts) {
        while (!transport_->Listen(port_) && port_ < port + kPortsToTry) ++port_;
    } else if (!Call()) {
        // With no thread nothing is polled, so such a caller reports no connections and no
        // farewells.
        return;
    }
    // The thread is the last member, so it is stopped and joined before the transport and the
    // records that it uses are destroyed.
    thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

std::vector<Farewell> Stranger::Farewells() const {
    const std::lock_guard heard(heard_);
    return farewells_;
}

int Stranger::Connections() const {
    const std::lock_guard heard(heard_);
    return connections_;
}

bool Stranger::Call() {
    return transport_->Connect("127.0.0.1", port_);
}

void Stranger::Run(const std::stop_token& stop) {
    using Kind = TransportEvent::Kind;
    while (!stop.stop_requested() && std::chrono::steady_clock::now() < end_) {
        const std::optional<TransportEvent> event = transport_->Poll();
        if (!event) {
            // It sleeps only when nothing is waiting, so a burst of events is taken without a
            // pause.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        if (event->kind == Kind::Connected) {
            const std::lock_guard heard(heard_);
            ++connections_;
            if (!words_.empty()) transport_->Send(event->connection, words_);
        }
        // Messages that come are dropped here, unanswered.
        if (event->kind != Kind::Disconnected) continue;
        {
            const std::lock_guard heard(heard_);
            farewells_.push_back(event->farewell);
        }
        // By now the lock is released, so nobody who asks for the records waits on the new call. A
        // call that fails ends the run early.
        if (role_ == Role::Calls && !Call()) break;
    }
    transport_->Close(Farewell::Left);
}

}  // namespace tl
