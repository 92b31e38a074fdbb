#include <enet/enet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/desktop/enet_transport.h"
#include "sockets/connect_command.h"
#include "sockets/forger.h"
#include "sockets/hostile_sender.h"
#include "sockets/proving_caller.h"
#include "sockets/raw_caller.h"
#include "sockets/real_time.h"
#include "sockets/slow_link.h"

namespace tl {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Kind = TransportEvent::Kind;

constexpr std::uint16_t kFirstPort = 4300;
constexpr int kPortsToTry = 100;
constexpr auto kPatience = 2s;

// On the first port that no other program has.
std::uint16_t Listen(MessageTransport& host) {
    for (std::uint16_t port = kFirstPort; port < kFirstPort + kPortsToTry; ++port) {
        if (host.Listen(port)) return port;
    }
    ADD_FAILURE() << "no free port from " << kFirstPort;
    return 0;
}

// The next event, polled for as a frame would, or nothing once the time is up.
std::optional<TransportEvent> NextEvent(MessageTransport& transport, Clock::duration patience = kPatience) {
    for (const auto end = Clock::now() + patience; Clock::now() < end; std::this_thread::sleep_for(1ms)) {
        if (std::optional<TransportEvent> event = transport.Poll()) return event;
    }
    return std::nullopt;
}

std::vector<TransportEvent> EventsWithin(MessageTransport& transport, Clock::duration lasting) {
    std::vector<TransportEvent> events;
    for (const auto end = Clock::now() + lasting; Clock::now() < end;) {
        if (std::optional<TransportEvent> event = NextEvent(transport, end - Clock::now())) {
            events.push_back(std::move(*event));
        }
    }
    return events;
}

std::string Describe(const std::optional<TransportEvent>& event) {
    if (!event) return "nothing";
    switch (event->kind) {
        case Kind::Connected:
            return fmt::format("the arrival of {}.{}", event->connection.place, event->connection.serial);
        case Kind::Received: return fmt::format("\"{}\" from {}", event->bytes.substr(0, 40), event->connection.place);
        case Kind::Disconnected:
            return fmt::format("the departure of {}.{}, farewell {}", event->connection.place, event->connection.serial,
                               static_cast<int>(event->farewell));
    }
    return "?";
}

std::string Describe(const std::vector<TransportEvent>& events) {
    std::string described;
    for (const TransportEvent& event : events) described += (described.empty() ? "" : ", ") + Describe(event);
    return described.empty() ? "nothing" : described;
}

// The host's reading thread takes at once what comes in, while the host's frame has yet to poll.
void LetTheHostRead() {
    std::this_thread::sleep_for(100ms);
}

// Hand-made callers from each of `machines` addresses of the loopback, all let in, or none when one is not.
std::vector<std::unique_ptr<HandMadeCaller>> CallersLetIn(int machines, int callersFromEach, std::uint16_t port) {
    std::vector<std::unique_ptr<HandMadeCaller>> callers;
    for (int machine = 0; machine < machines; ++machine) {
        for (int i = 0; i < callersFromEach; ++i) {
            callers.push_back(std::make_unique<HandMadeCaller>(fmt::format("127.0.0.{}", 2 + machine), port));
            if (callers.back()->Connect()) continue;
            ADD_FAILURE() << "caller " << callers.size() << " was not let in";
            return {};
        }
    }
    return callers;
}

// Another machine, connected on its own side: the host may not have ended the handshake yet.
struct Caller {
    std::unique_ptr<MessageTransport> transport = MakeEnetTransport();
    ConnectionId host;

    explicit Caller(std::uint16_t port) {
        EXPECT_TRUE(transport->Connect("127.0.0.1", port));
        const std::optional<TransportEvent> event = NextEvent(*transport);
        EXPECT_TRUE(event && event->kind == Kind::Connected) << Describe(event);
        if (event) host = event->connection;
    }

