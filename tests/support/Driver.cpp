/*
 * Launches the application on simulated parts and drives it frame by frame. launch() builds the
 * host, server, app and director; restart() tears the old ones down through quit() and then
 * launches again. Waiting, tapping, dragging and typing all run on step(), which lets replies and
 * pictures arrive, moves the clock on and runs one director frame. Lookups walk the shown nodes in
 * drawing order, so the last match is the topmost.
 */
#include "tests/support/Driver.h"

#include <thread>

#include "engine/io/HttpClient.h"
#include "network/CoinProcedures.h"
#include "network/Holders.h"
#include "network/MemberProcedures.h"
#include "shapes/ShapeCache.h"
#include "tests/support/ScriptedPeer.h"

using namespace engine;
namespace fs = std::filesystem;

Driver::Driver(desktop::Options options, unsigned seed, Sound sound) : sound_(sound) {
    log::setSink([this](log::Level level, const std::string& line) {
        // Lines may be logged on another thread while takeWarnings() empties the list, so both
        // take the lock.
        const std::lock_guard lock(warningsMutex_);
        if (level == log::Level::Warning) warnings_.push_back(line);
    });
    restart(std::move(options), seed);
}

Driver::~Driver() {
    // Quitting comes before the sink is removed, so warnings logged during the teardown still
    // reach a living list.
    quit();
    log::setSink(nullptr);
}

// The options come by value, so restart() can pass options_ itself. The constructor comes through
// here too, when quit() finds nothing to destroy yet.
void Driver::restart(desktop::Options options, unsigned seed) {
    quit();
    options_ = std::move(options);
    if (options_.dataDir.empty()) options_.dataDir = scratch_ / "data";
    launch(seed);
}

void Driver::launch(unsigned seed) {
    host_ = std::make_unique<RecordedHost>(options_);
    server_ = desktop::connectToServer(options_);
    app_ = std::make_unique<GameApp>(*host_);
    Platform platform{
        .resources = resourcesBesideProgram(),
        .dataFolder = options_.dataDir,
        .clock = std::unique_ptr<Clock>(clock_ = new SimulatedClock),
        .random = std::make_unique<SeededRandom>(seed),
        .audio = std::unique_ptr<Audio>(
            audio_ = new RecordedAudio(sound_ == Sound::Played ? openSpeakers(resourcesBesideProgram())
                                                               : nullptr)),
        .openView = [this](const std::string&) { return std::make_unique<OffscreenView>(options_.frame); },
    };
    director_ = std::make_unique<Director>(std::move(platform));
    app_->didFinishLaunching();
}

// Destroys in the reverse order of launch(), then clears the holders and the shape cache, which
// live outside this object and would otherwise carry over into the next launch. The host stays
// until launch() replaces it.
void Driver::quit() {
    director_.reset();
    app_.reset();
    server_.reset();
    resetHolders();
    ShapeCache::sharedShapeCache()->reset();
    loadingSkipped_ = false;
}

void Driver::skipLoading() {
    // Runs once per launch, since quit() clears the flag; open() and giveCoins() can both call it
    // freely.
    if (std::exchange(loadingSkipped_, true)) return;
    for (const auto& file : fs::directory_iterator(director_->resources() / "plists")) {
        if (file.path().extension() == ".plist")
            director_->pictures().addSheet("plists" / file.path().filename());
    }
    for (const auto& file : fs::directory_iterator(director_->resources() / "box2d_plists")) {
        ShapeCache::sharedShapeCache()->addShapesWithFile(file.path());
    }
    Sp_A_MorvaneMemberInfo member;
    Sp_A_MorvaneInfo settings;
    member.execute(host_->getMemberID());
    settings.execute();
    deliverReplies();
}

void Driver::open(const std::function<Scene*()>& makeScene) {
    skipLoading();
    director_->replaceScene(makeScene());
    step();
}

void Driver::giveCoins(int coins) {
    skipLoading();
    Sp_UpdateOfferCoin credit;
    credit.execute(host_->getMemberID(), std::to_string(coins));
    deliverReplies();
}

int Driver::coinsOnServer() {
    const int believed = MemberInfo::coin;
    // The reply to a credit of 0 coins overwrites this figure with the server's balance. A result
    // of -1 means that no balance came back. The exchange below restores what the game believed.
    MemberInfo::coin = -1;
    giveCoins(0);
    return std::exchange(MemberInfo::coin, believed);
}

void Driver::awaitWorkers() {
    const auto busy = [this] {
        // Requests are waited for until none is in flight. For pictures it is enough that the main
        // queue has something to run, even if others are still pending.
        return (awaitsReplies && HttpClient::instance().inFlight() > 0) ||
               (director_->pictures().pendingCount() > 0 && MainQueue::instance().empty());
    };
    while (busy()) std::this_thread::sleep_for(100us);
}

