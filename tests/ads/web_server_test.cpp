/*
 * Tests the remote switch for adverts against a real HTTP client and a tiny server on the loopback
 * interface. Ask stores the server's address and starts the request, Outcome polls Update until
 * the answer is settled, and m_bAd holds the result. Adverts stay on unless a complete, readable
 * reply in time says otherwise. Declare the server before the WebServer: its destructor waits for
 * the client to hang up, and locals are destroyed in reverse order.
 */
#include "ads/web_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "ads/ad_settings.h"
#include "platform/desktop/curl_http.h"
#include "test_ad_scene.h"

namespace tl {
namespace {

using namespace std::chrono_literals;

// Serves one request on the loopback interface, and keeps the connection open until the client hangs up.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string reply) : listening_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        // Port 0 lets the system pick a free one, and getsockname then writes it into address for
        // the url.
        EXPECT_TRUE(bind(listening_, generic, size) == 0 && listen(listening_, 1) == 0 &&
                    getsockname(listening_, generic, &size) == 0);
        url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        worker_ = std::thread([this, reply = std::move(reply)] { Serve(reply); });
    }

    ~LoopbackServer() {
        // Wakes the worker if it still waits in accept because no client came. The descriptor is
        // closed only after the join, so its number cannot be reused while the worker holds it.
        shutdown(listening_, SHUT_RDWR);
        worker_.join();
        close(listening_);
    }

    // Waits for it.
    std::string Request() {
        // A promise gives out its future once, so this may be called only once per server. It
        // returns an empty string after ten seconds without a request.
        auto request = request_.get_future();
        return request.wait_for(10s) == std::future_status::ready ? request.get() : "";
    }

    std::string url;

private:
    void Serve(const std::string& reply) {
        const int client = accept(listening_, nullptr, nullptr);
        if (client < 0) return;
        char bytes[4096];
        request_.set_value({bytes, static_cast<std::size_t>(std::max<ssize_t>(0, read(client, bytes, sizeof bytes)))});
        // MSG_NOSIGNAL keeps a client that has already hung up from ending the test program with
        // SIGPIPE.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        while (read(client, bytes, sizeof bytes) > 0) continue;
        close(client);
    }

    int listening_;
    std::promise<std::string> request_;
    std::thread worker_;
};

// The length is taken from the body, so Reply("{}") announces 2 bytes; cutting the result short
// makes a reply that never completes.
std::string Reply(const std::string& body, std::string_view status = "200 OK") {
    return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

const std::string kOff = R"({"status": 1, "cfg_ad": false, "unknown": []})";

struct RemoteSwitch : TestAdScene, testing::Test {
    // Keeps a proxy set in the environment from taking the requests meant for the loopback server.
    RemoteSwitch() { setenv("no_proxy", "127.0.0.1", /*overwrite=*/1); }

    WebServer Ask(const std::string& address, HttpLimits limits = WebServer::kLimits) {
        // The address has to be stored first, since the WebServer sends its request as it is
        // constructed.
        store.SetString(ad_setting::ConfigServer.key, address);
        return {http, store, limits};
    }

    // Owning the object ends the connection when the call is over, which lets the server's worker
    // finish.
    static bool Outcome(WebServer remote) {
        for (; remote.IsWaiting(); remote.Update()) std::this_thread::sleep_for(1ms);
        return remote.m_bAd;
    }

    CurlHttp http;
};

TEST_F(RemoteSwitch, OnlyAReadableReplyTurnsItOff) {
    const struct {
        std::string what, reply;
        bool on;
    } cases[] = {
        {"off", Reply(kOff), false},
        {"on", Reply(R"({"cfg_ad": true})"), true},
        {"not mentioned", Reply("{}"), false},
        {"empty", Reply(""), true},
        {"malformed", Reply(R"({"cfg_ad": false)"), true},
        {"no object", Reply("[false]"), true},
        {"no flag", Reply(R"({"cfg_ad": "false"})"), true},
        {"an error page", Reply(kOff, "404 Not Found"), true},
        {"oversized", Reply(kOff + std::string(WebServer::kLimits.bytes, ' ')), true},
    };
    // A readable object without the flag switches adverts off, while an empty or broken reply
    // leaves them on. The oversized one is valid and says off, but the padding takes it past the
    // byte limit.
    for (const auto& c : cases) {
        LoopbackServer server(c.reply);
        EXPECT_EQ(Outcome(Ask(server.url)), c.on) << c.what;
        EXPECT_THAT(server.Request(), testing::StartsWith("GET /cfg_1.json HTTP/1.1\r\n")) << c.what;
    }
}

TEST_F(RemoteSwitch, AStalledReplyIsGivenUp) {
    const std::string whole = Reply(kOff + " ");
    // The JSON has arrived in full and says off; only the announced trailing space is missing. The
    // reply still counts as incomplete, and adverts stay on after 200 ms.
    LoopbackServer server(whole.substr(0, whole.size() - 1));
    EXPECT_TRUE(Outcome(Ask(server.url, {.bytes = 1000, .time = 200ms})));
}

TEST_F(RemoteSwitch, NeitherAFrameNorQuittingWaitsForTheServer) {
    LoopbackServer server("");
    // The server sends nothing and the limit is an hour, so any waiting in Update or the
    // destructor would hang the test. The trailing slash must not be doubled in the path.
    WebServer remote = Ask(server.url + "/", {.bytes = 1000, .time = 1h});
    EXPECT_THAT(server.Request(), testing::StartsWith("GET /cfg_1.json "));
    remote.Update();
    EXPECT_TRUE(remote.IsWaiting() && remote.m_bAd);
}

TEST_F(RemoteSwitch, WithoutAnAddressNobodyIsAsked) {
    // Uses the recording client instead of curl, so that the absence of a request can be checked.
    EXPECT_TRUE(WebServer(platform.http, store).m_bAd);
    EXPECT_THAT(platform.http.requests, IsEmpty());
}

}  // namespace
}  // namespace tl
