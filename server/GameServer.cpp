#include "server/GameServer.h"

#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "server/Endpoints.h"

namespace server {
namespace {
constexpr size_t kMaxRequestSize = 64 << 10;
constexpr size_t kLongestRequestLine = 8 << 10;
constexpr size_t kLongestHeaderSection = 16 << 10;
constexpr int kMostHeaderFields = 100;
// Holds the longest head let through beside what the library keeps for reading and for the reply. A longer
// head the library turns down by itself, with the same statuses, and no connection takes more.
constexpr size_t kMemoryPerConnection = 64 << 10;
constexpr unsigned kSilenceSeconds = 1;
// A handler runs on the thread that reads its connection, and the endpoints take turns on the database, so
// that more threads would only wait for each other. A slow client is only read when it sends.
constexpr unsigned kThreads = 4;

using Clock = std::chrono::steady_clock;

/// A socket that is closed unless it is let go.
class SocketHolder {
public:
    explicit SocketHolder(int socket) : socket_(socket) {}
    SocketHolder(SocketHolder&& other) noexcept : socket_(other.release()) {}
    ~SocketHolder() {
        if (socket_ >= 0) close(socket_);
    }
    int get() const { return socket_; }
    int release() { return std::exchange(socket_, -1); }

private:
    int socket_;
};

std::string systemError(const char* call) {
    return fmt::format("{}: {}", call, std::strerror(errno));
}

// Only SO_REUSEADDR: SO_REUSEPORT would let two servers share a port unawares.
SocketHolder listenOn(const std::string& address, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const int status = getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (status != 0) throw std::runtime_error(gai_strerror(status));
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);

    std::string failure;
    for (const addrinfo* candidate = found; candidate; candidate = candidate->ai_next) {
        SocketHolder socket(::socket(candidate->ai_family, candidate->ai_socktype | SOCK_CLOEXEC, 0));
        const int yes = 1;
        if (socket.get() < 0 || setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
            ::bind(socket.get(), candidate->ai_addr, candidate->ai_addrlen) != 0) {
            failure = systemError("bind");
            continue;
        }
        // A short backlog would stall a screenful of icon downloads for a second.
        if (::listen(socket.get(), SOMAXCONN) != 0) throw std::runtime_error(systemError("listen"));
        return socket;
    }
    throw std::runtime_error(failure);
}

int portOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error(systemError("getsockname"));
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

std::string_view headerOf(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

bool fitsInBody(std::string_view length) {
    size_t bytes = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bytes);
    return error == std::errc() && bytes <= kMaxRequestSize;
}

/// The status that turns a request down for the size of its head, or 0. The request line is counted
/// without its end, the header section with the blank line that ends it.
unsigned judgeHead(MHD_Connection* connection, size_t requestLine) {
    if (requestLine > kLongestRequestLine) return MHD_HTTP_URI_TOO_LONG;
    const size_t head =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE)->header_size;
    const bool tooLong = head > requestLine + 2 + kLongestHeaderSection;
    const bool tooMany =
        MHD_get_connection_values(connection, MHD_HEADER_KIND, nullptr, nullptr) > kMostHeaderFields;
    return tooLong || tooMany ? MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE : 0;
}

MHD_Result reply(MHD_Connection* connection, unsigned status, std::string_view bytes,
                 const std::string& type) {
    const std::unique_ptr<MHD_Response, void (*)(MHD_Response*)> response(
        MHD_create_response_from_buffer(bytes.size(), const_cast<char*>(bytes.data()), MHD_RESPMEM_MUST_COPY),
        MHD_destroy_response);
    if (!response) return MHD_NO;
    if (!type.empty()) MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CONTENT_TYPE, type.c_str());
    // One request a connection, as the game asks them.
    MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CONNECTION, "close");
    return MHD_queue_response(connection, status, response.get());
}
}  // namespace

