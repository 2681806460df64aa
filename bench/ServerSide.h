#pragma once

#include <json/value.h>
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/HeavyPictures.h"
#include "tests/support/ScratchFolder.h"

/// Pictures served over HTTP, each under a URL and a file name of its own.
class PictureShelf {
public:
    PictureShelf(std::string origin, std::string silentOrigin)
        : origin_(std::move(origin)), silentOrigin_(std::move(silentOrigin)) {}

    /// Returns the new URL.
    std::string put(std::shared_ptr<const PictureFile> file);
    /// A new URL on a host that takes every request and never answers.
    std::string putUnanswered();
    /// By the number in its URL, or null.
    const PictureFile* find(std::size_t number) const;

private:
    std::string origin_;
    std::string silentOrigin_;
    std::vector<std::shared_ptr<const PictureFile>> files_;
    int unanswered_ = 0;
};

/// What the game plays against: a game server holding a catalog, and a server of the catalog's pictures.
/// They run in a process of their own, so that neither their memory nor their work counts as the game's, and
/// end with the object or with the process that made it.
class ServerSide {
public:
    /// Runs in that process: makes the catalog, putting its pictures on the shelf.
    using CatalogMaker = std::function<Json::Value(PictureShelf&)>;
    enum class Game { Served, NotServed };

    ServerSide(const CatalogMaker& makeCatalog, Game game);
    ServerSide(const ServerSide&) = delete;
    ~ServerSide();

    /// The game server's address, or empty when the game serves its catalog itself.
    const std::string& gameUrl() const { return gameUrl_; }
    std::filesystem::path catalogFile() const { return folder_ / "catalog.json"; }
    /// How many pictures have gone out whole.
    int picturesServed() const { return tally_->served; }
    /// How many lines to the host that never answers the game still holds open. Throws if that host has
    /// failed to take one.
    int unansweredLines() const;
    /// Returns whether that many had gone out in time.
    bool awaitPictures(int count, std::chrono::milliseconds limit) const;

    /// Kept by the servers' process, in memory that it shares with this one.
    struct Tally {
        std::atomic<int> served = 0;
        std::atomic<int> unansweredLines = 0;
        /// Set once `failure` tells why the count stopped.
        std::atomic<bool> failed = false;
        char failure[256] = {};
    };

private:
    ScratchFolder folder_;
    Tally* tally_;
    pid_t process_ = -1;
    /// Its closing tells the process to end.
    int lifeline_ = -1;
    std::string gameUrl_;
};
