#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

    /// As an answer: keep the line open and say nothing.
    static constexpr const char* kSilence = "";

    static std::string http(const std::string& body, int status = 200, const std::string& headers = "") {
        return "HTTP/1.1 " + std::to_string(status) + " \r\n" + headers +
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    explicit ScriptedPeer(std::string answer = http("")) : answer_(std::move(answer)) {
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
        shutdown(socket_, SHUT_RDWR);
        thread_.join();
        close(socket_);
    }

    const std::string& url() const { return url_; }

    void answerWith(std::string bytes) {
        const std::lock_guard lock(mutex_);
        answer_ = std::move(bytes);
    }

    std::vector<Request> requests() {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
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

    void serve() {
        std::vector<int> lines;
        for (int line; (line = accept(socket_, nullptr, nullptr)) >= 0; lines.push_back(line)) {
            const Request request = readRequest(line);
            const std::lock_guard lock(mutex_);
            requests_.push_back(request);
            if (answer_ == kSilence) continue;
            send(line, answer_.data(), answer_.size(), MSG_NOSIGNAL);
            shutdown(line, SHUT_WR);
        }
        for (const int line : lines) close(line);
    }

    const int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string url_;
    std::mutex mutex_;
    std::string answer_;
    std::vector<Request> requests_;
    std::thread thread_;
};