class GameServer::Listener {
public:
    explicit Listener(const server::Options& options)
        : codec_(options.alphabet),
          catalog_(options.catalog),
          accounts_(options.database),
          endpoints_(accounts_, catalog_),
          patience_(options.patience) {
        SocketHolder socket = bind(options.address, options.port);
        const MHD_OptionItem settings[] = {
            {MHD_OPTION_LISTEN_SOCKET, socket.get(), nullptr},
            {MHD_OPTION_THREAD_POOL_SIZE, kThreads, nullptr},
            {MHD_OPTION_CONNECTION_MEMORY_LIMIT, kMemoryPerConnection, nullptr},
            {MHD_OPTION_CONNECTION_TIMEOUT, kSilenceSeconds, nullptr},
            {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&Listener::notify), this},
            {MHD_OPTION_URI_LOG_CALLBACK, reinterpret_cast<intptr_t>(&Listener::readLine), this},
            {MHD_OPTION_END, 0, nullptr},
        };
        daemon_.reset(MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_SUPPRESS_DATE_NO_CLOCK, 0,
                                       nullptr, nullptr, &Listener::handle, this, MHD_OPTION_ARRAY, settings,
                                       MHD_OPTION_END));
        if (!daemon_) throw std::runtime_error(fmt::format("cannot start serving on {}", url_));
        socket.release();
    }

    const std::string& url() const { return url_; }

