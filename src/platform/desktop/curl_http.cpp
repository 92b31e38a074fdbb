/*
 * Runs each download on a thread of its own, which drives libcurl until the transfer ends or the
 * download is destroyed. The worker alone writes the body and the outcome, and the atomic flag
 * hands them over to the reader. Destroying a download asks the worker to stop and waits for it,
 * so libcurl never writes into an object that is gone.
 */
#include "platform/desktop/curl_http.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>

namespace tl {
namespace {

constexpr long kMostRedirects = 3;
// The longest single wait for the network, after which the worker looks again whether it has been
// told to stop.
constexpr int kGiveUpLatency = 20;  // ms

using Transfer = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using TransferGroup = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

class CurlDownload : public Download {
public:
    CurlDownload(std::string_view url, HttpLimits limits)
        : url_(url), limits_(limits), worker_([this](const std::stop_token& stop) {
              // The outcome must be stored before the flag: a reader who sees the flag set reads
              // the outcome and the body without a lock.
              succeeded_ = Fetch(stop);
              done_ = true;
          }) {}

    bool IsDone() const override { return done_; }

    // Nothing comes back both while the transfer runs and after it has failed; IsDone tells the
    // two apart.
    std::optional<std::string> Text() const override {
        if (!done_ || !succeeded_) return std::nullopt;
        return body_;
    }

private:
    // Taking fewer bytes than offered ends the transfer with an error.
    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& download = *static_cast<CurlDownload*>(self);
        // With a limit of 1000 bytes and 900 held, a piece of 100 is taken and one of 101 ends the
        // transfer.
        if (download.body_.size() + count > download.limits_.bytes) return 0;
        download.body_.append(bytes, count);
        return count;
    }

    void Configure(CURL* transfer) {
        curl_easy_setopt(transfer, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMostRedirects);
        // A status of 400 or more counts as failure, so that an error page is not taken for the
        // text.
        curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.time.count()));
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name look-up that hangs.
        curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, this);
    }

    bool Fetch(const std::stop_token& stop) {
        const Transfer transfer(curl_easy_init(), curl_easy_cleanup);
        const TransferGroup group(curl_multi_init(), curl_multi_cleanup);
        if (!transfer || !group) return false;
        Configure(transfer.get());
        curl_multi_add_handle(group.get(), transfer.get());

        int running = 0;
        while (!stop.stop_requested() && curl_multi_perform(group.get(), &running) == CURLM_OK && running > 0) {
            curl_multi_poll(group.get(), nullptr, 0, kGiveUpLatency, nullptr);
        }
        // A transfer that was stopped before its end leaves no report, and so counts as failed.
        int unread = 0;
        const CURLMsg* report = curl_multi_info_read(group.get(), &unread);
        const bool succeeded = report && report->data.result == CURLE_OK;
        curl_multi_remove_handle(group.get(), transfer.get());
        return succeeded;
    }

    const std::string url_;
    const HttpLimits limits_;
    std::string body_;  // this and the next are the worker's until `done_`
    bool succeeded_ = false;
    std::atomic<bool> done_ = false;
    std::jthread worker_;  // last, so that it ends before the rest goes
};

}  // namespace

std::unique_ptr<Download> CurlHttp::Get(std::string_view url, HttpLimits limits) {
    // Being static, this runs once, before the first worker starts to use libcurl.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlDownload>(url, limits);
}

}  // namespace tl