    void Leave() { transport->Close(Farewell::Left); }
};

// A caller of ENet's own, which sends and answers only while the test services it: the last answer of its handshake
// goes with the next service, or never if it gives up first. It proves its address as the transport's client does,
// calling again with the proof.
class RawCaller {
public:
    explicit RawCaller(std::uint16_t port) {
        enet_initialize();
        host_ = enet_host_create(nullptr, 1, 1, 0, 0);
        CallAsTheTransportDoes(*host_);
        ENetAddress address{ENET_HOST_ANY, port};
        enet_address_set_host(&address, "127.0.0.1");
        enet_host_connect(host_, &address, 1, 0);
        ENetEvent event;
        for (const auto end = Clock::now() + kPatience; !peer_ && Clock::now() < end;) {
            if (enet_host_service(host_, &event, 1) > 0 && event.type == ENET_EVENT_TYPE_CONNECT) peer_ = event.peer;
        }
        EXPECT_TRUE(peer_) << "the host never answered";
    }

    ~RawCaller() {
        enet_host_destroy(host_);
        enet_deinitialize();
    }

    RawCaller(const RawCaller&) = delete;
    RawCaller& operator=(const RawCaller&) = delete;

    void Send(std::string_view bytes) {
        ENetPacket* const packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        if (!peer_ || enet_peer_send(peer_, 0, packet) != 0) enet_packet_destroy(packet);
    }

    // As a joiner whose player gives up as soon as the host answers.
    void GiveUp() {
        if (peer_) enet_peer_disconnect_now(peer_, static_cast<enet_uint32>(Farewell::Left));
    }

    void Service(Clock::duration lasting) {
        ENetEvent event;
        for (const auto end = Clock::now() + lasting; Clock::now() < end;) {
            if (enet_host_service(host_, &event, 1) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(event.packet);
            }
        }
    }

private:
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
};

// A caller comes and goes, and the next takes its place, before the host's frame hears of the first and answers it.
void AnswerACallerWhoHasGone(const std::function<void(MessageTransport&, ConnectionId)>& answer) {
    const std::unique_ptr<MessageTransport> host = MakeEnetTransport();
    const std::uint16_t port = Listen(*host);
    Caller first(port);
    LetTheHostRead();
    first.Leave();
    LetTheHostRead();
    Caller second(port);
    LetTheHostRead();

    const std::optional<TransportEvent> arrival = NextEvent(*host);
    ASSERT_TRUE(arrival && arrival->kind == Kind::Connected) << Describe(arrival);
    answer(*host, arrival->connection);
    const std::optional<TransportEvent> departure = NextEvent(*host);
    ASSERT_TRUE(departure && departure->kind == Kind::Disconnected) << Describe(departure);
    EXPECT_EQ(departure->connection, arrival->connection);
    const std::optional<TransportEvent> next = NextEvent(*host);
    ASSERT_TRUE(next && next->kind == Kind::Connected) << Describe(next);
    ASSERT_EQ(next->connection.place, arrival->connection.place) << "the second caller should take the first's place";
    EXPECT_NE(next->connection, arrival->connection);

    host->Send(next->connection, "welcome");
    second.transport->Send(second.host, "hello");
    const std::vector<TransportEvent> heard = EventsWithin(*second.transport, 300ms);
    ASSERT_EQ(heard.size(), 1U) << Describe(heard);
    EXPECT_EQ(heard.front().kind, Kind::Received) << Describe(heard);
    EXPECT_EQ(heard.front().bytes, "welcome");
    const std::optional<TransportEvent> message = NextEvent(*host);
    ASSERT_TRUE(message && message->kind == Kind::Received) << Describe(message);
    EXPECT_EQ(message->connection, next->connection);
    EXPECT_EQ(message->bytes, "hello");
}

TEST(ConnectionPlaces, WhatIsAskedForACallerWhoLeftNeverReachesTheNextInItsPlace) {
    {
        SCOPED_TRACE("a refusal, as a lobby with no free seat gives");
        AnswerACallerWhoHasGone(
            [](MessageTransport& host, ConnectionId first) { host.Disconnect(first, Farewell::Refused); });
    }
    {
        SCOPED_TRACE("a message");
        AnswerACallerWhoHasGone([](MessageTransport& host, ConnectionId first) { host.Send(first, "for the first"); });
    }
}

// A lobby's one seat: the first caller has it, and any other is refused while it is taken.
struct Seat {
    MessageTransport& host;
    std::optional<ConnectionId> holder;
    std::vector<std::string> heard;  // from the holder
    std::vector<ConnectionId> arrivals;

