#include <cstdlib>
#include <deque>
#include <list>
#include <random>

#include "Main/StopButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "framework/NativeEntryPoints.h"
#include "scenes/Intro.h"
#include "scenes/RankingScene.h"
#include "scenes/StoreScene.h"
#include "stages/Stage24_fishing.h"
#include "stages/Stage24_ship.h"
#include "stages/Stage_ending.h"
#include "tests/Classes/scenes/LaunchFixture.h"
#include "tests/support/Playbook.h"
#include "tests/support/Tour.h"

using namespace engine;

// A player who does anything at all, in any order, from every screen and stage: the game must not break,
// and must leave him a way out.
//
// MORVANE_RANDOM_FRAMES sets the frames of one run, MORVANE_RANDOM_RUNS the runs from each starting point,
// and MORVANE_RANDOM_SEED the first run's number; a failure names its run, which is enough to replay it.

namespace {

int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::stoi(value) : fallback;
}

const long kFramesPerRun = setting("MORVANE_RANDOM_FRAMES", 2000);
const int kRuns = setting("MORVANE_RANDOM_RUNS", 1);
const int kFirstRun = setting("MORVANE_RANDOM_SEED", 0);

/// What fingers may type: words, Hangul being composed, marks, and bytes that are not UTF-8 at all.
constexpr const char* kTexts[] = {
    "탈옥왕",
    "a",
    " ",
    "\t",
    "\n",
    "fuck",
    "%s%n{}",
    "😀👮",
    "\xff\xfe",
    "\xed\x95",
    "가나다라마바사아자차카타파하",
    "0123456789012345678901234567890123456789",
    "ㅌ",
    "탈",
    "é",
    "\x01",
};

class RandomPlayer {
public:
    static constexpr long kStrayFrames = 1200;
    /// The fingers of a tap are 0 and 1.
    static constexpr int kThumb = 5;

    RandomPlayer(Driver& game, unsigned seed) : game_(game), random_(seed) {
        game_.afterFrame = [this] { ++frames_; };
    }
    ~RandomPlayer() { game_.afterFrame = nullptr; }

    /// Acts for so many frames. `reopen` launches the game again on the first screen when he has quit or has
    /// been away from that screen for a while, so that every screen gets its share of him.
    void play(long frames, const std::function<void()>& reopen) {
        const std::string home = Tour::screenName(game_);
        for (long end = frames_ + frames, lastHome = frames_; frames_ < end;) {
            if (Tour::screenName(game_) == home) lastHome = frames_;
            const bool quit = game_.director().hasEnded();
            if (quit || frames_ - lastHome > kStrayFrames) {
                note(quit ? "quit" : "away too long");
                reopen();
                lastHome = frames_;
            }
            act();
        }
        letGo();
    }

    /// The last things done, oldest first.
    std::string recentActs() const {
        std::string acts;
        for (const std::string& act : recent_) acts += act + '\n';
        return acts;
    }

    /// Whether the prisoner of a stage that is being played still walks where the stick sends him, and
    /// stands when it is let go.
    bool stagePlaysOn() {
        const auto* stage = game_.screen<VQCCLayer>();
        const bool inPlay = stage && stage->isRunning() && !stage->isDone() &&
                            stage->outcome() == VQCCLayer::Outcome::Open && stage->stick().isTouchEnable() &&
                            stage->prisoner().sprite->isShown() && !stage->prisoner().freeze &&
                            !game_.director().isPaused() && game_.director().overlay().children().empty();
        if (!inPlay) return true;
        Autoplayer player(game_);
        const auto walks = [&](Vec2 way) {
            const Vec2 start = player.position();
            const auto gone = [&] {
                return way.x * (player.position() - start).x + way.y * (player.position() - start).y > 1;
            };
            return player.push(way, gone, 0.5s);
        };
        // A dialog of the host, such as the news of credited coins, may come up meanwhile and take the touch.
        const auto interrupted = [&] {
            return player.isOver() || !game_.director().overlay().children().empty();
        };
        if (!std::ranges::any_of(std::array<Vec2, 4>{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}}, walks))
            return interrupted();
        // The world may still nudge him out of a wall he was pushed against.
        constexpr float kSettling = 2;
        player.wait(0.1s);
        const Vec2 halt = player.position();
        player.wait(0.3s);
        return (player.position() - halt).length() < kSettling || interrupted();
    }

