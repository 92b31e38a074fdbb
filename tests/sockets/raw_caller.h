#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

// A caller that speaks the transport's protocol by hand over a socket of its own, so that it can send what the
// transport's own client never would. It signs what it sends as the transport does, and proves its address as the
// transport's client does: the host answers its call with a proof, and it calls again bearing it. It answers nothing
// after its handshake.
class HandMadeCaller {
public:
    // From `machine`, one of the loopback's addresses.
    HandMadeCaller(std::string_view machine, std::uint16_t port);
    ~HandMadeCaller();
    HandMadeCaller(const HandMadeCaller&) = delete;
    HandMadeCaller& operator=(const HandMadeCaller&) = delete;

    struct Call {
        // The call that bears the proof, before the first answer to it is read, as from a caller whose first answer
        // was lost.
        int times = 1;
        std::uint32_t channels = 1;
        bool isMarkedCompressed = false;
    };

    // Ends the handshake, or false if the host refused or did not answer within a second.
    bool Connect(const Call& call);
    bool Connect() { return Connect(Call{}); }
    // Whether anything came from the host to the call: a proof, a refusal, or the answer that ends the handshake.
    bool WasAnswered() const { return wasAnswered_; }
    // The farewell of a host that refused the call, if it said one.
    std::optional<std::uint32_t> Refusal() const { return refusal_; }
    // The farewell of a host that has sent the caller away since its handshake, as far as it has come by now.
    std::optional<std::uint32_t> FarewellSoFar();
    // The first piece of each of `count` messages of `length` bytes, none of which is ever finished.
    void SendFirstPieces(int count, std::uint32_t length);
    // Empty messages, all but the first that the host waits for, so that it must keep them until that one comes.
    void SendEarlyEmptyMessages(int count);

private:
    void SendCall(const Call& call, std::uint32_t proof) const;
    void SendPacked(const std::vector<std::string>& commands) const;
    void SendInSession(const std::string& commands) const;
    void SendDatagram(const std::string& datagram) const;

    int socket_;
    std::uint16_t port_;
    std::uint32_t callNumber_ = 0x5EA7;
    std::uint16_t hostsPlace_ = 0;
    std::uint8_t session_ = 0;
    std::uint16_t nextSequence_ = 1;
    bool wasAnswered_ = false;
    std::optional<std::uint32_t> refusal_;
    std::optional<std::uint32_t> farewell_;
};

}  // namespace tl
