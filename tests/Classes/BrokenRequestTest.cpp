#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "tests/support/ScriptedPeer.h"
#include "tests/support/Tour.h"

// Every request of a play-through is broken in turn, and the game must say what its screen says on a lost
// connection and let the player go on. By default the first request to each path is broken; with
// MORVANE_BREAK_EVERY_REQUEST=1 in the environment, every one of them is.

namespace {

enum class Breakage { Refused, CutOff, Garbage };

void PrintTo(Breakage how, std::ostream* out) {
    *out << (how == Breakage::Refused ? "Refused" : how == Breakage::CutOff ? "CutOff" : "Garbage");
}

/// Sends a request on to a server as it came, and gives back all that the server answers.
std::string relay(const std::string& url, const ScriptedPeer::Request& request) {
    const auto port = static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int line = socket(AF_INET, SOCK_STREAM, 0);
    std::string answer;
    if (connect(line, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string bytes = request.head + request.body;
        send(line, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        char block[16384];
        for (ssize_t count; (count = recv(line, block, sizeof block, 0)) > 0;) answer.append(block, count);
    }
    close(line);
    return answer;
}

/// The game's line to its server, which breaks one request when told to.
class FaultyLine {
public:
    explicit FaultyLine(const std::filesystem::path& database) : server_({.database = database}) {}

    std::string url() const { return peer_.url(); }

    /// Breaks the request to `path` that comes after `earlier` others to it.
    void breakRequest(std::string path, int earlier, Breakage how) {
        const std::lock_guard lock(mutex_);
        target_ = std::move(path);
        earlier_ = earlier;
        how_ = how;
    }
    bool hasBroken() const { return broken_; }

    /// The paths asked for so far, in order.
    std::vector<std::string> paths() {
        const std::lock_guard lock(mutex_);
        return paths_;
    }

private:
    std::string pass(const ScriptedPeer::Request& request) {
        const size_t start = request.head.find(" /") + 2;
        const std::string path = request.head.substr(start, request.head.find(' ', start) - start);
        bool breaks;
        Breakage how;
        {
            const std::lock_guard lock(mutex_);
            breaks = path == target_ && std::ranges::count(paths_, path) == earlier_;
            how = how_;
            paths_.push_back(path);
        }
        if (breaks && how == Breakage::Refused) {
            broken_ = true;
            return ScriptedPeer::kHangUp;
        }
        std::string answer = relay(server_.url(), request);
        if (!breaks) return answer;
        broken_ = true;
        if (how == Breakage::Garbage)
            return ScriptedPeer::http("<html><body>Service Unavailable</body></html>");
        const size_t body = answer.find("\r\n\r\n") + 4;
        return answer.substr(0, body + (answer.size() - body) / 2);
    }

    server::GameServer server_;
    std::mutex mutex_;
    std::vector<std::string> paths_;
    std::string target_;
    int earlier_ = 0;
    Breakage how_ = Breakage::Refused;
    std::atomic<bool> broken_ = false;
    ScriptedPeer peer_{[this](const ScriptedPeer::Request& request) { return pass(request); }};
};

/// What the game says once a request to a path has failed, and how a player goes on from there.
struct Reaction {
    std::string path;
    /// The words of an alert or a toast.
    std::string says;
    /// Where the tour cannot carry on by itself: what the player does, up to the end of the tour's leg.
    std::function<void(Driver&, Tour&)> goOn;
};

constexpr auto kStartFailed = "내 정보를 가져오는데 실패 하였습니다.";
constexpr auto kNetworkError = "통신중 오류가 발생하였습니다. 재시도 해주세요.";

void retryTheStart(Driver& game, Tour& tour) {
    game.tapText("재시도");
    tour.arrive();
}

const Reaction kReactions[] = {
    {"Apps/AppsNum.jsp", kStartFailed, retryTheStart},
    {"Apps/Apps.jsp", kStartFailed, retryTheStart},
    {"Game/Morvane/MorvaneMemberInfo.jsp", kStartFailed, retryTheStart},
    {"Game/Morvane/MorvaneInfo.jsp", kStartFailed, retryTheStart},
    {"Start/Start.jsp", kStartFailed, retryTheStart},
    {"AppsADS/AppsADS.jsp", kStartFailed, retryTheStart},
    {"AppsADS/AppsADSDialog.jsp", kStartFailed, retryTheStart},
    {"Game/Morvane/MorvaneNickName.jsp", kNetworkError, [](Driver&, Tour& tour) { tour.leaveProfile(); }},
    {"Game/Morvane/MorvaneRanking.jsp", kNetworkError,
     [](Driver& game, Tour& tour) {
         game.tap("error_retry_btn_n.png");
         game.wait(0.5s);
         tour.requireTheRunsTime();
     }},
    {"Game/Morvane/UpdateCoin.jsp", "인터넷에 연결되어 있어야 코인이 저장됩니다.", {}},
    {"Game/Morvane/MorvaneUpdateCoin.jsp", "코인과 클리어타임을 저장하는데 실패하였습니다.",
     [](Driver& game, Tour& tour) {
         game.tapText("재시도");
         tour.leaveEnding();
     }},
    {"Ostwald/VQOfferwall.jsp", "통신 중 오류가 발생하였습니다. 재시도 해주세요.", {}},
    {"Game/Morvane/MorvaneUpdateCoinInApp.jsp", kNetworkError,
     [](Driver&, Tour& tour) {
         tour.buyCoins();
         tour.dress();
     }},
    {"Game/Morvane/MorvaneBuy.jsp", "캐릭터 옷뽑기 중 오류가 발생하였습니다. 재시도 해주세요.", {}},
    {"Game/Morvane/MorvaneUpdateCurChar.jsp", kNetworkError, {}},
};

void PrintTo(const Reaction& reaction, std::ostream* out) {
    *out << reaction.path;
}

/// How long the game has to say something once the broken reply is in.
constexpr int kFramesToReact = 5 * 60;

/// Plays from a first launch to the store, the way the tour does, on a line that breaks one request.
/// Returns the paths that the game asked for.
std::vector<std::string> playThrough(const Reaction* reaction = nullptr, Breakage how = {}, int earlier = 0) {
    const ScratchFolder folder;
    FaultyLine line(folder / "server.db");
    if (reaction) line.breakRequest(reaction->path, earlier, how);
    Driver game({.server = line.url()});
    Tour tour(game, {});
    bool said = false;
    int framesLeft = kFramesToReact;
    game.afterFrame = [&] {
        if (reaction && line.hasBroken() && !said && framesLeft-- > 0) said = game.showsText(reaction->says);
    };

    const std::string broken = reaction ? fmt::format("{} (#{} broken)", reaction->path, earlier + 1) : "";
    bool wentOn = false;
    for (const auto leg : {&Tour::arrive, &Tour::enrol, &Tour::escape, &Tour::shop}) {
        try {
            (tour.*leg)();
        } catch (const std::exception& stuck) {
            const bool expected = reaction && said && reaction->goOn && !wentOn;
            if (!expected) {
                ADD_FAILURE() << broken << ": " << stuck.what();
                return line.paths();
            }
            wentOn = true;
            try {
                reaction->goOn(game, tour);
            } catch (const std::exception& still) {
                ADD_FAILURE() << broken << ": the player cannot go on: " << still.what();
                return line.paths();
            }
        }
    }
    if (reaction) {
        EXPECT_TRUE(line.hasBroken()) << reaction->path << " was not asked for";
        EXPECT_TRUE(said) << broken << ": nothing says \"" << reaction->says << '"';
    }
    EXPECT_THAT(game.takeWarnings(), testing::IsEmpty()) << broken;
    return line.paths();
}

TEST(PlayThroughTest, EveryPathThatItAsksForHasAReaction) {
    const auto asked = playThrough();
    std::set<std::string> listed;
    for (const Reaction& reaction : kReactions) listed.insert(reaction.path);
    EXPECT_EQ(std::set(asked.begin(), asked.end()), listed);
}

class BrokenRequestTest : public testing::TestWithParam<std::tuple<Reaction, Breakage>> {};

TEST_P(BrokenRequestTest, TheGameSaysSoAndThePlayerGoesOn) {
    const auto& [reaction, how] = GetParam();
    const char* every = std::getenv("MORVANE_BREAK_EVERY_REQUEST");
    const long times =
        every && every == std::string("1") ? std::ranges::count(playThrough(), reaction.path) : 1;
    for (int earlier = 0; earlier < times; ++earlier) playThrough(&reaction, how, earlier);
}

std::string nameOf(const testing::TestParamInfo<BrokenRequestTest::ParamType>& info) {
    const auto& [reaction, how] = info.param;
    std::string name = reaction.path.substr(reaction.path.rfind('/') + 1);
    name = name.substr(0, name.find('.'));
    return name + testing::PrintToString(how);
}

INSTANTIATE_TEST_SUITE_P(, BrokenRequestTest,
                         testing::Combine(testing::ValuesIn(kReactions),
                                          testing::Values(Breakage::Refused, Breakage::CutOff,
                                                          Breakage::Garbage)),
                         nameOf);

}  // namespace
