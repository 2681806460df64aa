#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes a file that only the user can read. Whenever the process dies, the file is either the old one
/// or the whole new one.
[[nodiscard]] bool replaceFile(const std::filesystem::path& path, std::string_view contents);

/// The "resources" folder beside the running program.
std::filesystem::path resourcesBesideProgram();

}  // namespace engine