private:
    enum Act { Aim, Tap, Drag, Steer, Back, Type, Keys, Compose, Answer, Wait, Stall, Minimise, Blur, Probe };

    /// While a thumb is on the stick, the other hand and the machine may still do anything but steer.
    void act(bool thumbDown = false) {
        // Weighted so that buttons are pressed often and the window is minimised now and then.
        static constexpr int kWeights[] = {30, 12, 10, 10, 7, 5, 3, 2, 7, 10, 2, 2, 2, 2};
        static constexpr int kWeightsWithThumbDown[] = {30, 12, 0, 0, 7, 5, 3, 2, 7, 3, 2, 2, 2, 0};
        std::discrete_distribution<int> pick(
            thumbDown ? std::begin(kWeightsWithThumbDown) : std::begin(kWeights),
            thumbDown ? std::end(kWeightsWithThumbDown) : std::end(kWeights));
        // A box being edited is mostly typed into.
        const bool typing = game_.director().input().focus() && chance(0.6);
        switch (typing ? between(Type, Compose) : pick(random_)) {
            case Aim: return tap(true);
            case Tap: return tap(false);
            case Drag: return drag(chance(0.5) ? somethingPressable() : anywhere(), anywhere());
            case Steer: return steer();
            case Back: return press(Key::Back);
            case Type: return type();
            case Keys: return press(chance(0.5) ? Key::Enter : Key::Backspace);
            case Compose: return compose();
            case Answer: return answerDialog();
            case Wait: return wait();
            case Stall: return stall();
            case Minimise: return minimise();
            case Blur: return loseFocus();
            case Probe: return probe();
        }
    }

    /// Once, or a few times within one frame as a hasty thumb does; the back key may come from the host.
    void press(Key key) {
        const int times = chance(0.8) ? 1 : between(2, 3);
        const bool fromHost = key == Key::Back && chance(0.3);
        note(fmt::format("{}{} x{}", fromHost ? "host's " : "",
                         key == Key::Back    ? "back"
                         : key == Key::Enter ? "enter"
                                             : "backspace",
                         times));
        for (int time = 0; time < times; ++time) {
            if (fromHost) {
                game_.director().hostAnswers().post(NativeJniOnBackPressed);
            } else {
                game_.director().input().key(key);
            }
        }
        game_.step();
    }

    void wait() {
        note("wait");
        game_.wait(Seconds(between(1, 120) * Director::kFrameSeconds));
    }

    /// A busy machine: a few frames that each took longer than they should.
    void stall() {
        note("stall");
        for (int frames = between(1, 5); frames > 0; --frames) {
            const float seconds = std::uniform_real_distribution(Director::kFrameSeconds, 0.1f)(random_);
            game_.clock().seconds += seconds;
            game_.director().runFrame(seconds, Director::Drawing::Off);
            ++frames_;
        }
    }

    void probe() {
        note("steer to see him walk");
        EXPECT_TRUE(stagePlaysOn()) << "he does not walk after\n" << recentActs();
    }

    void loseFocus() {
        note("focus lost");
        game_.director().input().cancelTouches();
    }

    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    float along(float length) { return std::uniform_real_distribution<float>(-10, length + 10)(random_); }
    Vec2 anywhere() {
        const Size size = game_.director().visibleSize();
        return {along(size.width), along(size.height)};
    }

    void note(const std::string& act) {
        recent_.push_back(fmt::format("{}: {} on {}", frames_, act, Tour::screenName(game_)));
        if (recent_.size() > 12) recent_.pop_front();
    }

    /// A point on something that looks pressable: a button, a box or any picture.
    Vec2 somethingPressable() {
        std::vector<Node*> targets;
        for (MenuItem* item : game_.all<MenuItem>())
            if (item->isEnabled()) targets.push_back(item);
        for (Button* button : game_.all<Button>()) targets.push_back(button);
        for (EditBox* box : game_.all<EditBox>()) targets.push_back(box);
        if (targets.empty() || chance(0.2)) {
            const auto pictures = game_.all<Sprite>();
            targets.assign(pictures.begin(), pictures.end());
        }
        if (targets.empty()) return anywhere();
        const Node* target = targets[between(0, static_cast<int>(targets.size()) - 1)];
        return Driver::middleOf(*target) + Vec2{along(0) / 2, along(0) / 2};
    }

    /// One finger or two at once, lifted together, in the same frame or up to a third of a second later.
    void tap(bool aimed) {
        std::vector<Vec2> points(chance(0.15) ? 2 : 1);
        for (Vec2& point : points) point = aimed ? somethingPressable() : anywhere();
        note(fmt::format(
            "{}tap at {:.0f},{:.0f}{}", aimed ? "aimed " : "", points[0].x, points[0].y,
            points.size() > 1 ? fmt::format(" and {:.0f},{:.0f}", points[1].x, points[1].y) : ""));
        for (int finger = 0; finger < std::ssize(points); ++finger)
            game_.touch(TouchPhase::Began, points[finger], finger);
        game_.wait(Seconds(between(0, 20) * Director::kFrameSeconds));
        for (int finger = 0; finger < std::ssize(points); ++finger)
            game_.touch(TouchPhase::Ended, points[finger], finger);
        game_.step();
    }

    void drag(Vec2 from, Vec2 to) {
        note(fmt::format("drag from {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
        game_.drag(from, to, Seconds(between(1, 60) * Director::kFrameSeconds));
    }

    /// A thumb held in the lower half and wandering, as on the joystick, while anything else may happen.
    void steer() {
        const Size size = game_.director().visibleSize();
        Vec2 thumb{along(size.width), along(size.height / 2)};
        note(fmt::format("steer from {:.0f},{:.0f}", thumb.x, thumb.y));
        game_.touch(TouchPhase::Began, thumb, kThumb);
        for (int frames = between(10, 240); frames > 0; --frames) {
            thumb += Vec2{static_cast<float>(between(-12, 12)), static_cast<float>(between(-12, 12))};
            game_.touch(TouchPhase::Moved, thumb, kThumb);
            if (chance(0.03)) act(true);
            game_.step();
        }
        game_.touch(chance(0.9) ? TouchPhase::Ended : TouchPhase::Cancelled, thumb, kThumb);
        game_.step();
    }

    void type() {
        const std::string text = kTexts[between(0, std::ssize(kTexts) - 1)];
        note("type " + text);
        game_.type(text);
    }

    void compose() {
        const std::string text = kTexts[between(0, std::ssize(kTexts) - 1)];
        note("compose " + text);
        game_.director().input().composition(text);
        game_.step();
    }

    /// Presses one of the buttons of the host's dialog in front, if there is one.
    void answerDialog() {
        const auto& dialogs = game_.director().overlay().children();
        if (dialogs.empty()) return game_.step();
        std::vector<MenuItem*> buttons;
        dialogs.back()->walk([&](Node& node) {
            if (auto* button = dynamic_cast<MenuItem*>(&node)) buttons.push_back(button);
        });
        if (buttons.empty()) return game_.step();
        note("answer a dialog");
        game_.tap(buttons[between(0, static_cast<int>(buttons.size()) - 1)]);
    }

    void minimise() {
        note("minimise");
        game_.director().input().cancelTouches();
        game_.app().didEnterBackground();
        game_.wait(Seconds(between(1, 300) * Director::kFrameSeconds));
        game_.app().willEnterForeground();
        // The host may have found points of the offerwall to credit.
        if (chance(0.3))
            game_.director().hostAnswers().post([] { NativeJniOfferCoinUpdate(10, "무료 충전소"); });
        game_.step();
    }

    /// What a player's hands do when he stops: nothing stays pressed.
    void letGo() {
        for (const int finger : {0, 1, kThumb}) game_.touch(TouchPhase::Cancelled, {}, finger);
    }

    Driver& game_;
    std::mt19937 random_;
    long frames_ = 0;
    std::deque<std::string> recent_;
};

/// Where a run begins.
class RandomPlay;
struct Start {
    std::string name;
    /// Given the run's seed, from which each choice of the setting is drawn.
    std::function<void(RandomPlay&, unsigned)> open;

    friend void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }
};