void Driver::step() {
    // Waiting here takes real time but no simulated time, so a slow worker does not change what
    // the game sees on its clock.
    awaitWorkers();
    clock_->seconds += Director::kFrameSeconds;
    // With drawEvery at 120, frames 120, 240 and so on are drawn. At 0 the first test fails, which
    // also keeps the remainder from dividing by zero.
    const bool draws = drawEvery > 0 && ++frame_ % drawEvery == 0;
    const auto start = std::chrono::steady_clock::now();
    director_->runFrame(Director::kFrameSeconds, draws ? Director::Drawing::On : Director::Drawing::Off);
    frameCost = std::chrono::steady_clock::now() - start;
    if (afterFrame) afterFrame();
}

void Driver::wait(Seconds time) {
    waitUntil([] { return false; }, time);
}

bool Driver::waitUntil(const std::function<bool()>& condition, Seconds limit) {
    // The limit is counted in whole frames. At 60 frames a second, 0.5 s allows 30 steps and 31
    // looks at the condition, the last one after the final step. A limit of 0 looks once without
    // stepping.
    for (long frames = std::lround(limit.count() / Director::kFrameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

bool Driver::waitFor(const std::string& picture, Seconds limit) {
    return waitUntil([&] { return shows(picture); }, limit);
}

bool Driver::waitForText(const std::string& text, Seconds limit) {
    return waitUntil([&] { return showsText(text); }, limit);
}

void Driver::touch(TouchPhase phase, Vec2 point, int finger) {
    director_->input().touch(finger, phase, point);
}

void Driver::tapAt(Vec2 point) {
    // A finger of its own, so that another can hold the joystick meanwhile.
    constexpr int kTappingFinger = 9;
    touch(TouchPhase::Began, point, kTappingFinger);
    step();
    touch(TouchPhase::Ended, point, kTappingFinger);
    step();
}

void Driver::tap(const Node* node) {
    if (!node) throw std::runtime_error("there is nothing to tap");
    tapAt(middleOf(*node));
}

void Driver::tap(const std::string& picture) {
    if (!shows(picture)) throw std::runtime_error("cannot tap " + picture + ": it is not shown");
    tap(sprite(picture));
}

void Driver::tapText(const std::string& text) {
    if (!showsText(text)) throw std::runtime_error("cannot tap \"" + text + "\": it is not shown");
    tap(label(text));
}

void Driver::drag(Vec2 from, Vec2 to, Seconds time) {
    // At least one frame, so a time of 0 still moves the finger, covering the whole distance in a
    // single jump. flickUntil() relies on this for its flicks.
    const auto frames = static_cast<float>(std::max(1.0, std::round(time.count() / Director::kFrameSeconds)));
    touch(TouchPhase::Began, from);
    for (float frame = 1; frame <= frames; ++frame) {
        step();
        touch(TouchPhase::Moved, from + (to - from) * (frame / frames));
    }
    touch(TouchPhase::Ended, to);
    step();
}

bool Driver::flickUntil(Vec2 from, Vec2 to, const std::function<bool()>& arrived, int flicks) {
    for (; flicks > 0 && !arrived(); --flicks) {
        drag(from, to, 0s);
        waitUntil(arrived, 0.5s);
    }
    // The list may coast on past the goal, so the result is what holds after it has settled, not
    // what ended the loop.
    wait(2s);
    return arrived();
}

void Driver::press(Key key) {
    director_->input().key(key);
    step();
}

void Driver::type(const std::string& text) {
    director_->input().text(text);
    step();
}

void Driver::forEachShown(const std::function<void(Node&)>& visit) const {
    const auto ifShown = [&](Node& node) {
        if (node.isShown() && node.drawnOpacity() > 0) visit(node);
    };
    if (director_->runningScene()) director_->runningScene()->walk(ifShown);
    // The overlay is walked after the scene, so its nodes come last and win when the topmost match
    // is wanted.
    director_->overlay().walk(ifShown);
}

std::vector<Sprite*> Driver::sprites(const std::string& picture) const {
    auto found = all<Sprite>();
    std::erase_if(found, [&](const Sprite* sprite) { return sprite->picture().name != picture; });
    return found;
}

Sprite* Driver::sprite(const std::string& picture) const {
    const auto found = sprites(picture);
    return found.empty() ? nullptr : found.back();
}

Label* Driver::label(const std::string& text) const {
    Label* exact = nullptr;
    Label* partial = nullptr;
    for (Label* label : all<Label>()) {
        // There is no early exit, so later labels replace earlier ones. A search for "10" prefers
        // a label "10" to a "100" drawn above it.
        if (label->text() == text) exact = label;
        if (label->text().find(text) != std::string::npos) partial = label;
    }
    return exact ? exact : partial;
}

void Driver::screenshot(const fs::path& file) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    if (!director_->screenshot().save(file)) throw std::runtime_error("cannot save " + file.string());
}

std::vector<std::string> Driver::takeWarnings() {
    const std::lock_guard lock(warningsMutex_);
    // Leaves the list empty, so each call returns only the warnings logged since the one before.
    return std::exchange(warnings_, {});
}
