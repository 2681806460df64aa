/*
 * Sends log lines to one sink shared by the whole process.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {
std::mutex sinkMutex;
Sink currentSink;
}  // namespace

void setSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

void write(Level level, const std::string& line) {
    const std::lock_guard lock(sinkMutex);
    // The sink runs under the lock, so its calls never overlap and it must not log anything
    // itself.
    if (currentSink) return currentSink(level, line);
    if (level == Level::Warning) std::fprintf(stderr, "warning: %s\n", line.c_str());
}

}  // namespace engine::log
