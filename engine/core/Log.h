#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

/// The engine's log. Safe on any thread.
namespace engine::log {

enum class Level { Info, Warning };
using Sink = std::function<void(Level, const std::string&)>;

/// Without a sink, warnings go to the standard error stream and the rest is dropped.
void setSink(Sink sink);
void write(Level level, const std::string& line);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
