#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/VQBase64.h"

namespace server {

struct Options {
    std::filesystem::path database;  ///< Made if it does not exist; its folder must.
    std::filesystem::path catalog;   ///< Without one there are no apps, ads or offers.
    std::string alphabet{VQBase64::kDefaultAlphabet};
    std::string address = "127.0.0.1";
    int port = 0;  ///< 0 takes any free one.
    /// How long a client has from connecting to its whole request, so that slow ones cannot pile up.
    std::chrono::milliseconds patience = std::chrono::seconds(10);
};

/// The game server, answering on a few threads of its own for as long as the object lives.
/// The protocol has no login and no receipts, so it believes its clients: keep it off the open internet.
class GameServer {
public:
    /// Throws std::runtime_error, worded for the user, for a damaged database, a bad catalog, a port that
    /// cannot be had or threads that cannot be started, and std::invalid_argument for a bad alphabet.
    explicit GameServer(const Options& options);
    ~GameServer();

    /// The base URL for clients, ending in "/".
    const std::string& url() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace server
