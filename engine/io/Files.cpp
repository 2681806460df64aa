/*
 * Reads and replaces whole files through stdio handles that close themselves, and finds the
 * resources folder through Linux's /proc.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace engine {
namespace {
struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;
}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) return {};
    std::string contents;
    char block[16384];
    while (const auto count = std::fread(block, 1, sizeof block, file.get())) contents.append(block, count);
    // fread returns 0 both at the end and on an error, so a failed read is told apart here and
    // yields nothing rather than a part.
    if (std::ferror(file.get())) return {};
    return contents;
}

bool replaceFile(const std::filesystem::path& path, std::string_view contents) {
    // The draft lies in the target's own folder, because rename replaces a file in one step only
    // within one file system.
    std::string draft = path.parent_path() / ".draft-XXXXXX";
    const File file(fdopen(mkostemp(draft.data(), O_CLOEXEC), "wb"));
    if (!file) return false;
    const bool written =
        contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1;
    // The order matters: the bytes must have reached the disk before the name points at them.
    const bool replaced = written && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                          std::rename(draft.c_str(), path.c_str()) == 0;
    if (!replaced) std::remove(draft.c_str());
    return replaced;
}

std::filesystem::path resourcesBesideProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
}

}  // namespace engine
