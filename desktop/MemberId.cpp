/*
 * Reads the member id from the data directory, first writing a random one if nothing is there, and
 * checks its form before returning it.
 */
#include "desktop/MemberId.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/io/Files.h"

namespace desktop {
namespace {
constexpr std::size_t kDigits = 32;
}  // namespace

std::string loadMemberId(const std::filesystem::path& dataDir) {
    const auto file = dataDir / "member-id";
    // A dangling link counts as present, so it is reported below instead of being written over.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file))) {
        // Four rounds of eight hex digits make exactly 32.
        std::string fresh;
        while (fresh.size() < kDigits) fresh += fmt::format("{:08x}", arc4random());
        std::filesystem::create_directories(dataDir);
        if (!engine::replaceFile(file, fresh + "\n"))
            throw std::runtime_error("cannot write " + file.string());
    }
    // A failed read becomes an empty id, which the length check refuses.
    std::string id = engine::readFile(file).value_or("");
    if (id.ends_with('\n')) id.pop_back();
    if (id.size() != kDigits || id.find_first_not_of("0123456789abcdef") != id.npos) {
        throw std::runtime_error("cannot read the member id in " + file.string() +
                                 "; restore the file, or move it away to start a new account");
    }
    return id;
}

}  // namespace desktop
