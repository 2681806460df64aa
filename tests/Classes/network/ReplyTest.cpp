#include <json/reader.h>
#include <time.h>

#include <memory>

#include "ProcedureFixture.h"
#include "engine/io/Preferences.h"

namespace {
using namespace std::chrono_literals;
using ReplyTest = ScriptedServerFixture;

constexpr const char* kSevenCoins = R"({"result": 1, "Coin": 7})";

/// In milliseconds of this thread's own processor time, to which other programs on the machine add nothing.
double workOf(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

TEST_F(ReplyTest, EveryUnusableAnswerEndsInNoReply) {
    const auto http = [](const std::string& body) { return ScriptedPeer::http(body); };
    const auto padded = http(kSevenCoins + std::string("  "));
    const std::string answers[] = {
        ScriptedPeer::http(kSevenCoins, 500),
        padded.substr(0, padded.size() - 1),  // Cut off, though what came is good JSON.
        http(""),
        http("<html>"),
        http("null"),
        http("{}"),
        http("[1]"),
        http(std::string(5000, '[')),
        http(R"({"result": "1"})"),
        http(R"({"result": 1, "Coin": "7"})"),
        http(R"({"result": 1, "Coin": 3000000000})"),
    };
    const auto credit = [] { return run<Sp_A_MorvaneUpdateCoin>("me", "7", "1", "0", 4); };
    MemberInfo::coin = 3;
    for (const auto& answer : answers) {
        peer.answerWith(answer);
        EXPECT_EQ(credit(), "fail -999 4") << answer;
    }

    peer.answerWith(ScriptedPeer::kSilence);
    engine::HttpClient::instance().setTimeouts(100ms, 100ms);
    EXPECT_EQ(credit(), "fail -999 4");

    NetManager::setBaseUrl(ScriptedPeer().url());  // Nobody listens there any more.
    EXPECT_EQ(credit(), "fail -999 4");
    EXPECT_EQ(MemberInfo::coin, 3);
}

// The form may hold the account's key: a server that sends it on, or turns it into a fetch elsewhere, is
// taken for one that is down.
TEST_F(ReplyTest, AProcedureSentElsewhereFailsAndGoesNoFurther) {
    ScriptedPeer elsewhere(ScriptedPeer::http(kSevenCoins));
    for (const int status : {302, 307}) {
        peer.answerWith(ScriptedPeer::redirectTo(elsewhere.url(), status));
        EXPECT_EQ(run<Sp_A_MorvaneUpdateCoin>("me", "7", "1", "0", 4), "fail -999 4") << status;
    }
    EXPECT_TRUE(elsewhere.requests().empty());
}

// Reading six megabytes of text is long work. The thread that hears the reply, good or cut off, does a sliver
// of it: the text was read before it was heard.
TEST_F(ReplyTest, ALongReplyIsReadBeforeTheGameHearsIt) {
    const std::string longReply =
        R"({"result": 1, "AppsNum": 3, "Notes": ")" + std::string(6 << 20, 'x') + "\"}";
    const double reading = workOf([&] {
        Json::Value root;
        Json::Reader().parse(longReply, root, /*collectComments=*/false);
    });
    const std::pair<std::string, std::string> cases[] = {
        {longReply, "ok"},
        {longReply.substr(0, longReply.size() - 1), "fail -999"},
    };
    for (const auto& [body, heard] : cases) {
        reply(body);
        Listener<Sp_A_AppsNum> listener;
        Sp_A_AppsNum procedure(&listener);
        procedure.execute();
        while (engine::HttpClient::instance().inFlight() > 0) std::this_thread::sleep_for(1ms);
        const double hearing = workOf([] { engine::MainQueue::instance().drain(); });
        EXPECT_EQ(listener.heard, heard);
        EXPECT_LT(hearing, reading / 4) << heard;
    }
    EXPECT_EQ(AppsInfo::AppsNum, 3);
}

TEST_F(ReplyTest, ARefusalIsPassedOnAndChangesNothing) {
    reply(R"({"result": -7, "Coin": 7})");
    EXPECT_EQ(run<Sp_UpdateCoinContinue>("me"), "fail -7");
    EXPECT_EQ(MemberInfo::coin, 0);
}

TEST_F(ReplyTest, MemberInfoMapsCostumesAndLoadsTheSpeed) {
    engine::Preferences::instance().setInt("UDKey_CharacterSpeed", 2);
    reply(R"({"result": 1, "CurChar": 13, "BuyChar1": 1, "BuyChar5": 1, "BuyChar13": 1})");
    EXPECT_EQ(run<Sp_A_MorvaneMemberInfo>("me"), "ok");
    EXPECT_EQ(MemberInfo::curChar, 0);
    EXPECT_EQ(MemberInfo::buyCharList, std::vector({0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(MemberInfo::copSpeed, 45);

    resetHolders();
    EXPECT_FALSE(MemberInfo::owns(4));
    EXPECT_EQ(MemberInfo::copSpeed, 90);
}

TEST_F(ReplyTest, StartFlagsAreOnlyEverSet) {
    reply(R"({"result": 1, "IsShow": true, "IsUpdate": true, "IsMTShow": 1})");
    EXPECT_EQ(run<Sp_A_Start>("a.b"), "ok");
    reply(R"({"result": 1, "IsShow": 0, "IsUpdate": "1"})");
    EXPECT_EQ(run<Sp_A_Start>("a.b"), "ok");
    EXPECT_TRUE(StartInfo::IsShow);
    EXPECT_TRUE(StartInfo::IsMTShow);
    EXPECT_FALSE(StartInfo::IsUpdate);
}

TEST_F(ReplyTest, RankingPagesAddUpAndTheFirstStartsAfresh) {
    MemberInfo::nickName = "me";
    reply(R"({"result": 1, "Ranking": -1, "ListArray": [
        {"NickName": "a", "Ranking": 3, "CurChar": -1},
        {"NickName": "me", "Ranking": 4, "ClearTime": 5000000000.9}]})");
    run<Sp_A_MorvaneRanking>("me", "2");
    run<Sp_A_MorvaneRanking>("me", "3");
    EXPECT_EQ(RankingInfo::RankingInfoList.size(), 2u);
    EXPECT_EQ(RankingInfo::RankingInfoList123.at(1).CurChar, 0);
    EXPECT_EQ(MemberInfo::ranking, 4);
    EXPECT_EQ(MemberInfo::clearTime, 5000000000);

    run<Sp_A_MorvaneRanking>("me", "1");
    EXPECT_EQ(RankingInfo::RankingInfoList.size(), 1u);
    EXPECT_EQ(MemberInfo::ranking, 0);

    for (const char* wrong :
         {R"("ClearTime": 9223372036854775808)", R"("ListArray": 5)",
          R"("ListArray": [{"NickName": "long enough for the heap", "ClearTime": -1e30}])"}) {
        reply(fmt::format(R"({{"result": 1, {}}})", wrong));
        EXPECT_EQ(run<Sp_A_MorvaneRanking>("me", "1"), "fail -999") << wrong;
    }
}

TEST_F(ReplyTest, ADrawMarksWhatWasGrantedAndReportsWhatWasAsked) {
    MemberInfo::buyCharList.assign(12, 0);
    reply(kSevenCoins);
    EXPECT_EQ(run<Sp_A_MorvaneBuy>("me", "5", "1"), "fail 1");
    EXPECT_EQ(MemberInfo::coin, 7);
    for (const int granted : {0, 3, 13}) {
        reply(fmt::format(R"({{"result": 1, "Type": {}}})", granted));
        EXPECT_EQ(run<Sp_A_MorvaneBuy>("me", "5", "1"), "ok 5");
    }
    EXPECT_EQ(MemberInfo::buyCharList, std::vector({0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ReplyTest, AnOfferReplyWithoutAListKeepsTheOldOne) {
    reply(R"({"result": 1, "ListArray": [{}]})");
    listOffers();
    reply(R"({"result": 1})");
    EXPECT_EQ(listOffers(), "ok 5491");
    EXPECT_EQ(VQOfferwallInfo::VQOfferwallInfoList.at(0).Type, -1);
}

class ProcedureLifetimeTest : public ScriptedServerFixture {
protected:
    std::string sendTwice(const std::function<void()>& meanwhile = [] {}) {
        reply(kSevenCoins);
        procedure->execute("me");
        procedure->execute("me");
        meanwhile();
        deliverReplies();
        return listener.heard;
    }

    Listener<Sp_UpdateCoinContinue> listener;
    std::unique_ptr<Sp_UpdateCoinContinue> procedure = std::make_unique<Sp_UpdateCoinContinue>(&listener);
};

TEST_F(ProcedureLifetimeTest, StoppingDropsOnlyTheLatestReply) {
    EXPECT_EQ(sendTwice([&] { procedure->netManager.stopResponseCallBack(); }), "ok");
}

TEST_F(ProcedureLifetimeTest, NoReplyReachesADestroyedProcedure) {
    EXPECT_EQ(sendTwice([&] { procedure.reset(); }), "");
    EXPECT_EQ(MemberInfo::coin, 0);
}

TEST_F(ProcedureLifetimeTest, AListenerThatThrowsHearsAFailure) {
    listener.then = [] { throw 0; };
    EXPECT_EQ(sendTwice(), "ok, fail -999, ok");
}

TEST_F(ProcedureLifetimeTest, AListenerMayDestroyItsProcedureAndThenThrow) {
    listener.then = [&] {
        procedure.reset();
        throw 0;
    };
    EXPECT_EQ(sendTwice(), "ok");
}

TEST_F(ProcedureLifetimeTest, HoldersAreUpdatedWithoutAListener) {
    procedure->delegate = nullptr;
    EXPECT_EQ(sendTwice(), "");
    EXPECT_EQ(MemberInfo::coin, 7);
}

}  // namespace
