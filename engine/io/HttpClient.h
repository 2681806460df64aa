#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };
    /// Which redirects the request follows. One it does not follow fails it, as any status outside 2xx does.
    enum class Redirects {
        /// For a procedure, whose form may hold the account's key: it reaches no server but the one named.
        None,
        /// For a picture: up to HttpClient::kMaxRedirects, to any server, but never from https down to http.
        AFew,
    };

    Method method = Method::Get;
    std::string url;
    std::vector<std::string> headers;  ///< Whole lines: "Name: value".
    std::string body;
    Redirects redirects = Redirects::None;
    /// Runs on the transfer's own thread once the whole reply has arrived, before the main thread hears
    /// of it: work on the reply that would hold a frame up. Returning false makes the reply a failure. It is
    /// not run once the transfer has been cancelled or abandoned, and `stop` says when that happens while it
    /// runs: it should then give up soon.
    std::function<bool(const std::string& body, const std::stop_token& stop)> prepare;
};

struct HttpResponse {
    bool succeeded = false;  ///< The whole body arrived, with a status of 2xx.
    std::string body;        ///< Empty after a failure.
};

struct HttpJob;

/// Move-only claim on a reply: cancel() or destruction means that the callback is never called, and stops
/// the work on the reply. A GET, which changes nothing on the server, is broken off there; a POST still goes
/// through.
class HttpTransfer {
public:
    HttpTransfer() = default;
    HttpTransfer(HttpTransfer&&) noexcept = default;
    HttpTransfer& operator=(HttpTransfer&& other) noexcept;
    ~HttpTransfer() { cancel(); }

    void cancel();
    /// Whether the callback is still to be called.
    bool pending() const;

private:
    friend class HttpClient;

    std::weak_ptr<HttpJob> job_;
};

/// Runs each http or https request on a thread of its own. It is used, and answers, on the main thread.
class HttpClient {
public:
    static constexpr std::chrono::seconds kConnectTimeout{10};
    static constexpr std::chrono::seconds kTotalTimeout{30};
    static constexpr size_t kMaxBodySize = 8 << 20;
    static constexpr long kMaxRedirects = 3;

    static HttpClient& instance();

    /// Once the request is under way, running out of memory fails it; before, it throws std::bad_alloc.
    [[nodiscard]] HttpTransfer send(HttpRequest request, std::function<void(const HttpResponse&)> onReply);
    /// Transfers whose reply has not been posted to the main queue yet.
    int inFlight() const;
    /// Breaks off every transfer and the work on its reply, drops every reply not yet delivered, and
    /// returns once the transfers' threads have ended, which takes them no more than a moment.
    void abandonAll();
    /// Holds for the requests sent from now on.
    void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);

private:
    HttpClient();
    ~HttpClient();

    void deliver(const std::shared_ptr<HttpJob>& job);

    std::vector<std::shared_ptr<HttpJob>> jobs_;
    std::chrono::milliseconds connectTimeout_ = kConnectTimeout;
    std::chrono::milliseconds totalTimeout_ = kTotalTimeout;
};

}  // namespace engine
