#include "engine/io/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/core/MainQueue.h"
#include "engine/core/Reclaimer.h"

namespace engine {

/// A request between send() and its callback. Only the main thread ever owns it.
struct HttpJob {
    std::function<void(const HttpResponse&)> onReply;
    HttpResponse response;
    /// Stopped when onReply is cleared or the transfer is abandoned: a reply that nobody will hear is not
    /// prepared, and the work on it stops where it has begun.
    std::stop_source unheard;
    /// Stopped when the transfer is abandoned, or when nobody will hear a request that changes nothing on
    /// the server: the fetch ends there, and with it its line to the server.
    std::stop_source brokenOff;
    bool breaksOffUnheard = false;
    /// What tells the main thread that the transfer has ended, made while there was memory for it.
    std::optional<MainQueue::Readied> finish;
    std::atomic<bool> posted = false;
    std::jthread worker;  // Last, so that it has ended before the rest goes.
};

namespace {
constexpr const char* kProtocols = "http,https";
constexpr int kPollMilliseconds = 1000;

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};
using Easy = std::unique_ptr<CURL, Releaser<curl_easy_cleanup>>;
using Multi = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;
using HeaderList = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;

struct Route {
    std::chrono::milliseconds connectTimeout;
    std::chrono::milliseconds totalTimeout;
    std::string hostsWithoutProxy;
};

// Naming any host makes libcurl ignore the user's own list, so that list is carried over.
std::string hostsWithoutProxy() {
    const std::string loopback = "localhost,127.0.0.0/8,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        const char* hosts = std::getenv(variable);
        if (hosts && *hosts) return hosts == std::string("*") ? hosts : loopback + "," + hosts;
    }
    return loopback;
}

// libcurl reads a scheme only at the very start of a URL, in either case.
bool startsSecure(const std::string& url) {
    constexpr std::string_view kSecure = "https:";
    return curl_strnequal(url.c_str(), kSecure.data(), kSecure.size());
}

size_t appendToBody(char* bytes, size_t, size_t count, void* destination) noexcept {
    auto& body = *static_cast<std::string*>(destination);
    if (body.size() + count > HttpClient::kMaxBodySize) return CURL_WRITEFUNC_ERROR;
    try {
        body.append(bytes, count);
    } catch (...) {
        return CURL_WRITEFUNC_ERROR;
    }
    return count;
}

// Does what curl_easy_perform does, except that another thread can break it off.
bool perform(CURL* easy, const std::stop_token& stop) {
    const Multi multi(curl_multi_init());
    if (curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return false;
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
    const bool completed = outcome && outcome->data.result == CURLE_OK;
    curl_multi_remove_handle(multi.get(), easy);
    return completed;
}

HttpResponse fetch(const HttpRequest& request, const Route& route, const std::stop_token& stop) {
    HeaderList headers;
    for (const auto& line : request.headers)
        headers.reset(curl_slist_append(headers.release(), line.c_str()));

    std::string body;
    const Easy easy(curl_easy_init());
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    if (request.redirects == HttpRequest::Redirects::AFew) {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, HttpClient::kMaxRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, startsSecure(request.url) ? "https" : kProtocols);
    }
    set(CURLOPT_NOPROXY, route.hostsWithoutProxy.c_str());
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(route.connectTimeout.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(route.totalTimeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Breaking off does not wait for a name lookup.
    set(CURLOPT_WRITEFUNCTION, appendToBody);
    set(CURLOPT_WRITEDATA, &body);
    if (request.method == HttpRequest::Method::Post) {
        set(CURLOPT_POSTFIELDS, request.body.data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    if (!perform(easy.get(), stop)) return {};

    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status / 100 != 2) return {};
    return {.succeeded = true, .body = std::move(body)};
}

// Whatever goes wrong, such as memory running out for a large picture, makes the reply a failure.
HttpResponse respond(const HttpRequest& request, const Route& route, HttpJob& job) noexcept try {
    HttpResponse response = fetch(request, route, job.brokenOff.get_token());
    const std::stop_token unheard = job.unheard.get_token();
    if (response.succeeded && request.prepare && !unheard.stop_requested() &&
        !request.prepare(response.body, unheard))
        return {};
    return response;
} catch (...) {
    return {};
}
}  // namespace

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
    if (this != &other) {
        cancel();
        job_ = std::move(other.job_);
    }
    return *this;
}

void HttpTransfer::cancel() {
    if (const auto job = std::exchange(job_, {}).lock()) {
        job->unheard.request_stop();
        if (job->breaksOffUnheard) job->brokenOff.request_stop();
        job->onReply = nullptr;
    }
}

bool HttpTransfer::pending() const {
    const auto job = job_.lock();
    return job && job->onReply;
}

HttpClient::HttpClient() {
    // What the transfers hold may go to the reclaimer as they are abandoned, so it must be made first and
    // destroyed last.
    Reclaimer::instance();
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() {
    abandonAll();
    curl_global_cleanup();
}

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

HttpTransfer HttpClient::send(HttpRequest request, std::function<void(const HttpResponse&)> onReply) {
    const auto job = std::make_shared<HttpJob>();
    HttpTransfer transfer;
    transfer.job_ = job;

    const Route route{connectTimeout_, totalTimeout_, hostsWithoutProxy()};
    job->finish.emplace([this, weak = transfer.job_] {
        if (const auto finished = weak.lock()) deliver(finished);
    });
    job->onReply = std::move(onReply);
    job->breaksOffUnheard = request.method == HttpRequest::Method::Get;
    if (jobs_.size() == jobs_.capacity()) jobs_.reserve(2 * jobs_.size() + 1);
    // From here on nothing fails for want of memory but the start of the thread, which fails the request.
    try {
        job->worker =
            std::jthread([&job = *job, request = std::move(request), route](std::stop_token abandoned) {
                const std::stop_callback stopAll(abandoned, [&job] {
                    job.unheard.request_stop();
                    job.brokenOff.request_stop();
                });
                job.response = respond(request, route, job);
                // Heard or not, it ends on the main thread, which forgets it and joins this thread. Only an
                // abandoned transfer is forgotten already.
                if (!abandoned.stop_requested()) MainQueue::instance().post(std::move(*job.finish));
                job.posted = true;
            });
    } catch (...) {
        // Out of threads or of memory: the request fails as though the server were out of reach.
        MainQueue::instance().post(std::move(*job->finish));
        job->posted = true;
    }
    jobs_.push_back(job);
    return transfer;
}

void HttpClient::deliver(const std::shared_ptr<HttpJob>& job) {
    std::erase(jobs_, job);
    // Taken out first, because the callback may well destroy its own transfer.
    if (const auto onReply = std::exchange(job->onReply, nullptr)) onReply(job->response);
}

int HttpClient::inFlight() const {
    return static_cast<int>(std::ranges::count_if(jobs_, [](const auto& job) { return !job->posted; }));
}

void HttpClient::abandonAll() {
    for (const auto& job : std::exchange(jobs_, {})) job->worker.request_stop();
}

void HttpClient::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
    connectTimeout_ = connect;
    totalTimeout_ = total;
}

}  // namespace engine
