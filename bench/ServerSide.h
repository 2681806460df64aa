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
    explicit PictureShelf(std::string origin) : origin_(std::move(origin)) {}

    /// Returns the new URL.
    std::string put(std::shared_ptr<const PictureFile> file);
    /// By the number in its URL, or null.
    const PictureFile* find(std::size_t number) const;

private:
    std::string origin_;
    std::vector<std::shared_ptr<const PictureFile>> files_;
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
    int picturesServed() const { return *served_; }
    /// Returns whether that many had gone out in time.
    bool awaitPictures(int count, std::chrono::milliseconds limit) const;

private:
    ScratchFolder folder_;
    std::atomic<int>* served_;
    pid_t process_ = -1;
    /// Its closing tells the process to end.
    int lifeline_ = -1;
    std::string gameUrl_;
};
