/*
 * Runs the game tour from the command line: options fill the settings, a seeded driver plays the
 * plan, and a callback saves a picture of each sight. Errors travel as exceptions to main, which
 * prints them and returns 1.
 */
#include <CLI/CLI.hpp>

#include "Main/VQCCLayer.h"
#include "tests/support/Tour.h"

namespace {

struct Settings {
    std::filesystem::path out;
    Tour::Plan plan;
    unsigned seed = 1;
    bool outlines = false;
};

void addOptions(CLI::App& app, Settings& settings) {
    app.description(
        "Plays all of Morvane by touch alone and saves a picture of every screen. It starts from a "
        "first launch unless --data-dir says otherwise.");
    app.add_option("--out", settings.out, "The folder for the pictures")->required()->type_name("DIR");
    app.add_option("--speed", settings.plan.speed, "The speed setting")->check(CLI::Range(1, 3));
    app.add_option("--branch", settings.plan.branch, "The way off the island")
        ->check(CLI::IsMember({"ship", "fishing"}));
    app.add_option("--seed", settings.seed, "Seeds the game's random draws");
    app.add_flag("--outlines", settings.outlines, "Draws the collision outlines over the stages");
}

void takeTour(const desktop::Options& options, const Settings& settings) {
    Driver game(options, settings.seed);
    int pictures = 0;
    const auto photograph = [&](const std::string& sight) {
        // Asked again for each picture, as the current screen may have changed; one that is no
        // VQCCLayer is left alone.
        if (auto* stage = game.screen<VQCCLayer>(); stage && settings.outlines) stage->showOutlines();
        // The count rises before use, so the first file starts with 001, and the padding keeps
        // names sorted up to 999.
        game.screenshot(settings.out / fmt::format("{:03}-{}.png", ++pictures, sight));
    };
    try {
        Tour(game, settings.plan, photograph).takeAll();
    } catch (const std::exception&) {
        // Keeps a picture of where the tour stopped, then passes the same exception on.
        photograph("stuck");
        throw;
    }
    // A finished tour still fails if the game gave warnings, and the first one becomes the error
    // text.
    if (const auto warnings = game.takeWarnings(); !warnings.empty())
        throw std::runtime_error(warnings.front());
    fmt::print("The ranking showed the run's time. {} pictures are in {}.\n", pictures,
               settings.out.string());
}

}  // namespace

int main(int argc, char** argv) try {
    Settings settings;
    const auto options =
        desktop::parseOptions(argc, argv, {}, [&](CLI::App& app) { addOptions(app, settings); });
    // Without options nothing is played and the program ends with 0.
    if (options) takeTour(*options, settings);
} catch (const std::exception& error) {
    fmt::print(stderr, "morvane-tour: {}\n", error.what());
    return 1;
}
