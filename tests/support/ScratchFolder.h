/*
 * Gives a test a folder of its own under the system's temporary directory.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// An empty temporary folder that is removed with the object.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp() writes the chosen name over the X's in place, so path_ names the real folder
        // afterwards.
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    std::filesystem::path operator/(const std::string& name) const {
        return std::filesystem::path(path_) / name;
    }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "morvane-XXXXXX";
};