private:
    /// One client's connection, from its acceptance to its close.
    struct Visit {
        int socket;
        Clock::time_point deadline;
        bool received = false;  ///< The whole request, or it was cut off. Guarded by the listener's mutex.
        size_t uriLength = 0;
        bool headRead = false;
        std::string body;
        bool bodyTooLong = false;
    };

    SocketHolder bind(const std::string& address, int wanted) try {
        SocketHolder socket = listenOn(address, wanted);
        const bool isIpv6 = address.find(':') != std::string::npos;
        url_ = fmt::format("http://{}:{}/", isIpv6 ? "[" + address + "]" : address, portOf(socket.get()));
        return socket;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            fmt::format("cannot listen on {}, port {}: {}", address, wanted, error.what()));
    }

    static void notify(void* self, MHD_Connection* connection, void** context,
                       MHD_ConnectionNotificationCode code) {
        static_cast<Listener*>(self)->notice(connection, context, code);
    }

    static void* readLine(void*, const char* uri, MHD_Connection* connection) {
        auto* visit = static_cast<Visit*>(
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
        visit->uriLength = std::strlen(uri);
        return visit;
    }

    static MHD_Result handle(void* self, MHD_Connection* connection, const char* path, const char* method,
                             const char* version, const char* upload, size_t* uploadSize, void** context) {
        auto& listener = *static_cast<Listener*>(self);
        auto& visit = *static_cast<Visit*>(*context);
        if (!visit.headRead) {
            visit.headRead = true;
            const size_t requestLine = std::strlen(method) + 1 + visit.uriLength + 1 + std::strlen(version);
            return listener.readHead(connection, visit, path, method, requestLine);
        }
        if (*uploadSize == 0) {
            return visit.bodyTooLong ? listener.answer(connection, visit, MHD_HTTP_BAD_REQUEST)
                                     : listener.answerPost(connection, visit, path);
        }
        // The library lets a reply go only once the body has come, so the rest of a long one is passed over.
        visit.bodyTooLong = visit.bodyTooLong || visit.body.size() + *uploadSize > kMaxRequestSize;
        if (!visit.bodyTooLong) visit.body.append(upload, *uploadSize);
        *uploadSize = 0;
        return MHD_YES;
    }

    // The connections stay in the order that they came, which is the order of their deadlines.
    void notice(MHD_Connection* connection, void** context, MHD_ConnectionNotificationCode code) {
        const std::lock_guard lock(mutex_);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            const int socket =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
            *context = &visits_.emplace_back(Visit{socket, Clock::now() + patience_});
        } else {
            // The library closes the socket after this, so that no other connection can have its number yet.
            visits_.remove_if([&](const Visit& visit) { return &visit == *context; });
        }
    }

    // Cuts off every connection whose request has not all come by its deadline.
    void watch(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (!stop.stop_requested()) {
            const auto now = Clock::now();
            auto next = now + patience_;  // The deadline of a connection that comes meanwhile is later.
            for (Visit& visit : visits_) {
                if (visit.received) continue;
                if (visit.deadline > now) {
                    next = visit.deadline;
                    break;
                }
                shutdown(visit.socket, SHUT_RDWR);  // The library then finds the line ended, and closes it.
                visit.received = true;
            }
            stopped_.wait_until(lock, stop, next, [] { return false; });
        }
    }

    MHD_Result readHead(MHD_Connection* connection, Visit& visit, const char* path, std::string_view method,
                        size_t requestLine) {
        if (const unsigned refusal = judgeHead(connection, requestLine))
            return answer(connection, visit, refusal);
        if (method == MHD_HTTP_METHOD_GET || method == MHD_HTTP_METHOD_HEAD) {
            const Catalog::Picture* picture = catalog_.picture(path);
            return picture ? answer(connection, visit, MHD_HTTP_OK, picture->bytes, picture->mediaType)
                           : answer(connection, visit, MHD_HTTP_NOT_FOUND);
        }
        if (method != MHD_HTTP_METHOD_POST) return answer(connection, visit, MHD_HTTP_NOT_FOUND);

        // A form in parts is not read, and all its fields are missing.
        if (headerOf(connection, MHD_HTTP_HEADER_CONTENT_TYPE).starts_with("multipart/form-data"))
            return answerPost(connection, visit, path);
        const char* length =
            MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
        if (!length && headerOf(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING).empty())
            return answer(connection, visit, MHD_HTTP_BAD_REQUEST);
        return !length || fitsInBody(length) ? MHD_YES
                                             : answer(connection, visit, MHD_HTTP_CONTENT_TOO_LARGE);
    }

    MHD_Result answerPost(MHD_Connection* connection, Visit& visit, const char* path) {
        markReceived(visit);  // However long the database takes.
        // Pictures are named by the address under which this client knows the server.
        const auto host = headerOf(connection, MHD_HTTP_HEADER_HOST);
        const auto origin =
            host.empty() ? url_ : fmt::format("http://{}/", host.substr(0, host.find_last_not_of(" \t") + 1));
        try {
            if (const auto json = endpoints_.answer(path, {Form(visit.body, codec_), origin}))
                return answer(connection, visit, MHD_HTTP_OK, *json, "application/json; charset=utf-8");
            return answer(connection, visit, MHD_HTTP_NOT_FOUND);
        } catch (const std::exception& error) {
            fmt::print(stderr, "server: {}: {}\n", path, error.what());
            return answer(connection, visit, MHD_HTTP_INTERNAL_SERVER_ERROR);
        }
    }

    MHD_Result answer(MHD_Connection* connection, Visit& visit, unsigned status, std::string_view bytes = {},
                      const std::string& type = "") {
        markReceived(visit);
        return reply(connection, status, bytes, type);
    }

    void markReceived(Visit& visit) {
        const std::lock_guard lock(mutex_);
        visit.received = true;
    }

    const VQBase64 codec_;
    const Catalog catalog_;
    Accounts accounts_;
    Endpoints endpoints_;
    const std::chrono::milliseconds patience_;
    std::string url_;
    std::mutex mutex_;
    std::list<Visit> visits_;
    std::condition_variable_any stopped_;
    std::jthread watcher_{std::bind_front(&Listener::watch, this)};
    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> daemon_{nullptr, MHD_stop_daemon};
};

GameServer::GameServer(const Options& options) : listener_(std::make_unique<Listener>(options)) {}

GameServer::~GameServer() = default;

const std::string& GameServer::url() const {
    return listener_->url();
}

}  // namespace server
