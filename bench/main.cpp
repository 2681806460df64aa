// Measures the game against the frame floor, the cost of decoding its files and the sample catalog, and
// prints one "name value" line a figure. Each figure is taken in a process of its own, against servers in
// another.

#include <SDL_mixer.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <thread>

#include "Main/VQCCLayer.h"
#include "bench/Catalogs.h"
#include "bench/Floor.h"
#include "bench/ListWalk.h"
#include "bench/Samples.h"
#include "bench/ServerSide.h"
#include "engine/io/Files.h"
#include "framework/PictureDownload.h"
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
/// A measurement that takes longer has gone wrong. The slowest, flicking through long lists before they were
/// built row by row, took seven minutes.
constexpr Seconds kMeasurementLimit = 900s;

constexpr double kKibPerMib = 1024;
constexpr int kLargestSide = 4096;
constexpr int kLongList = 10'000;
/// The icons in sight in the lobby's grid: three rows of four.
constexpr int kIconsInSight = 12;
constexpr Seconds kFetchLimit = 60s;
constexpr Seconds kQuitLimit = 60s;
constexpr int kUnansweredOffers = 2'000;
/// How long the game goes on after the last flick before its lines are counted.
constexpr Seconds kAfterFlicking = 2s;

void print(const std::string& name, double value) {
    fmt::print("{} {:.2f}\n", name, value);
    std::fflush(stdout);
}

void print(const std::string& name, const std::string& value) {
    fmt::print("{} {}\n", name, value);
    std::fflush(stdout);
}

