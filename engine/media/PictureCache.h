#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/media/Canvas.h"

namespace engine {

/// Every picture file and sheet frame by name; each file is decoded once.
class PictureCache {
public:
    /// Hears on the main thread whether the file could be read.
    using Report = std::function<void(bool loaded)>;

    PictureCache(const Canvas& canvas, std::filesystem::path resources);
    ~PictureCache();

    /// A frame of a registered sheet ("stage2_key.png"), or else a file ("images/intro.png"), loaded now if
    /// need be. A missing one is logged and draws nothing.
    Picture find(const std::string& name);

    /// Decodes a file on a worker thread.
    void preload(const std::string& path, Report report);
    /// Files that preload() has not reported yet.
    int pendingCount() const { return pending_; }
    /// The files decoded so far, by path.
    std::vector<std::string> decodedFiles() const;

    /// Makes the frames of a frame list known. The sheet's own picture loads when it is first needed.
    void addSheet(const std::string& frameListPath);

private:
    struct Frame {
        std::string sheet;
        PixelRect area;
        bool opaque;
    };
    struct Job {
        std::string path;
        Report report;
    };

    Picture file(const std::string& path);
    Picture keep(const std::string& path, const std::optional<Image>& image);
    std::optional<Job> nextJob();
    void work();

    const Canvas& canvas_;
    const std::filesystem::path resources_;
    std::unordered_map<std::string, Picture> files_;
    std::unordered_map<std::string, Frame> frames_;
    int pending_ = 0;

    std::mutex mutex_;
    std::deque<Job> jobs_;
    unsigned busyWorkers_ = 0;
    std::vector<std::jthread> workers_;
};

}  // namespace engine
