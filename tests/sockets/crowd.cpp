#include "sockets/crowd.h"

#include <enet/enet.h>
#include <fmt/core.h>

#include <algorithm>

#include "sockets/proving_caller.h"

namespace tl {

using Clock = std::chrono::steady_clock;

Crowd::Crowd(std::uint16_t port, Shape shape) : shape_(std::move(shape)) {
    enet_initialize();
    ENetAddress target{ENET_HOST_ANY, port};
    enet_address_set_host(&target, "127.0.0.1");
    // A host of ENet's own for each connection, since the host lets only one call in from an address and port.
    for (int machine = 0; machine < shape_.machines; ++machine) {
        ENetAddress here{ENET_HOST_ANY, 0};
        enet_address_set_host(&here, fmt::format("127.0.0.{}", shape_.firstMachine + machine).c_str());
        for (int i = 0; i < shape_.connectionsFromEach; ++i) {
            ENetHost* host = enet_host_create(&here, 1, 1, 0, 0);
            if (!host) continue;
            CallAsTheTransportDoes(*host);
            callers_.push_back(host);
            enet_host_connect(host, &target, 1, 0);
        }
    }
    thread_ = std::jthread([this, target](const std::stop_token& stop) {
        std::vector<ENetPeer*> connected;
        ENetEvent event;
        const auto start = Clock::now();
        std::int64_t sent = 0;
        while (!stop.stop_requested()) {
            bool isQuiet = true;
            for (ENetHost* host : callers_) {
                while (enet_host_service(host, &event, 0) > 0) {
                    isQuiet = false;
                    if (event.type == ENET_EVENT_TYPE_CONNECT) {
                        ++connections_;
                        connected.push_back(event.peer);
                    }
                    if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
                    if (event.type != ENET_EVENT_TYPE_DISCONNECT) continue;
                    std::erase(connected, event.peer);
                    {
                        const std::lock_guard heard(heard_);
                        ++farewells_[static_cast<Farewell>(event.data)];
                    }
                    enet_host_connect(host, &target, 1, 0);
                }
            }
            const std::int64_t due =
                shape_.messagesASecond *
                std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count() / 1'000'000;
            for (std::size_t i = 0; sent < due && !connected.empty(); ++sent, ++i) {
                ENetPeer* const peer = connected[i % connected.size()];
                ENetPacket* const packet =
                    enet_packet_create(shape_.words.data(), shape_.words.size(), ENET_PACKET_FLAG_RELIABLE);
                if (enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
            }
            // With nobody to send to, what was due is let go of.
            if (connected.empty()) sent = due;
            sent_ = sent;
            for (ENetHost* host : callers_) enet_host_flush(host);
            if (isQuiet) std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
}

Crowd::~Crowd() {
    thread_ = {};
    for (ENetHost* host : callers_) enet_host_destroy(host);
    enet_deinitialize();
}

std::map<Farewell, int> Crowd::Farewells() const {
    const std::lock_guard heard(heard_);
    return farewells_;
}

}  // namespace tl
