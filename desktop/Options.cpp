/*
 * Turns the command line into the game's options and sets up the network to match. parseOptions
 * lays the arguments over the defaults it is given. connectToServer then takes the result, sets
 * the request alphabet and the base URL, and creates a local server only if no other was named;
 * the caller owns that server.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "network/NetManager.h"

namespace desktop {
namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

engine::Size parseFrame(const std::string& text) {
    int width = 0;
    int height = 0;
    char rest = 0;
    // The final %c catches leftovers: "480x800" fills two fields and passes, while "480x800px"
    // fills three and "480" only one, so both are refused. Reading at most five characters a side
    // keeps the numbers within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 ||
        std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
        throw CLI::ValidationError("--frame", "expected WxH with sides from 120 to 8192, such as 480x800");
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

std::filesystem::path defaultDataDir() {
    const auto variable = [](const char* name) { return std::filesystem::path(std::getenv(name) ?: ""); };
    const auto dataHome = variable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is treated like an unset one. With HOME=/home/me the result is then
    // /home/me/.local/share/morvane.
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "morvane";
}

// The options are bound to this function's own copy, so one that is not given keeps its default.
std::optional<Options> parseOptions(int argc, const char* const* argv, Options options,
                                    const std::function<void(CLI::App&)>& addOptions) {
    CLI::App app("Morvane, a prison escape in 24 stages. The mouse is your finger and Esc the back key.");
    app.set_version_flag("--version", "Morvane " MORVANE_VERSION);
    app.add_option_function<std::string>(
           "--frame", [&](const auto& text) { options.frame = parseFrame(text); },
           "The window's size; 480x800 unless given")
        ->type_name("WxH");
    app.add_option("--data-dir", options.dataDir,
                   "Where the settings, the member id and the local server's data are kept")
        ->type_name("DIR");
    auto* server = app.add_option("--server", options.server, "A game server to use instead of the local one")
                       ->type_name("URL");
    app.add_option("--alphabet", options.alphabet, "The 64 symbols that requests are encoded with")
        ->envname("MORVANE_ALPHABET");
    // Only the local server reads the catalog, so naming both is an error.
    app.add_option("--catalog", options.catalog, "The local server's notice, apps, ads and offers, as JSON")
        ->type_name("FILE")
        ->excludes(server);
    // Kept as text, but it must read as an unsigned number, so "beta" is refused while parsing.
    app.add_option("--app-version", options.appVersion,
                   "The version number that the server's update checks see")
        ->check(CLI::TypeValidator<unsigned>(""))
        ->type_name("N");
    app.add_option("--package-name", options.packageName, "The package name that the server sees");
    app.add_option("--notice-url", options.noticeUrl, "The page behind the lobby's notice button")
        ->type_name("URL");
    if (addOptions) addOptions(app);

    // CLI11 reports --help and --version as exceptions of type Success, and app.exit prints the
    // answer. Real errors are not caught here and reach the caller.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        app.exit(answered);
        return {};
    }
    return options;
}

std::unique_ptr<server::GameServer> connectToServer(const Options& options) {
    // The local server below gets the same alphabet; with different ones the two sides could not
    // read each other's messages.
    VQBase64::setAlphabet(options.alphabet);
    std::unique_ptr<server::GameServer> local;
    if (options.server.empty()) {
        // The directory has to exist before the server opens its database in it.
        std::filesystem::create_directories(options.dataDir);
        local = std::make_unique<server::GameServer>(
            server::Options{options.dataDir / "server.db", options.catalog, options.alphabet});
    }
    NetManager::setBaseUrl(local ? local->url() : options.server);
    return local;
}

}  // namespace desktop
