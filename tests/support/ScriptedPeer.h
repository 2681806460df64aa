#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainQueue.h"
#include "engine/io/HttpClient.h"

/// Waits for every transfer and runs its callback, also for those that the callbacks start.
inline void deliverReplies() {
    auto& queue = engine::MainQueue::instance();
    while (engine::HttpClient::instance().inFlight() > 0 || !queue.empty()) {
        queue.drain();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

/// A loopback socket that records the requests it gets and answers each with the bytes it was told to.
class ScriptedPeer {
public:
    struct Request {
        std::string head;
        std::string body;
    };

    /// Makes the bytes that answer a request.
    using Answerer = std::function<std::string(const Request&)>;

    /// As an answer: keep the line open and say nothing.
    static constexpr const char* kSilence = "";
    /// As an answer: break the line off at once.
    static inline const std::string kHangUp{"\0hang up", 8};

    static std::string http(const std::string& body, int status = 200, const std::string& headers = "") {
        return "HTTP/1.1 " + std::to_string(status) + " \r\n" + headers +
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    static std::string redirectTo(const std::string& url, int status = 302) {
        return http("", status, "Location: " + url + "\r\n");
    }

    explicit ScriptedPeer(std::string answer = http("")) : ScriptedPeer(always(std::move(answer))) {}

    explicit ScriptedPeer(Answerer answerer) : answerer_(std::move(answerer)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(socket_, generic, size) || listen(socket_, SOMAXCONN) ||
            getsockname(socket_, generic, &size)) {
            throw std::runtime_error("cannot listen on loopback");
        }
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
        thread_ = std::thread([this] { serve(); });
    }

    ~ScriptedPeer() {
        release();
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        shutdown(socket_, SHUT_RDWR);
        thread_.join();
        close(socket_);
    }

    const std::string& url() const { return url_; }

    void answerWith(std::string bytes) {
        const std::lock_guard lock(mutex_);
        answerer_ = always(std::move(bytes));
    }

    /// Keeps every answer from now on until release(), so that the test decides when a reply arrives.
    /// Meanwhile the driver must not await replies, or it waits for ever.
    void hold() {
        const std::lock_guard lock(mutex_);
        held_ = true;
    }
    void release() {
        {
            const std::lock_guard lock(mutex_);
            held_ = false;
        }
        released_.notify_all();
    }

    /// Throws, as openLines() does, once a line could not be accepted: what it tells would be short of it.
    std::vector<Request> requests() {
        const std::lock_guard lock(mutex_);
        throwIfFailed();
        return requests_;
    }

    /// The lines kept open that the other end has not closed, once it has had up to `grace` to close them.
    int openLines(std::chrono::milliseconds grace = {}) {
        const auto end = std::chrono::steady_clock::now() + grace;
        const std::lock_guard lock(mutex_);
        throwIfFailed();
        int open = 0;
        for (const int line : lines_) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd watch{.fd = line, .events = POLLRDHUP};
            if (poll(&watch, 1, static_cast<int>(std::max<long>(left.count(), 0))) == 0) ++open;
        }
        return open;
    }

private:
    static Answerer always(std::string bytes) {
        return [bytes = std::move(bytes)](const Request&) { return bytes; };
    }

    /// Errors that concern the line being accepted, not the listening socket, so that the next may be taken.
    static bool passing(int error) { return error == EINTR || error == ECONNABORTED || error == EPROTO; }

    void throwIfFailed() const {
        if (!failure_.empty()) throw std::runtime_error(failure_);
    }

    static std::string receive(int line, size_t count) {
        std::string bytes(count, '\0');
        if (count > 0 && recv(line, bytes.data(), count, MSG_WAITALL) != std::ssize(bytes)) bytes.clear();
        return bytes;
    }

    static Request readRequest(int line) {
        std::string head;
        while (!head.ends_with("\r\n\r\n")) {
            const auto byte = receive(line, 1);
            if (byte.empty()) return {};
            head += byte;
        }
        const std::string label = "Content-Length: ";
        const size_t at = head.find(label);
        return {head, at == head.npos ? "" : receive(line, std::stoul(head.substr(at + label.size())))};
    }

    /// Each line on a thread of its own, so that a held answer keeps no other request from arriving.
    void serve() {
        std::vector<std::thread> answering;
        for (;;) {
            const int line = accept(socket_, nullptr, nullptr);
            if (line >= 0) {
                answering.emplace_back([this, line] { answer(line); });
                continue;
            }
            const int error = errno;
            if (passing(error)) continue;
            const std::lock_guard lock(mutex_);
            if (!closing_) failure_ = std::string("the peer cannot accept a line: ") + std::strerror(error);
            break;
        }
        {
            const std::lock_guard lock(mutex_);
            for (const int line : lines_) shutdown(line, SHUT_RDWR);
            ending_ = true;
        }
        for (auto& thread : answering) thread.join();
    }

    /// Reads and drops whatever else comes until the other end hangs up, or until the peer ends.
    static void awaitHangUp(int line) {
        for (char ignored[256]; recv(line, ignored, sizeof ignored, 0) > 0;) {
        }
    }

    void answer(int line) {
        {
            const std::lock_guard lock(mutex_);
            if (ending_) return static_cast<void>(close(line));
            lines_.push_back(line);
        }
        const Request request = readRequest(line);
        Answerer answerer;
        {
            std::unique_lock lock(mutex_);
            requests_.push_back(request);
            released_.wait(lock, [this] { return !held_; });
            answerer = answerer_;
        }
        const std::string answer = answerer(request);
        if (answer == kHangUp) {
            // A reset rather than an orderly close, as from a peer that has gone.
            const linger abrupt{.l_onoff = 1, .l_linger = 0};
            setsockopt(line, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        } else {
            if (answer != kSilence) {
                send(line, answer.data(), answer.size(), MSG_NOSIGNAL);
                shutdown(line, SHUT_WR);
            }
            // Silent or not, the line goes as soon as the other end lets go of it, so that lines the other
            // end no longer holds take none of the files that this process may open.
            awaitHangUp(line);
        }
        const std::lock_guard lock(mutex_);
        std::erase(lines_, line);
        close(line);
    }

    const int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string url_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    Answerer answerer_;
    std::vector<Request> requests_;
    std::vector<int> lines_;
    bool ending_ = false;
    bool closing_ = false;
    std::string failure_;
    std::thread thread_;
};
