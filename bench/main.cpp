// Measures the game against the frame floor and the cost of decoding its files, and prints one "name value"
// line a figure. Each figure that depends on the process's memory is taken in a process of its own.

#include <SDL_mixer.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Main/VQCCLayer.h"
#include "bench/Floor.h"
#include "bench/Samples.h"
#include "engine/io/Files.h"
#include "framework/Sounds.h"
#include "scenes/MainScene.h"
#include "tests/support/Playbook.h"
#include "tests/support/Resident.h"
#include "tests/support/Tour.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kLeastFramesOfAScreen = 30;
constexpr int kWarmUpRounds = 2;
constexpr int kRestarts = 500;
constexpr Seconds kRestartPlay = 0.5s;

void print(const std::string& name, double value) {
    fmt::print("{} {:.2f}\n", name, value);
    std::fflush(stdout);
}

void print(const std::string& name, const std::string& value) {
    fmt::print("{} {}\n", name, value);
    std::fflush(stdout);
}

/// Runs a measurement in a process of its own, so that it starts from a clean heap, and returns whether it
/// went through.
bool apart(const std::function<void()>& measure) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
        int status = 0;
        try {
            measure();
        } catch (const std::exception& error) {
            fmt::print(stderr, "morvane-bench: {}\n", error.what());
            status = 1;
        }
        std::fflush(nullptr);
        _exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double sinceMs(Clock::time_point start) {
    return Milliseconds(Clock::now() - start).count();
}

struct FrameFigures {
    /// Of stages while they are in play, on the way through the run.
    FrameLog play;
    /// Of every screen, the stages included.
    FrameLog screens;
    /// The frames in which one stage gave way to the next.
    std::vector<double> stageChanges;
    std::vector<double> all;
};

/// Tours the game on both branches, drawing every frame or none, and logs what each frame cost.
FrameFigures tourFrames(bool drawing) {
    FrameFigures figures;
    for (const std::string branch : {"ship", "fishing"}) {
        Driver game;
        game.drawEvery = drawing ? 1 : 0;
        bool escaping = false;
        std::string lastStage;
        game.afterFrame = [&] {
            const double cost = Milliseconds(game.frameCost).count();
            const VQCCLayer* stage = game.screen<VQCCLayer>();
            const std::string screen = Tour::screenName(game);
            figures.all.push_back(cost);
            figures.screens.byScreen[screen].push_back(cost);
            if (escaping && stage && stage->outcome() == VQCCLayer::Outcome::Open && !stage->isDone() &&
                !game.director().isFading()) {
                figures.play.byScreen[screen].push_back(cost);
            }
            if (escaping && stage && !lastStage.empty() && screen != lastStage)
                figures.stageChanges.push_back(cost);
            lastStage = stage ? screen : "";
        };
        Tour tour(game, {.speed = 1, .branch = branch});
        tour.arrive();
        tour.enrol();
        escaping = true;
        tour.escape();
        escaping = false;
        // The store and the fail pictures are the same on both branches.
        if (branch == "ship") {
            tour.shop();
            tour.fail();
        }
        game.afterFrame = nullptr;
    }
    return figures;
}

void measureFrames(double floor) {
    const FrameFigures figures = tourFrames(true);
    const auto [stage, stageMs] = figures.play.costliest(kLeastFramesOfAScreen);
    const auto [screen, screenMs] = figures.screens.costliest(kLeastFramesOfAScreen);
    const double changeMs = percentile(figures.stageChanges, 1);
    print("costliest_stage", stage);
    print("play_frame_ms", stageMs);
    print("play_frame_ratio", stageMs / floor);
    print("costliest_screen", screen);
    print("screen_frame_ms", screenMs);
    print("screen_frame_ratio", screenMs / floor);
    for (const auto& [name, costs] : figures.screens.byScreen) {
        if (costs.size() >= kLeastFramesOfAScreen) print("frame_ms." + name, median(costs));
    }
    print("stage_changes", static_cast<double>(figures.stageChanges.size()));
    print("stage_change_ms", changeMs);
    print("stage_change_ratio", changeMs / floor);
}