class RandomPlay : public LaunchFixture, public testing::WithParamInterface<Start> {
public:
    static constexpr auto kSpinner = "images/progress_img.png";
    static constexpr auto kNext = "images/main/profile_next_btn_n.png";

    using LaunchFixture::game;
    using LaunchFixture::openLobby;

protected:
    /// A way out: pressing the stop button of a stage or else back, saying yes to the questions of the host
    /// and of the game, and pressing the one button that leaves a screen without a back key lead within two
    /// minutes to the lobby, where play opens the profile once any spinner has gone; or they quit the game.
    bool reachesTheLobby() {
        static constexpr const char* kWaysOut[] = {"images/game/end/end_re_n.png",
                                                   "images/vqoffer/vqoffer_close_btn_n.png",
                                                   "images/popup_btn_n.png", "images/popup_btn_right_n.png"};
        // News of coins may come up at any time, and is answered like any other dialog.
        const auto dialogOpen = [&] { return !game.director().overlay().children().empty(); };
        for (int tries = 0; tries < 120; ++tries) {
            if (game.director().hasEnded()) return true;
            const auto wayOut =
                std::ranges::find_if(kWaysOut, [&](const char* way) { return game.shows(way); });
            const bool settled = !dialogOpen() && !game.director().isFading() && wayOut == std::end(kWaysOut);
            if (settled && game.screen<MainScene>() && screenCode() == SCREEN_LOBBY_MAIN) {
                if (!game.waitUntil([&] { return !game.shows(kSpinner); }, 30s)) return false;
                if (dialogOpen()) continue;
                if (!game.shows(kPlay)) return false;
                game.tap(kPlay);
                if (game.waitFor(kNext, 1s)) return true;
                if (dialogOpen()) continue;
                return false;
            }
            const auto stop = game.all<StopButton>();
            if (MenuItem* confirm = dialogOpen() ? confirmButton() : nullptr) {
                game.tap(confirm);
            } else if (!stop.empty() && stop.back()->isEnabled()) {
                // Some stages do not hear the back key while he walks.
                game.tap(stop.back());
            } else if (wayOut != std::end(kWaysOut)) {
                game.tap(*wayOut);
            } else if (game.showsText("닫기")) {
                game.tapText("닫기");
            } else {
                game.back();
            }
            game.wait(1s);
        }
        return false;
    }

