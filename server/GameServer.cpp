#include "server/GameServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include "server/Endpoints.h"

namespace server {
namespace {
constexpr size_t kMaxRequestSize = 64 << 10;
constexpr int kPatienceSeconds = 1;  // With a silent client, which would otherwise hold up stopping.
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

// The library's default, SO_REUSEPORT, would let two servers share a port unawares.
void reuseAddress(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}
}  // namespace

class GameServer::Listener : private httplib::Server {
public:
    explicit Listener(const server::Options& options)
        : codec_(options.alphabet),
          catalog_(options.catalog),
          accounts_(options.database),
          endpoints_(accounts_, catalog_) {
        set_tcp_nodelay(true);
        set_socket_options(reuseAddress);
        set_payload_max_length(kMaxRequestSize);
        set_keep_alive_max_count(1);
        set_keep_alive_timeout(kPatienceSeconds);
        set_read_timeout(kPatienceSeconds);
        Get(".*", std::bind_front(&Listener::sendPicture, this));
        Post(".*", HandlerWithContentReader(std::bind_front(&Listener::answer, this)));

        bind(options.address, options.port);
        thread_ = std::jthread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();  // Until then stop() would do nothing.
    }

    ~Listener() override { stop(); }

    const std::string& url() const { return url_; }

private:
    void bind(const std::string& address, int wanted) {
        const int port = wanted == 0                     ? bind_to_any_port(address)
                         : bind_to_port(address, wanted) ? wanted
                                                         : -1;
        if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {}, port {}", address, wanted));
        // The library's backlog of five would stall a screenful of icon downloads for a second.
        ::listen(svr_sock_, SOMAXCONN);
        const bool isIpv6 = address.find(':') != std::string::npos;
        url_ = fmt::format("http://{}:{}/", isIpv6 ? "[" + address + "]" : address, port);
    }

    // Takes the body through a reader, which keeps the library's form parser away from it.
    void answer(const httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&body](const char* bytes, size_t count) {
            return body.append(bytes, count).size() <= kMaxRequestSize;
        };
        if (!request.is_multipart_form_data() && !read(append)) return;

        // Pictures are named by the address under which this client knows the server.
        const auto origin =
            request.has_header("Host") ? "http://" + request.get_header_value("Host") + "/" : url_;
        try {
            if (const auto json = endpoints_.answer(request.path, {Form(body, codec_), origin})) {
                response.set_content(*json, "application/json; charset=utf-8");
            } else {
                response.status = kNotFound;
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "server: {}: {}\n", request.path, error.what());
            response.status = kServerError;
        }
    }

    void sendPicture(const httplib::Request& request, httplib::Response& response) const {
        if (const Catalog::Picture* picture = catalog_.picture(request.path)) {
            response.set_content(picture->bytes, picture->mediaType);
        } else {
            response.status = kNotFound;
        }
    }

    const VQBase64 codec_;
    const Catalog catalog_;
    Accounts accounts_;
    Endpoints endpoints_;
    std::string url_;
    std::jthread thread_;
};

GameServer::GameServer(const Options& options) : listener_(std::make_unique<Listener>(options)) {}

GameServer::~GameServer() = default;

const std::string& GameServer::url() const {
    return listener_->url();
}

}  // namespace server