/// Runs a measurement in a process of its own, so that it starts from a clean heap, and returns whether it
/// went through. One that takes longer than the limit is ended.
bool apart(const std::string& what, const std::function<void()>& measure) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
        int status = 0;
        try {
            measure();
        } catch (const std::exception& error) {
            fmt::print(stderr, "morvane-bench: {}: {}\n", what, error.what());
            status = 1;
        }
        std::fflush(nullptr);
        _exit(status);
    }
    const auto end = Clock::now() + kMeasurementLimit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() > end) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            fmt::print(stderr, "morvane-bench: {} took longer than {:.0f} s and was ended\n", what,
                       kMeasurementLimit.count());
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The same for a measurement that gives a number back.
std::optional<double> figureApart(const std::string& what, const std::function<double()>& measure) {
    int line[2];
    if (pipe(line)) throw std::runtime_error("cannot make a pipe");
    const bool through = apart(what, [&] {
        const double value = measure();
        if (write(line[1], &value, sizeof value) != sizeof value) throw std::runtime_error("cannot report");
    });
    double value = 0;
    const bool reported = through && read(line[0], &value, sizeof value) == sizeof value;
    close(line[0]);
    close(line[1]);
    return reported ? std::optional(value) : std::nullopt;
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

// Against catalogs of other making. Their servers run in a process of their own.

ServerSide::CatalogMaker sample() {
    return [](PictureShelf& shelf) {
        Json::Value catalog = sampleCatalog();
        shelvePictures(catalog, shelf, samplePictures());
        return catalog;
    };
}

/// The sample with every picture a large one, in each of the forms in turn, and with that many apps.
ServerSide::CatalogMaker heavy(std::vector<Heavy> forms, int apps = 0) {
    return [=](PictureShelf& shelf) {
        Json::Value catalog = sampleCatalog();
        if (apps > 0) lengthen(catalog, apps, static_cast<int>(catalog["offers"].size()));
        std::vector<std::shared_ptr<const PictureFile>> pictures;
        for (const Heavy form : forms)
            pictures.push_back(std::make_shared<const PictureFile>(blackSquare(form, kLargestSide)));
        shelvePictures(catalog, shelf, [&, turn = 0u](const std::string&) mutable {
            return pictures[turn++ % pictures.size()];
        });
        return catalog;
    };
}

ServerSide::CatalogMaker longLists() {
    return [](PictureShelf& shelf) {
        Json::Value catalog = sampleCatalog();
        lengthen(catalog, kLongList, kLongList);
        shelvePictures(catalog, shelf, samplePictures());
        return catalog;
    };
}

/// The peak resident memory of a whole tour, in MiB, as measureMemory takes it.
double tourPeakMib(const ServerSide::CatalogMaker& catalog) {
    const ServerSide servers(catalog, ServerSide::Game::Served);
    Driver game({.server = servers.gameUrl()}, 1, Driver::Sound::Played);
    game.drawEvery = 1;
    Tour(game, {.speed = 1, .branch = "ship"}).takeAll();
    return static_cast<double>(residentKib("VmHWM")) / kKibPerMib;
}

/// Each heavy form in a process of its own; the figure is the largest growth.
bool measureCatalogMemory() {
    const auto samplePeak = figureApart("the tour of the sample", [] { return tourPeakMib(sample()); });
    if (!samplePeak) return false;
    print("sample_tour_peak_mib", *samplePeak);
    bool allMeasured = true;
    double largest = 0;
    for (const Heavy form : kHeavyForms) {
        const auto peak =
            figureApart("the tour of " + nameOf(form), [form] { return tourPeakMib(heavy({form})); });
        allMeasured &= peak.has_value();
        if (!peak) continue;
        print("heavy_tour_peak_mib." + nameOf(form), *peak);
        print("heavy_pictures_growth_mib." + nameOf(form), *peak - *samplePeak);
        largest = std::max(largest, *peak - *samplePeak);
    }
    if (allMeasured) print("heavy_pictures_growth_mib", largest);
    const auto longPeak = figureApart("the tour of long lists", [] { return tourPeakMib(longLists()); });
    if (!longPeak) return false;
    print("long_catalog_tour_peak_mib", *longPeak);
    print("long_catalog_growth_mib", *longPeak - *samplePeak);
    return allMeasured;
}

/// The sample with that many offers, whose icons are on a host that never answers.
ServerSide::CatalogMaker unansweredIcons() {
    return [](PictureShelf& shelf) {
        Json::Value catalog = sampleCatalog();
        lengthen(catalog, static_cast<int>(catalog["apps"].size()), kUnansweredOffers);
        shelvePictures(catalog, shelf, samplePictures());
        for (Json::Value& offer : catalog["offers"]) offer["IconUrl"] = shelf.putUnanswered();
        return catalog;
    };
}

/// Flicks through the offers to the last, and counts the lines to the host of their icons that the game still
/// holds open a while later, as the host sees them.
void measureAbandonedTransfers() {
    const ServerSide servers(unansweredIcons(), ServerSide::Game::Served);
    Driver game({.server = servers.gameUrl()});
    game.drawEvery = 1;
    game.awaitsReplies = false;
    walkTheLists(game);
    for (const auto end = Clock::now() + kAfterFlicking; Clock::now() < end;) game.step();
    print("abandoned_transfers.icons_in_sight", static_cast<double>(game.all<PictureDownload>().size()));
    print("abandoned_transfers", servers.unansweredLines());
}

/// Prints the longest frames of the walk, and returns the longest of all.
double listWalkMs(const std::string& name, const ServerSide::CatalogMaker& catalog) {
    const ServerSide servers(catalog, ServerSide::Game::Served);
    Driver game({.server = servers.gameUrl()});
    game.drawEvery = 1;
    const ListFrames frames = walkTheLists(game);
    print(name + ".apps_arrival", frames.appsArrival);
    print(name + ".lobby", frames.lobby);
    print(name + ".offerwall", frames.offerwall);
    return frames.longest();
}

bool measureListFrames() {
    const auto sampleMs =
        figureApart("the lists of the sample", [] { return listWalkMs("sample_list_frame_ms", sample()); });
    if (!sampleMs) return false;
    print("sample_list_frame_ms", *sampleMs);
    const auto longMs =
        figureApart("the long lists", [] { return listWalkMs("long_catalog_list_frame_ms", longLists()); });
    if (!longMs) return false;
    print("long_catalog_list_frame_ms", *longMs);
    print("long_catalog_frame_ratio", *longMs / *sampleMs);
    return true;
}

/// Starts the real game, which lies beside this program, with no window and no sound device. Its output
/// goes to the error stream, away from the figures, and it ends with this process.
pid_t launchGame(const std::vector<std::string>& arguments) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "morvane";
    if (!exists(program))
        throw std::runtime_error("the game is not built beside the bench: " + program.string());
    std::vector<const char*> argv{program.c_str()};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t game = fork();
    if (game < 0) throw std::runtime_error("cannot start the game");
    if (game == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(program.c_str(), const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    return game;
}

/// Waits for the process to end, and returns whether it did in time.
bool reap(pid_t process, Seconds limit, int& status) {
    const auto end = Clock::now() + limit;
    while (waitpid(process, &status, WNOHANG) == 0) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(100us);
    }
    return true;
}

/// Launches the real game, and once `pictures` of its pictures have been sent, asks it to quit as the
/// desktop does. Returns the time from the signal to the end of its process.
double quitMs(const ServerSide::CatalogMaker& catalog, int pictures) {
    const ServerSide servers(catalog, ServerSide::Game::NotServed);
    const ScratchFolder data;
    const pid_t game = launchGame({"--catalog", servers.catalogFile(), "--data-dir", data / "data"});
    int status = 0;
    const auto endGame = [&](const std::string& complaint) {
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
        throw std::runtime_error(complaint);
    };
    if (!servers.awaitPictures(pictures,
                               std::chrono::duration_cast<std::chrono::milliseconds>(kFetchLimit))) {
        endGame(fmt::format("the game fetched {} of {} pictures in {:.0f} s", servers.picturesServed(),
                            pictures, kFetchLimit.count()));
    }
    const auto start = Clock::now();
    kill(game, SIGTERM);
    if (!reap(game, kQuitLimit, status))
        endGame(fmt::format("the game had not quit {:.0f} s after SIGTERM", kQuitLimit.count()));
    const double quitMs = sinceMs(start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("the game did not quit cleanly: status {:#x}", status));
    return quitMs;
}

/// Once the icons in sight in the lobby's grid have been sent: a dozen of heavy ones, of every form.
bool measureQuit() {
    const int sampleIcons = std::min<int>(kIconsInSight, sampleCatalog()["apps"].size());
    const auto idleMs = figureApart("quitting the sample", [=] { return quitMs(sample(), sampleIcons); });
    const auto decodingMs = figureApart("quitting while decoding", [] {
        return quitMs(heavy({std::begin(kHeavyForms), std::end(kHeavyForms)}, kIconsInSight), kIconsInSight);
    });
    if (!idleMs || !decodingMs) return false;
    print("quit_ms", *idleMs);
    print("quit_while_decoding_ms", *decodingMs);
    return true;
}

}  // namespace

int main() try {
    const double floor = measureFrameFloor();
    print("frame_floor_ms", floor);
    bool allMeasured = true;
    allMeasured &= apart("the frames", [&] { measureFrames(floor); });
    allMeasured &= apart("the logic", [&] { measureLogic(floor); });
    allMeasured &= apart("the launch", measureStartup);
    allMeasured &= apart("the memory", measureMemory);
    allMeasured &= apart("the growth", measureGrowth);
    allMeasured &= measureCatalogMemory();
    allMeasured &= measureListFrames();
    allMeasured &= measureQuit();
    allMeasured &= apart("the abandoned transfers", measureAbandonedTransfers);
    return allMeasured ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "morvane-bench: {}\n", error.what());
    return 1;
}