    void Take(const TransportEvent& event) {
        if (event.kind == Kind::Connected) arrivals.push_back(event.connection);
        if (event.kind == Kind::Connected && holder) host.Disconnect(event.connection, Farewell::Refused);
        if (event.kind == Kind::Connected && !holder) holder = event.connection;
        if (event.kind == Kind::Received && holder == event.connection) heard.push_back(event.bytes);
        if (event.kind == Kind::Disconnected && holder == event.connection) holder.reset();
    }

    // Frames until the condition holds, or the time is up.
    bool FramesUntil(const std::function<bool()>& isDone, Clock::duration patience = kPatience) {
        for (const auto end = Clock::now() + patience; !isDone() && Clock::now() < end;) {
            if (std::optional<TransportEvent> event = NextEvent(host, end - Clock::now())) Take(*event);
        }
        return isDone();
    }

    void Frames(Clock::duration lasting) {
        FramesUntil([] { return false; }, lasting);
    }
};

TEST(ConnectionPlaces, ASeatLeftInTheFrameThatRefusesAGoneCallerGoesToOneWhoIsThere) {
    const std::unique_ptr<MessageTransport> host = MakeEnetTransport();
    const std::uint16_t port = Listen(*host);
    Seat seat{*host};
    // A joiner who gives up as soon as the host answers holds the first place as the seated player comes, and lets it
    // go without a word to the frame.
    RawCaller quitter(port);
    Caller seated(port);
    ASSERT_TRUE(seat.FramesUntil([&] { return seat.holder.has_value(); }));
    const ConnectionId seatedId = *seat.holder;
    quitter.GiveUp();
    LetTheHostRead();

    // All of this happens between two frames: a caller comes into the first place, the seated player leaves, and the
    // caller goes, and another comes into its place.
    Caller first(port);
    LetTheHostRead();
    seated.Leave();
    LetTheHostRead();
    first.Leave();
    LetTheHostRead();
    Caller second(port);
    LetTheHostRead();
    seat.Frames(300ms);
    ASSERT_EQ(seat.arrivals.size(), 3U);
    ASSERT_LT(seat.arrivals[1].place, seatedId.place) << "the first caller should come into the place let go of";
    ASSERT_EQ(seat.arrivals[2].place, seat.arrivals[1].place) << "the second caller should take the first's place";
    ASSERT_TRUE(seat.holder.has_value());
    EXPECT_EQ(seat.holder, seat.arrivals[2]);

    second.transport->Send(second.host, "hello");
    EXPECT_TRUE(seat.FramesUntil([&] { return !seat.heard.empty(); })) << "the seat went to a caller who has gone";
    const std::vector<TransportEvent> heardBySecond = EventsWithin(*second.transport, 100ms);
    EXPECT_TRUE(heardBySecond.empty()) << Describe(heardBySecond);

    second.Leave();
    EXPECT_TRUE(seat.FramesUntil([&] { return !seat.holder; })) << "the seat's holder left unheard";
    Caller third(port);
    EXPECT_TRUE(seat.FramesUntil([&] { return seat.holder.has_value(); })) << "the next caller found no free seat";
    const std::vector<TransportEvent> heardByThird = EventsWithin(*third.transport, 100ms);
    EXPECT_TRUE(heardByThird.empty()) << Describe(heardByThird);
}

// The seated peer sends the largest messages as fast as the host reads them, while the host's frame is held up (a
// slow machine, a long load).
TEST(Inbox, HoldsNoMoreThanAMegabyteOrSoForAFrameThatIsHeldUp) {
    constexpr std::size_t kLargestMessage = 128 * 1024;
    constexpr int kMessages = 64;
    // A megabyte, and what was on its way as the sender stopped.
    constexpr std::size_t kMostWaiting = 2 << 20;

    const std::unique_ptr<MessageTransport> host = MakeEnetTransport();
    RawCaller flooder(Listen(*host));
    flooder.Service(100ms);
    const std::optional<TransportEvent> arrival = NextEvent(*host);
    ASSERT_TRUE(arrival && arrival->kind == Kind::Connected) << Describe(arrival);
    host->Seat(arrival->connection);
    for (int i = 0; i < kMessages; ++i) {
        std::string bytes(kLargestMessage, '.');
        bytes.replace(0, 2, fmt::format("{:02}", i));
        flooder.Send(bytes);
    }
    flooder.Service(2s);

    // The sender has stopped; all that the frame now takes waited for it, in the inbox or at the socket.
    std::this_thread::sleep_for(100ms);
    std::size_t waiting = 0;
    std::vector<int> order;
    const auto take = [&](const TransportEvent& event) {
        ASSERT_EQ(event.kind, Kind::Received) << Describe(event);
        ASSERT_EQ(event.bytes.size(), kLargestMessage);
        order.push_back(std::stoi(event.bytes.substr(0, 2)));
    };
    for (const TransportEvent& event : EventsWithin(*host, 300ms)) {
        take(event);
        waiting += event.bytes.size();
    }
    fmt::print("{:.2f} MiB waited for a frame held up for 2 s\n", static_cast<double>(waiting) / (1 << 20));
    EXPECT_LE(waiting, kMostWaiting);
    EXPECT_GT(waiting, 0U);

    // The rest still comes, whole and in order, once the frame takes what comes.
    for (const auto end = Clock::now() + 20s; order.size() < kMessages && Clock::now() < end;) {
        flooder.Service(1ms);
        if (std::optional<TransportEvent> event = host->Poll()) take(*event);
    }
    ASSERT_EQ(order.size(), std::size_t{kMessages});
    for (int i = 0; i < kMessages; ++i) EXPECT_EQ(order[i], i);
}

// All that this process has taken from the heap, large blocks included.
std::size_t HeapInUse() {
    const struct mallinfo2 heap = ::mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

double Mebibytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

// Callers end the handshake and send what the host must keep until the rest comes, a few kilobytes in all, and never
// the rest: the first piece of each of 256 of the largest messages, or thousands of empty messages that all wait for
// one before them. What would the host keep for them?
TEST(Holdings, WhatUnfinishedMessagesMakeTheHostHoldIsBounded) {
    constexpr std::uint32_t kLargestMessage = 128 * 1024;
    // As many as the transport's protocol lets wait for one message.
    constexpr int kEarlyMessages = 7 * 4096 - 2;
    const struct {
        std::string_view name;
        int machines;
        int callersFromEach;
        bool isSeated;
        bool sendsPieces;
        std::size_t mostHeld;
    } cases[] = {
        {"one caller, 256 unfinished messages", 1, 1, false, true, 1 << 20},
        {"the seat, 256 unfinished messages", 1, 1, true, true, 1 << 20},
        {"one caller, early empty messages", 1, 1, false, false, 1 << 20},
        {"the seat, early empty messages", 1, 1, true, false, 1 << 20},
        {"four callers from each of 15 machines, 256 unfinished messages each", 15, 4, false, true, 4 << 20},
        {"four callers from each of 15 machines, early empty messages", 15, 4, false, false, 4 << 20},
    };
    for (const auto& [name, machines, callersFromEach, isSeated, sendsPieces, mostHeld] : cases) {
        SCOPED_TRACE(name);
        const std::unique_ptr<MessageTransport> host = MakeEnetTransport();
        const std::uint16_t port = Listen(*host);
        const std::vector<std::unique_ptr<HandMadeCaller>> callers = CallersLetIn(machines, callersFromEach, port);
        ASSERT_FALSE(callers.empty());
        if (isSeated) {
            const std::optional<TransportEvent> arrival = NextEvent(*host);
            ASSERT_TRUE(arrival && arrival->kind == Kind::Connected) << Describe(arrival);
            host->Seat(arrival->connection);
        }
        LetTheHostRead();
        const std::size_t before = HeapInUse();
        for (const auto& caller : callers) {
            if (sendsPieces) caller->SendFirstPieces(256, kLargestMessage);
            if (!sendsPieces) caller->SendEarlyEmptyMessages(kEarlyMessages);
        }
        LetTheHostRead();
        LetTheHostRead();
        const std::size_t held = HeapInUse() - std::min(before, HeapInUse());
        fmt::print("{}: the host holds {:.2f} MiB more\n", name, Mebibytes(held));
        EXPECT_LE(held, mostHeld);
    }
}

// Callers from 16 machines, 4 from each, end their handshakes one after another and say nothing, beside calls that
// never prove their addresses; then one from another machine calls. Beyond 47 that have ended their handshakes, the
// first of them gives its place up for each that ends its own, told that the host is crowded: once for a call that
// comes twice, as it does from a caller whose first answer was lost, and never for a call that ENet refuses, which
// draws nothing.
TEST(Door, MakesRoomOnceForEachCallThatTakesAPlace) {
    constexpr int kMachines = 16;
    constexpr int kCallersFromEach = 4;
    constexpr std::size_t kMostConnected = 47;
    const struct {
        std::string_view name;
        HandMadeCaller::Call call;
        bool isLetIn;
    } calls[] = {{"a call that comes twice", {.times = 2}, true},
                 {"a call for no channel", {.channels = 0}, false},
                 {"a call marked as compressed", {.isMarkedCompressed = true}, false}};
    for (const auto& [name, call, isLetIn] : calls) {
        SCOPED_TRACE(name);
        const std::unique_ptr<MessageTransport> host = MakeEnetTransport();
        const std::uint16_t port = Listen(*host);
        const std::vector<std::unique_ptr<HandMadeCaller>> crowd = CallersLetIn(kMachines, kCallersFromEach, port);
        ASSERT_FALSE(crowd.empty());
        const HostileSender halfOpen(port, {HostileSender::Kind::CutOffHandshakes}, 1'000, 100ms);
        LetTheHostRead();
        // Those told that the host is crowded, who must be the first to have ended their handshakes.
        const auto toldCrowded = [&crowd] {
            std::size_t told = 0;
            for (std::size_t i = 0; i < crowd.size(); ++i) {
                const std::optional<std::uint32_t> farewell = crowd[i]->FarewellSoFar();
                if (!farewell) continue;
                EXPECT_EQ(*farewell, static_cast<std::uint32_t>(Farewell::Crowded)) << "caller " << i;
                EXPECT_EQ(i, told++) << "caller " << i << " gave way before one who came before it";
            }
            return told;
        };
        const std::vector<TransportEvent> crowdsEvents = EventsWithin(*host, 100ms);
        EXPECT_EQ(std::ranges::count(crowdsEvents, Kind::Connected, &TransportEvent::kind), crowd.size());
        EXPECT_EQ(std::ranges::count(crowdsEvents, Kind::Disconnected, &TransportEvent::kind),
                  crowd.size() - kMostConnected);
        EXPECT_EQ(toldCrowded(), crowd.size() - kMostConnected);

        HandMadeCaller caller("127.0.0.200", port);
        EXPECT_EQ(caller.Connect(call), isLetIn) << "farewell " << caller.Refusal().value_or(0);
        EXPECT_EQ(caller.WasAnswered(), isLetIn);
        LetTheHostRead();
        const std::vector<TransportEvent> events = EventsWithin(*host, 200ms);
        const auto count = [&events](Kind kind) { return std::ranges::count(events, kind, &TransportEvent::kind); };
        EXPECT_EQ(count(Kind::Disconnected), isLetIn ? 1 : 0) << Describe(events);
        EXPECT_EQ(count(Kind::Connected), isLetIn ? 1 : 0) << Describe(events);
        EXPECT_EQ(toldCrowded(), crowd.size() - kMostConnected + (isLetIn ? 1 : 0));
    }
}

// Senders that call from addresses of their own and never prove them: what comes back to each is what the host would
// send to a machine in whose name another program called, which never asked for it. It is never more than the calls
// brought, however long they wait.
TEST(Door, AnswersCallsThatProveNothingWithNoMoreBytesThanTheyBrought) {
    constexpr auto kCounting = 3s;
    const struct {
        std::string_view name;
        int calls;
        bool haveNumbersOfTheirOwn;
    } senders[] = {{"one call", 1, true},
                   {"20 calls, each with a number of its own", 20, true},
                   {"one call sent 20 times", 20, false}};
    const std::unique_ptr<MessageTransport> host = MakeEnetTransport();
    sockaddr_in hostsAddress{};
    hostsAddress.sin_family = AF_INET;
    hostsAddress.sin_port = htons(Listen(*host));
    hostsAddress.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<int> sockets;
    std::vector<std::size_t> brought;
    for (std::size_t i = 0; i < std::size(senders); ++i) {
        sockets.push_back(::socket(AF_INET, SOCK_DGRAM, 0));
        sockaddr_in here{};
        here.sin_family = AF_INET;
        here.sin_addr.s_addr = htonl((127U << 24) + 2 + static_cast<std::uint32_t>(i));
        ::bind(sockets.back(), reinterpret_cast<const sockaddr*>(&here), sizeof here);
        brought.push_back(0);
        for (int call = 0; call < senders[i].calls; ++call) {
            const std::string datagram = CallDatagram(
                ConnectCommand(0xCA11U + (senders[i].haveNumbersOfTheirOwn ? static_cast<std::uint32_t>(call) : 0U)));
            ::sendto(sockets.back(), datagram.data(), datagram.size(), 0,
                     reinterpret_cast<const sockaddr*>(&hostsAddress), sizeof hostsAddress);
            brought.back() += datagram.size();
        }
    }

    std::vector<std::size_t> answered(sockets.size());
    std::vector<pollfd> watched;
    for (const int socket : sockets) watched.push_back({socket, POLLIN, 0});
    std::array<char, 1500> datagram{};
    for (const auto end = Clock::now() + kCounting; Clock::now() < end;) {
        if (::poll(watched.data(), watched.size(), 10) <= 0) continue;
        for (std::size_t i = 0; i < watched.size(); ++i) {
            if ((watched[i].revents & POLLIN) == 0) continue;
            const auto size = ::recv(sockets[i], datagram.data(), datagram.size(), 0);
            if (size > 0) answered[i] += static_cast<std::size_t>(size);
        }
    }
    for (std::size_t i = 0; i < sockets.size(); ++i) {
        fmt::print("{}: {} bytes brought, {} bytes answered in {} s\n", senders[i].name, brought[i], answered[i],
                   kCounting.count());
        EXPECT_LE(answered[i], brought[i]) << senders[i].name;
        ::close(sockets[i]);
    }
}

// A program that never reads calls in others' names and guesses the acknowledgement that would end each call's
// handshake, a few rounds of each before and after the caller calls. Were those ended, 47 of them after a caller's
// would make it give its place up, and four from the caller's own machine would keep it out.
TEST(Door, NoHandshakeEndedBlindlyMakesACallerGiveItsPlaceUpOrKeepsItOut) {
    constexpr int kRounds = 4;
    const struct {
        std::string_view name;
        BlindHandshakes::Shape shape;
        bool callsFirst;
    } forgers[] = {
        {"47 addresses, once a caller has ended its handshake", {.addresses = 47, .lasting = 30s}, true},
        {"4 ports of the caller's own machine, before it calls",
         {.addresses = 4, .areOfTheJoinersMachine = true, .lasting = 30s},
         false},
    };
    for (const auto& [name, shape, callsFirst] : forgers) {
        SCOPED_TRACE(name);
        const std::unique_ptr<MessageTransport> host = MakeEnetTransport();
        const std::uint16_t port = Listen(*host);
        std::optional<Caller> caller;
        if (callsFirst) caller.emplace(port);
        const BlindHandshakes forged(port, shape);
        // However slowly a busy machine lets the forger send.
        const auto roundsSent = [&forged](int rounds) {
            for (const auto end = Clock::now() + 20s; forged.Rounds() < rounds && Clock::now() < end;) {
                std::this_thread::sleep_for(1ms);
            }
            return forged.Rounds() >= rounds;
        };
        ASSERT_TRUE(roundsSent(kRounds)) << "the forger never sent its rounds";
        if (!callsFirst) caller.emplace(port);
        ASSERT_TRUE(roundsSent(2 * kRounds)) << "the forger never sent its rounds";

        const std::vector<TransportEvent> hostsEvents = EventsWithin(*host, 300ms);
        const auto count = [&hostsEvents](Kind kind) {
            return std::ranges::count(hostsEvents, kind, &TransportEvent::kind);
        };
        if (!hostsEvents.empty() && hostsEvents.front().kind == Kind::Connected) {
            host->Send(hostsEvents.front().connection, "still here");
        }
        const std::vector<TransportEvent> heard = EventsWithin(*caller->transport, 300ms);
        fmt::print(
            "Blind handshakes from {}, {} rounds, {} datagrams: the host heard {} arrivals and {} departures; the "
            "caller heard {}\n",
            name, forged.Rounds(), forged.Sent(), count(Kind::Connected), count(Kind::Disconnected), Describe(heard));
        EXPECT_EQ(count(Kind::Connected), 1);
        EXPECT_EQ(count(Kind::Disconnected), 0);
        ASSERT_EQ(heard.size(), 1U) << Describe(heard);
        EXPECT_EQ(heard.front().bytes, "still here") << Describe(heard);
    }
}

// A host and its seated joiner over a way that lags, each sending a turn every 100 ms as a match does, with a caller
// beside them whom the host has not seated, over a way of its own.
struct TwoPlayers {
    explicit TwoPlayers(std::chrono::milliseconds eachWay)
        : port(Listen(*host)), joinersWay(port, eachWay), callersWay(port, eachWay) {
        EXPECT_TRUE(joiner->Connect("127.0.0.1", joinersWay.Port()));
    }

    bool IsSeated() const { return seat && joinersHost; }

    void Frame(Clock::time_point now) {
        while (std::optional<TransportEvent> event = host->Poll()) {
            if (event->kind == Kind::Connected && !seat) {
                seat = event->connection;
                host->Seat(seat);
            } else if (event->kind == Kind::Connected) {
                caller = event->connection;
            } else if (event->kind == Kind::Received && event->connection == seat) {
                if (mended && !hostHeardAgain) hostHeardAgain = now;
            } else if (event->kind == Kind::Disconnected && event->connection == caller) {
                callerLetGo = now;
            } else if (event->kind == Kind::Disconnected) {
                departures.push_back("on the host, " + Describe(event));
            }
        }
        while (std::optional<TransportEvent> event = joiner->Poll()) {
            if (event->kind == Kind::Connected) joinersHost = event->connection;
            if (event->kind == Kind::Received && mended && !joinerHeardAgain) joinerHeardAgain = now;
            if (event->kind == Kind::Disconnected) departures.push_back("on the joiner, " + Describe(event));
        }
        if (!IsSeated() || now - lastTurn < 100ms) return;
        lastTurn = now;
        host->Send(*seat, "the host's turn");
        joiner->Send(*joinersHost, "the joiner's turn");
    }

    std::unique_ptr<MessageTransport> host = MakeEnetTransport();
    std::unique_ptr<MessageTransport> joiner = MakeEnetTransport();
    std::uint16_t port;
    SlowLink joinersWay;
    SlowLink callersWay;
    std::optional<ConnectionId> seat;
    std::optional<ConnectionId> joinersHost;
    std::optional<ConnectionId> caller;
    Clock::time_point lastTurn;
    std::optional<Clock::time_point> mended;  // the joiner's way, after it was cut
    std::optional<Clock::time_point> hostHeardAgain;
    std::optional<Clock::time_point> joinerHeardAgain;
    std::optional<Clock::time_point> callerLetGo;
    std::vector<std::string> departures;
};

// The network falls silent for 12 s in a match, near and far: a router that restarts, a wireless link that finds its
// way back. Both sides keep the seat, and their turns come again within a second or so of the network's return; the
// caller who has no seat is let go of once the host's patience with callers has run out.
TEST(Seats, OutliveANetworkThatFallsSilentForTwelveSeconds) {
    constexpr auto kSilence = 12s;
    std::vector<std::unique_ptr<TwoPlayers>> pairs;
    for (const auto eachWay : {5ms, 150ms}) pairs.push_back(std::make_unique<TwoPlayers>(eachWay));
    const auto frames = [&pairs](Clock::duration lasting, const std::function<bool()>& isDone) {
        for (const auto end = Clock::now() + lasting; !isDone() && Clock::now() < end;
             std::this_thread::sleep_for(5ms)) {
            for (const auto& pair : pairs) pair->Frame(Clock::now());
        }
        return isDone();
    };
    const auto allAre = [&pairs](const std::function<bool(const TwoPlayers&)>& holds) {
        return [&pairs, holds] { return std::ranges::all_of(pairs, [&](const auto& pair) { return holds(*pair); }); };
    };
    ASSERT_TRUE(frames(kPatience, allAre([](const TwoPlayers& pair) { return pair.IsSeated(); })));
    std::vector<Caller> callers;
    for (const auto& pair : pairs) callers.emplace_back(pair->callersWay.Port());
    ASSERT_TRUE(frames(kPatience, allAre([](const TwoPlayers& pair) { return pair.caller.has_value(); })));
    frames(1s, [] { return false; });

    const auto cut = Clock::now();
    for (const auto& pair : pairs) {
        pair->joinersWay.Cut();
        pair->callersWay.Cut();
    }
    frames(kSilence, [] { return false; });
    const auto mended = Clock::now();
    for (const auto& pair : pairs) {
        pair->joinersWay.Mend();
        pair->mended = mended;
    }
    frames(5s, allAre([](const TwoPlayers& pair) { return pair.hostHeardAgain && pair.joinerHeardAgain; }));

    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const TwoPlayers& pair = *pairs[i];
        const double hostWaited = pair.hostHeardAgain ? Milliseconds(*pair.hostHeardAgain - mended) : -1;
        const double joinerWaited = pair.joinerHeardAgain ? Milliseconds(*pair.joinerHeardAgain - mended) : -1;
        const double callerKept = pair.callerLetGo ? Milliseconds(*pair.callerLetGo - cut) : -1;
        fmt::print(
            "{} ms each way, silent for 12 s: after the network's return the host heard a turn at {:.0f} ms and "
            "the joiner at {:.0f} ms; the caller was let go of {:.0f} ms after the silence began; {}\n",
            i == 0 ? 5 : 150, hostWaited, joinerWaited, callerKept,
            pair.departures.empty() ? "nobody else left" : pair.departures.front());
        EXPECT_TRUE(pair.departures.empty()) << pair.departures.front();
        // A second until each side asks again, and a round trip for the answer and one for what waited.
        for (const double waited : {hostWaited, joinerWaited}) {
            EXPECT_GT(waited, 0) << "no turn came after the network's return";
            EXPECT_LT(waited, 2'500);
        }
        EXPECT_NEAR(callerKept, 10'000, 1'000);
    }
}

}  // namespace
}  // namespace tl
