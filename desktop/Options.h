#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "server/GameServer.h"

namespace CLI {
class App;
}

namespace desktop {

/// The game's settings, as the command line gives them.
struct Options {
    engine::Size frame{480, 800};
    std::filesystem::path dataDir;
    /// Empty for the game's own local server.
    std::string server;
    std::string alphabet{VQBase64::kDefaultAlphabet};
    std::filesystem::path catalog;
    std::string appVersion = "1";
    std::string packageName = "org.morvane.game";
    std::string noticeUrl;
};

/// Under XDG_DATA_HOME.
std::filesystem::path defaultDataDir();

/// Reads the command line over `defaults`; `addOptions` lets a program declare further ones. Gives nothing
/// after answering --help or --version, and throws, worded for the user, on a bad option.
std::optional<Options> parseOptions(int argc, const char* const* argv, Options defaults,
                                    const std::function<void(CLI::App&)>& addOptions = {});

/// Points the game at its server. Without one in the options, that is a local one, which is returned.
std::unique_ptr<server::GameServer> connectToServer(const Options& options);

}  // namespace desktop