void measureLogic(double floor) {
    const FrameFigures figures = tourFrames(false);
    const double logicMs = percentile(figures.all, 0.99);
    print("logic_frames", static_cast<double>(figures.all.size()));
    print("logic_p99_ms", logicMs);
    print("logic_ratio", logicMs / floor);
}

/// Launches the game with its sounds and runs frames until the lobby is in front. Returns the time taken
/// and the pictures it decoded on the way.
std::pair<double, std::vector<std::string>> launchToLobby() {
    const auto start = Clock::now();
    Driver game({}, 1, Driver::Sound::Played);
    game.drawEvery = 1;
    if (!game.waitUntil([&] { return game.screen<MainScene>() != nullptr; }, 60s))
        throw std::runtime_error("the game never reached the lobby");
    return {sinceMs(start), game.director().pictures().decodedFiles()};
}

/// Decodes the pictures and every sound one after another, on this thread.
double decodeOnOneThread(const std::vector<std::string>& pictures) {
    const auto resources = engine::resourcesBesideProgram();
    const auto speakers = engine::openSpeakers(resources);
    const auto start = Clock::now();
    for (const std::string& picture : pictures) {
        if (!engine::Image::load(resources / picture)) throw std::runtime_error("cannot decode " + picture);
    }
    speakers->preloadMusic(sound::kMusic);
    for (const char* effect : sound::kAllEffects) speakers->preloadEffect(effect);
    return sinceMs(start);
}

void measureStartup() {
    // The first launch fills the file cache, as a player's device has it after the install.
    launchToLobby();
    const auto [launchMs, pictures] = launchToLobby();
    const double decodeMs = decodeOnOneThread(pictures);
    print("startup_ms", launchMs);
    print("decode_floor_ms", decodeMs);
    print("startup_ratio", launchMs / decodeMs);
}

/// What the pictures and effects take once decoded. The music is streamed, so it is never decoded whole.
double decodedKib(const std::vector<std::string>& pictures) {
    const auto resources = engine::resourcesBesideProgram();
    double bytes = 0;
    for (const std::string& picture : pictures) {
        const auto image = engine::Image::load(resources / picture);
        if (!image) throw std::runtime_error("cannot decode " + picture);
        bytes += 4.0 * image->width() * image->height();
    }
    for (const char* effect : sound::kAllEffects) {
        Mix_Chunk* chunk = Mix_LoadWAV((resources / effect).c_str());
        if (!chunk) throw std::runtime_error(std::string("cannot decode ") + effect);
        bytes += chunk->alen;
        Mix_FreeChunk(chunk);
    }
    return bytes / 1024;
}

void measureMemory() {
    Driver game({}, 1, Driver::Sound::Played);
    game.drawEvery = 1;
    Tour(game, {.speed = 1, .branch = "ship"}).takeAll();
    const double peakKib = static_cast<double>(residentKib("VmHWM"));
    const double filesKib = decodedKib(game.director().pictures().decodedFiles());
    print("peak_resident_kib", peakKib);
    print("decoded_kib", filesKib);
    print("memory_ratio", peakKib / filesKib);
}

void measureGrowth() {
    Driver game;
    game.drawEvery = 1;
    const auto& playbooks = Playbook::all();
    const auto restart = [&](int round) {
        playbooks[static_cast<std::size_t>(round) % playbooks.size()].open(game, 1);
        game.wait(kRestartPlay);
    };
    for (int round = 0; round < kWarmUpRounds * static_cast<int>(playbooks.size()); ++round) restart(round);
    const long before = residentKib("VmRSS");
    for (int round = 0; round < kRestarts; ++round) restart(round);
    const long after = residentKib("VmRSS");
    print("restarts", kRestarts);
    print("growth_kib", static_cast<double>(after - before));
}

}  // namespace

int main() try {
    const double floor = measureFrameFloor();
    print("frame_floor_ms", floor);
    bool allMeasured = true;
    allMeasured &= apart([&] { measureFrames(floor); });
    allMeasured &= apart([&] { measureLogic(floor); });
    allMeasured &= apart(measureStartup);
    allMeasured &= apart(measureMemory);
    allMeasured &= apart(measureGrowth);
    return allMeasured ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "morvane-bench: {}\n", error.what());
    return 1;
}