    MenuItem* confirmButton() {
        MenuItem* confirm = nullptr;
        game.director().overlay().children().back()->walk([&](Node& node) {
            if (auto* button = dynamic_cast<MenuItem*>(&node); button && !confirm) confirm = button;
        });
        return confirm;
    }
};

std::vector<Start> starts() {
    std::vector<Start> all = {
        {"Launch", [](RandomPlay&, unsigned) {}},
        {"Lobby", [](RandomPlay& test, unsigned) { test.openLobby(test.game.options()); }},
        {"Ranking", [](RandomPlay& test, unsigned) { test.game.open(RankingScene::createScene); }},
        {"Store", [](RandomPlay& test, unsigned) { test.game.open(StoreScene::createScene); }},
        {"Story",
         [](RandomPlay& test, unsigned) {
             test.game.open(RankingScene::createScene);
             test.game.open(Intro::scene);
         }},
    };
    for (const Playbook& playbook : Playbook::all()) {
        all.push_back({playbook.name, [&playbook](RandomPlay& test, unsigned seed) {
                           playbook.open(test.game, seed / 12 % 3 + 1, seed / 36 % 2 == 0);
                       }});
    }
    all.push_back({"Stage24_ship", [](RandomPlay& test, unsigned) { test.game.open(Stage24_ship::scene); }});
    all.push_back(
        {"Stage24_fishing", [](RandomPlay& test, unsigned) { test.game.open(Stage24_fishing::scene); }});
    all.push_back({"Ending", [](RandomPlay& test, unsigned) { test.game.open(Stage_ending::scene); }});
    return all;
}

TEST_P(RandomPlay, BreaksNothingAndLeavesAWayOut) {
    const Start& start = GetParam();
    std::list<ScratchFolder> folders;
    for (int run = kFirstRun; run < kFirstRun + kRuns; ++run) {
        const unsigned seed = std::hash<std::string>{}(start.name) + run;
        SCOPED_TRACE(fmt::format("run {} from {}", run, start.name));
        game.restart({.frame = kFrames[seed % std::size(kFrames)],
                      .dataDir = folders.emplace_back() / "data",
                      .catalog = seed / 3 % 2 ? kSampleCatalog : ""},
                     seed);
        const auto open = [&] {
            start.open(*this, seed);
            // Some runs let the replies come when they come, some frames after their requests.
            game.awaitsReplies = seed / 6 % 2 == 0;
        };
        open();
        RandomPlayer player(game, seed);
        player.play(kFramesPerRun, [&] {
            game.restart();
            open();
        });
        game.awaitsReplies = true;
        EXPECT_TRUE(player.stagePlaysOn()) << "he does not walk after\n" << player.recentActs();
        EXPECT_TRUE(reachesTheLobby()) << Tour::screenName(game) << " after\n" << player.recentActs();
    }
    // Off the folders before they go.
    game.restart({});
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RandomPlay, testing::ValuesIn(starts()),
                         [](const testing::TestParamInfo<Start>& start) { return start.param.name; });

}  // namespace
