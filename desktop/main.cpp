/*
 * Runs the desktop game: parses the options, checks for the resources, sets up host, server, app
 * and director, and enters the main loop. A standard exception from any of these steps ends as one
 * line on stderr and exit code 1.
 */
#include <cstdio>
#include <stdexcept>

#include "desktop/DesktopHost.h"
#include "engine/host/MainLoop.h"
#include "engine/host/Window.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "framework/GameApp.h"

using namespace engine;

namespace {

void play(const desktop::Options& options) {
    const auto resources = resourcesBesideProgram();
    // Checked before the host is built, since that may already write a member id.
    if (!exists(resources / kSystemFont))
        throw std::runtime_error("the resources are missing from " + resources.string());

    desktop::DesktopHost host(options);
    // Declared before the app and the director so that it is destroyed after them. It is null when
    // another server is used.
    const auto localServer = desktop::connectToServer(options);
    GameApp app(host);
    Director director({
        .resources = resources,
        .dataFolder = options.dataDir,
        .clock = std::make_unique<SystemClock>(),
        .random = std::make_unique<SystemRandom>(),
        .audio = openSpeakers(resources),
        .openView = [&](const std::string& title) { return std::make_unique<Window>(title, options.frame); },
    });
    runMainLoop(director, app);
}

}  // namespace

int main(int argc, char** argv) try {
    // After --help or --version there are no options, so nothing is played and the exit code is 0.
    if (const auto options = desktop::parseOptions(argc, argv, {.dataDir = desktop::defaultDataDir()}))
        play(*options);
} catch (const std::exception& error) {
    std::fprintf(stderr, "morvane: %s\n", error.what());
    return 1;
}
