#include "engine/media/PictureCache.h"

#include <malloc.h>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"

namespace engine {
namespace {
constexpr unsigned kMaxWorkers = 4;
constexpr int kLargestHeapBlock = 256 * 1024;
}  // namespace

PictureCache::PictureCache(const Canvas& canvas, std::filesystem::path resources)
    : canvas_(canvas), resources_(std::move(resources)) {
    // Decoded files are large, short-lived, and made on other threads. Left to itself, the allocator raises
    // its threshold for mapping a block of its own after the first such block is freed; from then on it
    // keeps what they leave in each thread's heap, and a run holds far more memory than its pictures need.
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
}

PictureCache::~PictureCache() {
    // Each worker finishes the file in its hands, finds no other, and is joined.
    const std::lock_guard lock(mutex_);
    jobs_.clear();
}

Picture PictureCache::find(const std::string& name) {
    const auto found = frames_.find(name);
    if (found == frames_.end()) return file(name);
    const Frame& frame = found->second;
    return {name, file(frame.sheet).texture, frame.area, frame.opaque};
}

std::vector<std::string> PictureCache::decodedFiles() const {
    std::vector<std::string> paths;
    for (const auto& [path, picture] : files_) paths.push_back(path);
    return paths;
}

void PictureCache::addSheet(const std::string& frameListPath) {
    const auto list = Plist::parse(readFile(resources_ / frameListPath).value_or(""));
    if (!list) return log::warn("missing frame list {}", frameListPath);
    const std::string sheet = std::filesystem::path(frameListPath).replace_filename((*list)["texture"].text);
    for (const Plist& frame : (*list)["frames"].items) {
        const PixelRect area{frame["x"].integer(), frame["y"].integer(), frame["width"].integer(),
                             frame["height"].integer()};
        frames_.insert_or_assign(frame.key, Frame{sheet, area, frame["opaque"].integer() != 0});
    }
}

Picture PictureCache::file(const std::string& path) {
    const auto found = files_.find(path);
    return found != files_.end() ? found->second : keep(path, Image::load(resources_ / path));
}

Picture PictureCache::keep(const std::string& path, const std::optional<Image>& image) {
    if (const auto found = files_.find(path); found != files_.end()) return found->second;
    if (!image) {
        log::warn("missing picture {}", path);
        return {};
    }
    Picture picture = canvas_.upload(*image, path);
    // Without a texture, as when the renderer's memory has run out, it is made again when next asked for.
    if (picture.texture) files_.emplace(path, picture);
    return picture;
}

void PictureCache::preload(const std::string& path, Report report) {
    ++pending_;
    const std::lock_guard lock(mutex_);
    jobs_.push_back({path, std::move(report)});
    if (busyWorkers_ == kMaxWorkers) return;
    ++busyWorkers_;
    workers_.emplace_back([this] { work(); });
}

std::optional<PictureCache::Job> PictureCache::nextJob() {
    const std::lock_guard lock(mutex_);
    if (jobs_.empty()) {
        --busyWorkers_;
        return {};
    }
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

void PictureCache::work() {
    while (auto job = nextJob()) {
        auto image = std::make_shared<std::optional<Image>>(Image::load(resources_ / job->path));
        MainQueue::instance().post([this, done = std::move(*job), image = std::move(image)] {
            --pending_;
            done.report(keep(done.path, *image).texture != nullptr);
        });
    }
}

}  // namespace engine
