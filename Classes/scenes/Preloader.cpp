/*
 * Loads the game's files along three paths. Sounds load on a worker thread, outlines are read on
 * the spot, and pictures go to the picture cache, which reports each one through a callback. A
 * plain picture is a step as soon as it is reported, but a sheet only waits in a queue then and
 * becomes a step when loadPlist registers it. The attempt is done when the sound flag is set and
 * all steps are counted, so loadPlist has to be called until the queue has run through.
 */
#include "scenes/Preloader.h"

#include <fmt/core.h>

#include <system_error>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "framework/VQEnvironment.h"
#include "shapes/ShapeCache.h"

using namespace engine;

namespace {

constexpr const char* kShapeFiles[] = {"cop",     "player",  "stage1",  "stage2",          "stage3",
                                       "stage4",  "stage5",  "stage6",  "stage7",          "stage8",
                                       "stage9",  "stage10", "stage11", "stage12",         "stage13",
                                       "stage14", "stage15", "stage16", "stage17",         "stage18",
                                       "stage19", "stage21", "stage22", "stage23_fishing", "stage23_ship"};

constexpr const char* kSheets[] = {
    "game_cop", "main",    "player",  "stage1",  "stage2",  "stage3",          "stage4",
    "stage5",   "stage6",  "stage7",  "stage8",  "stage9",  "stage10",         "stage11",
    "stage13",  "stage14", "stage15", "stage19", "stage22", "stage23_fishing", "stage23_ship"};

constexpr const char* kImages[] = {"store/store_bg",          "game/stage6_bg",
                                   "game/stage7_bg",          "game/stage7_wall",
                                   "game/stage12_bg",         "game/stage12_left",
                                   "game/stage12_right",      "game/stage12_arrow",
                                   "game/stage13_bg",         "game/stage13_obstacle",
                                   "game/stage16_bg",         "game/stage16_left",
                                   "game/stage16_right",      "game/stage17_bg",
                                   "game/stage17_bus_door",   "game/stage17_bus_front",
                                   "game/stage17_bus",        "game/stage17_sign",
                                   "game/stage18_bg",         "game/stage19_bg",
                                   "game/stage20_bg",         "game/stage20_car1",
                                   "game/stage20_car2",       "game/stage21_bg",
                                   "game/stage21_shark",      "game/stage21_seaweed",
                                   "game/stage21_crab",       "game/stage24_bg",
                                   "game/stage24_ship_ship",  "game/stage24_fishing_fish",
                                   "game/stage23_fishing_bg", "fail/stage2_fail1",
                                   "fail/stage2_fail2",       "fail/stage3_fail3",
                                   "fail/stage4_fail2",       "fail/stage4_fail3",
                                   "fail/stage6_fail2",       "fail/stage7_fail2",
                                   "fail/stage7_fail3",       "fail/stage8_fail1",
                                   "fail/stage9_fail1",       "fail/stage10_fail1",
                                   "fail/stage10_fail2",      "fail/stage11_fail1",
                                   "fail/stage11_fail3",      "fail/stage12_fail1",
                                   "fail/stage13_fail1",      "fail/stage16_fail1",
                                   "fail/stage17_fail1",      "fail/stage18_fail1",
                                   "fail/stage18_fail2",      "fail/stage19_fail2",
                                   "fail/stage21_fail1",      "fail/stage21_fail2",
                                   "fail/stage21_fail3",      "fail/stage23_fishing_fail1"};

/// Large pictures that the bar does not count: the lobby does not wait for them, but a stage, the ending or
/// a fail that opens later finds them decoded.
constexpr const char* kUncountedImages[] = {
    "game/stage5_bg",       "game/stage11_bg", "game/stage14_bg",   "game/stage15_bg",
    "game/stage23_ship_bg", "game/end/end_bg", "fail/stage5_fail2", "fail/stage14_fail1",
    "vqoffer/vqoffer_bg",   "offer/offer_bg",  "popup_bg"};

}  // namespace

Preloader::Preloader(std::function<void(int)> onStep) {
    arrivals_->onStep = std::move(onStep);
}

Preloader::~Preloader() {
    // Reports still to come share ownership of the arrivals and go on counting, but find nobody to
    // tell. After this body the sound worker is joined, so destruction waits for soundPreload to
    // return.
    arrivals_->onStep = nullptr;
}

int Preloader::totalSteps() {
    // 21 sheets and 56 pictures make 77 steps. Outlines, sounds and the uncounted pictures are not
    // among them, so a name added to either of the two lists lengthens the bar by itself.
    return std::size(kSheets) + std::size(kImages);
}

bool Preloader::loadSound() {
    // The thread's constructor throws if the system cannot start one. The flag then stays unset,
    // and isDone() stays false however many pictures arrive.
    try {
        soundWorker_ = std::jthread([this] {
            VQEnvironment::soundPreload();
            soundReady_ = true;
        });
        return true;
    } catch (const std::system_error& error) {
        log::warn("cannot start loading the sounds: {}", error.what());
        return false;
    }
}

void Preloader::loadImages() {
    // Read in this very call, so the outlines are all in the cache before the first picture is
    // requested.
    for (const char* name : kShapeFiles) {
        ShapeCache::sharedShapeCache()->addShapesWithFile(
            fmt::format("box2d_plists/box2d_plist_{}.plist", name));
    }
    PictureCache& pictures = Director::instance().pictures();
    for (const char* name : kSheets) {
        const auto sheet = fmt::format("plists/plist_{}", name);
        // The result is ignored on purpose: a sheet that failed must still be queued, or the count
        // would never reach the total. Capturing the shared arrivals instead of this lets the
        // report outlive the preloader.
        pictures.preload(sheet + ".png", [arrivals = arrivals_, sheet](bool) {
            arrivals->sheets.push_back(sheet + ".plist");
        });
    }
    for (const char* name : kImages) {
        pictures.preload(fmt::format("images/{}.png", name), [arrivals = arrivals_](bool) {
            ++arrivals->images;
            arrivals->countStep();
        });
    }
    for (const char* name : kUncountedImages) {
        pictures.preload(fmt::format("images/{}.png", name), [](bool) {});
    }
}

void Preloader::loadPlist() {
    // Nothing has been decoded since the last call, or everything is registered already.
    if (arrivals_->sheets.empty()) return;
    Director::instance().pictures().addSheet(arrivals_->sheets.front());
    arrivals_->sheets.pop_front();
    ++arrivals_->registeredSheets;
    // Only after the increment, so that the listener hears a number that includes this sheet.
    arrivals_->countStep();
}
