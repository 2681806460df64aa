/*
 * Checks what procedures do with server replies: which ones they refuse, which holders they change
 * and what their listeners hear. Most tests script a reply, run a procedure and compare the
 * transcript and the static holders. An unusable reply is reported as -999, whereas a refusal by
 * the server keeps its own code. The table test plants known values in all holders and shows that
 * a reply failing at its last member changes none of them. The lifetime tests keep two requests of
 * one procedure under way while it is stopped, destroyed or thrown at.
 */
#include <json/reader.h>
#include <time.h>

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "ProcedureFixture.h"
#include "engine/io/Preferences.h"

namespace {
using namespace std::chrono_literals;
using ReplyTest = ScriptedServerFixture;

constexpr const char* kSevenCoins = R"({"result": 1, "Coin": 7})";

/// In milliseconds of this thread's own processor time, to which other programs on the machine add nothing.
double workOf(const std::function<void()>& work) {
    // The clock counts the calling thread only: time spent asleep, or work done on another thread,
    // does not show in the result.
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
    // The two spaces at the end give the cut below something harmless to remove: it takes one
    // space and leaves the JSON whole.
    const auto padded = http(kSevenCoins + std::string("  "));
    // Besides broken transport and broken JSON, these hold well-formed JSON with wrong contents:
    // no result, a number sent as text, and a Coin of 3,000,000,000, which is more than a 32-bit
    // int can hold.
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
    // Neither the 7 that the replies offer nor the 0 of a fresh holder, so both a credit and a
    // reset would show at the end.
    MemberInfo::coin = 3;
    for (const auto& answer : answers) {
        peer.answerWith(answer);
        EXPECT_EQ(credit(), "fail -999 4") << answer;
    }

    peer.answerWith(ScriptedPeer::kSilence);
    // Shortened only now, so that the answers above had the normal time to arrive. The fixture's
    // destructor restores the limits.
    engine::HttpClient::instance().setTimeouts(100ms, 100ms);
    EXPECT_EQ(credit(), "fail -999 4");

    NetManager::setBaseUrl(ScriptedPeer().url());  // Nobody listens there any more.
    EXPECT_EQ(credit(), "fail -999 4");
    EXPECT_EQ(MemberInfo::coin, 3);
}

// The form may hold the account's key: a server that sends it on, or turns it into a fetch elsewhere, is
// taken for one that is down.
TEST_F(ReplyTest, AProcedureSentElsewhereFailsAndGoesNoFurther) {
    // This peer would answer with a good reply, so a client that followed the redirect would
    // report "ok 4".
    ScriptedPeer elsewhere(ScriptedPeer::http(kSevenCoins));
    for (const int status : {302, 307}) {
        peer.answerWith(ScriptedPeer::redirectTo(elsewhere.url(), status));
        EXPECT_EQ(run<Sp_A_MorvaneUpdateCoin>("me", "7", "1", "0", 4), "fail -999 4") << status;
    }
    // The failure code alone would not tell whether the form had been sent on; the peer's empty
    // request list does.
    EXPECT_TRUE(elsewhere.requests().empty());
}

// Reading six megabytes of text is long work. The thread that hears the reply, good or cut off, does a sliver
// of it: the text was read before it was heard.
TEST_F(ReplyTest, ALongReplyIsReadBeforeTheGameHearsIt) {
    const std::string longReply =
        R"({"result": 1, "AppsNum": 3, "Notes": ")" + std::string(6 << 20, 'x') + "\"}";
    // Reading the same text on this thread gives a yardstick that scales with the speed of the
    // machine.
    const double reading = workOf([&] {
        Json::Value root;
        Json::Reader().parse(longReply, root, /*collectComments=*/false);
    });
    // Without its closing brace the text fails only at the very end, after nearly all the work of
    // reading it.
    const std::pair<std::string, std::string> cases[] = {
        {longReply, "ok"},
        {longReply.substr(0, longReply.size() - 1), "fail -999"},
    };
    for (const auto& [body, heard] : cases) {
        reply(body);
        Listener<Sp_A_AppsNum> listener;
        Sp_A_AppsNum procedure(&listener);
        // Not done through run(), which would deliver the reply as well. Here the wait for the
        // request to finish is kept apart from the delivery, so that only the delivery is timed.
        procedure.execute();
        while (engine::HttpClient::instance().inFlight() > 0) std::this_thread::sleep_for(1ms);
        const double hearing = workOf([] { engine::MainQueue::instance().drain(); });
        EXPECT_EQ(listener.heard, heard);
        EXPECT_LT(hearing, reading / 4) << heard;
    }
    // Set by the first reply; the cut one left it alone.
    EXPECT_EQ(AppsInfo::AppsNum, 3);
}

TEST_F(ReplyTest, ARefusalIsPassedOnAndChangesNothing) {
    reply(R"({"result": -7, "Coin": 7})");
    EXPECT_EQ(run<Sp_UpdateCoinContinue>("me"), "fail -7");
    EXPECT_EQ(MemberInfo::coin, 0);
}

TEST_F(ReplyTest, MemberInfoMapsCostumesAndLoadsTheSpeed) {
    engine::Preferences::instance().setInt("UDKey_CharacterSpeed", 2);
    // BuyCharN lands at index N - 2: BuyChar5 at 3 and BuyChar13 at 11, the last of twelve.
    // BuyChar1 has no place in the list, and a CurChar of 13 is taken as 0.
    reply(R"({"result": 1, "CurChar": 13, "BuyChar1": 1, "BuyChar5": 1, "BuyChar13": 1})");
    EXPECT_EQ(run<Sp_A_MorvaneMemberInfo>("me"), "ok");
    EXPECT_EQ(MemberInfo::curChar, 0);
    EXPECT_EQ(MemberInfo::buyCharList, std::vector({0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}));
    // The stored setting 2 gives 45; the reset below brings back 90 although the preference is
    // still stored.
    EXPECT_EQ(MemberInfo::copSpeed, 45);

    resetHolders();
    EXPECT_FALSE(MemberInfo::owns(4));
    EXPECT_EQ(MemberInfo::copSpeed, 90);
}

TEST_F(ReplyTest, StartFlagsAreOnlyEverSet) {
    reply(R"({"result": 1, "IsShow": true, "IsUpdate": true, "IsMTShow": 1})");
    EXPECT_EQ(run<Sp_A_Start>("a.b"), "ok");
    // A 0 or a missing member does not clear a flag that is set. IsUpdate stays false throughout:
    // neither JSON true nor the text "1" sets it, yet both replies count as good.
    reply(R"({"result": 1, "IsShow": 0, "IsUpdate": "1"})");
    EXPECT_EQ(run<Sp_A_Start>("a.b"), "ok");
    EXPECT_TRUE(StartInfo::IsShow);
    EXPECT_TRUE(StartInfo::IsMTShow);
    EXPECT_FALSE(StartInfo::IsUpdate);
}

TEST_F(ReplyTest, RankingPagesAddUpAndTheFirstStartsAfresh) {
    MemberInfo::nickName = "me";
    // The row ranked 3 goes to RankingInfoList123 and the row ranked 4 to RankingInfoList, so two
    // pages leave two rows in each. The player's own row is known by its nickname and supplies
    // rank and time on later pages.
    reply(R"({"result": 1, "Ranking": -1, "ListArray": [
        {"NickName": "a", "Ranking": 3, "CurChar": -1},
        {"NickName": "me", "Ranking": 4, "ClearTime": 5000000000.9}]})");
    run<Sp_A_MorvaneRanking>("me", "2");
    run<Sp_A_MorvaneRanking>("me", "3");
    EXPECT_EQ(RankingInfo::RankingInfoList.size(), 2u);
    EXPECT_EQ(RankingInfo::RankingInfoList123.at(1).CurChar, 0);
    EXPECT_EQ(MemberInfo::ranking, 4);
    // The fraction is dropped, and the value needs more than 32 bits.
    EXPECT_EQ(MemberInfo::clearTime, 5000000000);

    run<Sp_A_MorvaneRanking>("me", "1");
    EXPECT_EQ(RankingInfo::RankingInfoList.size(), 1u);
    // On the first page the rank comes from the reply's own Ranking, not from the player's row,
    // and -1 becomes 0.
    EXPECT_EQ(MemberInfo::ranking, 0);

    // The first time is 2^63, one more than a signed 64-bit integer can hold. In the last case the
    // row's name, too long for a string's usual inline buffer, has been given before the time
    // fails.
    for (const char* wrong :
         {R"("ClearTime": 9223372036854775808)", R"("ListArray": 5)",
          R"("ListArray": [{"NickName": "long enough for the heap", "ClearTime": -1e30}])"}) {
        // Doubled braces are literal ones to fmt; the single pair in the middle takes the member.
        reply(fmt::format(R"({{"result": 1, {}}})", wrong));
        EXPECT_EQ(run<Sp_A_MorvaneRanking>("me", "1"), "fail -999") << wrong;
    }
}

TEST_F(ReplyTest, ADrawMarksWhatWasGrantedAndReportsWhatWasAsked) {
    MemberInfo::buyCharList.assign(12, 0);
    reply(kSevenCoins);
    // Without a Type there is no draw to report, so even a result of 1 is heard as a failure with
    // code 1. The coins are still taken over.
    EXPECT_EQ(run<Sp_A_MorvaneBuy>("me", "5", "1"), "fail 1");
    EXPECT_EQ(MemberInfo::coin, 7);
    // Type counts from 1, so 3 marks index 2. Both 0 and 13 fall outside the twelve entries and
    // mark nothing, yet the listener hears "ok" with the 5 that was asked for.
    for (const int granted : {0, 3, 13}) {
        reply(fmt::format(R"({{"result": 1, "Type": {}}})", granted));
        EXPECT_EQ(run<Sp_A_MorvaneBuy>("me", "5", "1"), "ok 5");
    }
    EXPECT_EQ(MemberInfo::buyCharList, std::vector({0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ReplyTest, AnOfferReplyWithoutAListKeepsTheOldOne) {
    // An empty row is accepted and gets a Type of -1, which makes the old list easy to recognise
    // afterwards.
    reply(R"({"result": 1, "ListArray": [{}]})");
    listOffers();
    reply(R"({"result": 1})");
    EXPECT_EQ(listOffers(), "ok 5491");
    EXPECT_EQ(VQOfferwallInfo::VQOfferwallInfoList.at(0).Type, -1);
}

/// Calls `action(holder, index)` for every holder, where std::get<index> finds it in HolderValues.
template <class Action>
void forEachHolder(const Action& action) {
    // The index travels as a type, an integral_constant, so an action can use it as a template
    // argument or let it convert to a plain number. The comma fold visits the holders in order.
    [&]<std::size_t... index>(std::index_sequence<index...>) {
        (action(std::get<index>(everyHolder()), std::integral_constant<std::size_t, index>()), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<HolderValues>>());
}

/// Gives every holder a value that no reply below sends, and every flag the value that a reply may change.
void plantKnownValues() {
    forEachHolder([](auto& holder, std::size_t index) {
        using Holder = std::remove_reference_t<decltype(holder)>;
        // Has to come before the arithmetic branch, because bool is an arithmetic type and 1000 +
        // index would turn into true. Flags are only ever set by replies, so a change shows only
        // from false.
        if constexpr (std::is_same_v<Holder, bool>) {
            holder = false;
        } else if constexpr (std::is_arithmetic_v<Holder>) {
            holder = static_cast<Holder>(1000 + index);
        } else if constexpr (std::is_same_v<Holder, std::string>) {
            holder = fmt::format("known {}", index);
        } else {
            // Two default elements make a cleared list, an added row and a replaced list of
            // another length all visible.
            holder.assign(2, {});
        }
    });
}

/// The places in everyHolder() of the holders that no longer have their value in `before`.
std::string changedSince(const HolderValues& before) {
    std::string changed;
    forEachHolder([&](const auto& holder, auto index) {
        if (!(holder == std::get<index>(before))) changed += fmt::format(" {}", index());
    });
    return changed;
}

// Each reply is good up to the last member that its procedure reads, which is of the wrong type or out of
// range.
TEST_F(ReplyTest, AReplyThatFailsAtItsLastMemberChangesNoHolder) {
    plantKnownValues();
    // Puts the planted nickname into the second row below, so that the reply contains the player's
    // own row and could change the rank and time too.
    const std::string me = MemberInfo::nickName;
    const std::string rankingRows = fmt::format(R"("ListArray": [
        {{"NickName": "a", "ClearTime": 61000, "Ranking": 1, "CurChar": 8}},
        {{"NickName": "{}", "ClearTime": 62000, "Ranking": 4}}])",
                                                me);
    // The first row is good and the second has text for its Type, so a list filled row by row in
    // place would show up as changed.
    const std::string offerRows = R"("ListArray": [{"Num": 1, "MemberTable": "o1", "Type": 0},
        {"Num": 2, "MemberTable": "o2", "Type": "2"}])";
    const struct {
        const char* procedure;
        std::function<std::string()> send;
        std::string members;
        // Used by the rows that name no outcome; procedures that also report a tag or type give
        // their own.
        const char* heard = "fail -999";
    } replies[] = {
        {"AppsNum", [] { return run<Sp_A_AppsNum>(); }, R"("AppsNum": "6")"},
        {"Apps", [] { return run<Sp_A_Apps>("a.b"); },
         R"("List": [{"AppName": "a", "LinkUrl": "l"}, {"AppName": "b", "LinkUrl": []}])"},
        {"MemberInfo", [] { return run<Sp_A_MorvaneMemberInfo>("me"); },
         R"("Coin": 5, "CurChar": 3, "BuyChar4": 1, "NickName": "n", "ClearTime": 9, "OS_Type": {}})"},
        {"Info", [] { return run<Sp_A_MorvaneInfo>(); },
         R"("Ad_Type": 1, "NickNameChangeCoin": 10, "VQOfferwallPrice": 50, "MemberTable": [])"},
        {"Start", [] { return run<Sp_A_Start>("a.b"); },
         R"("IsShow": 1, "NoticeText": "t", "IsUpdate": 1, "IsMTShow": 1, "MTPopupLink": [])"},
        {"AppsADS", [] { return run<Sp_A_AppsADS>("a.b"); },
         R"("List": [{"Title": "a", "IconUrl": "i"}, {"Title": "b", "IconUrl": []}])"},
        {"AppsADSDialog", [] { return run<Sp_A_AppsADSDialog>("a.b"); },
         R"("List": [{"Title": "a", "IconUrl": "i"}, {"Title": "b", "IconUrl": []}])"},
        {"NickName", [] { return run<Sp_A_MorvaneNickName>("me", "n"); }, R"("NickName": "n", "Coin": "5")"},
        {"UpdateOSType", [] { return run<Sp_MorvaneUpdateOSType>("me", "A"); }, R"("OS_Type": [])"},
        {"Ranking, first page, as filed", [] { return run<Sp_A_MorvaneRanking>("me", "1"); },
         rankingRows + R"(, "ClearTime": 1e300)"},
        {"Ranking, first page", [] { return run<Sp_A_MorvaneRanking>("me", "1"); },
         rankingRows + R"(, "ClearTime": 5, "Ranking": 2, "Total": 1e300)"},
        {"Ranking, later page", [] { return run<Sp_A_MorvaneRanking>("me", "2"); },
         rankingRows + R"(, "Total": "9")"},
        {"Buy", [] { return run<Sp_A_MorvaneBuy>("me", "5", "1"); }, R"("Coin": 5, "Type": "5")"},
        {"UpdateCurChar", [] { return run<Sp_A_MorvaneUpdateCurChar>("me", "3"); }, R"("CurChar": "3")"},
        {"UpdateCoinContinue", [] { return run<Sp_UpdateCoinContinue>("me"); }, R"("Coin": "5")"},
        {"UpdateOfferCoin", [] { return run<Sp_UpdateOfferCoin>("me", "1"); }, R"("Coin": "5")"},
        {"UpdateCoinUnityAds", [] { return run<Sp_A_MorvaneUpdateCoinUnityAds>("me"); }, R"("Coin": "5")"},
        {"UpdateCoinInApp", [] { return run<Sp_A_MorvaneUpdateCoinInApp>("me", "coin_pack_1"); },
         R"("Coin": 5, "InAppCoin": "300")"},
        {"UpdateCoin", [] { return run<Sp_A_MorvaneUpdateCoin>("me", "5", "0", "61000", 4); },
         R"("Coin": "5")", "fail -999 4"},
        {"offer list", listOffers, offerRows, "fail -999 5491"},
        {"offer check", [] { return checkOffer("o1"); }, R"("IMT": ["o1"])", "fail -999 5492"},
        {"offer claim", [] { return claimOffer("o1", 50); }, R"("Coin": "50")", "fail -999 5493"},
    };
    // A copy of the values, taken after planting. Assigning it back to everyHolder() writes to the
    // holders themselves.
    const HolderValues before = everyHolder();
    for (const auto& [procedure, send, members, heard] : replies) {
        reply(fmt::format(R"({{"result": 1, {}}})", members));
        EXPECT_EQ(send(), heard) << procedure;
        EXPECT_EQ(changedSince(before), "") << procedure;
        // Keeps a change made by one procedure from being reported again for those after it.
        everyHolder() = before;
    }
}

class ProcedureLifetimeTest : public ScriptedServerFixture {
protected:
    // Both requests leave before any reply is delivered, so whatever `meanwhile` does happens
    // while two replies are still due.
    std::string sendTwice(const std::function<void()>& meanwhile = [] {}) {
        reply(kSevenCoins);
        procedure->execute("me");
        procedure->execute("me");
        meanwhile();
        deliverReplies();
        return listener.heard;
    }

    // Comes before the procedure, which is given its address and is destroyed first.
    Listener<Sp_UpdateCoinContinue> listener;
    std::unique_ptr<Sp_UpdateCoinContinue> procedure = std::make_unique<Sp_UpdateCoinContinue>(&listener);
};

TEST_F(ProcedureLifetimeTest, StoppingDropsOnlyTheLatestReply) {
    EXPECT_EQ(sendTwice([&] { procedure->netManager.stopResponseCallBack(); }), "ok");
}

TEST_F(ProcedureLifetimeTest, NoReplyReachesADestroyedProcedure) {
    // The coins stay at 0 as well: a reply to a destroyed procedure neither calls the listener nor
    // touches the holders.
    EXPECT_EQ(sendTwice([&] { procedure.reset(); }), "");
    EXPECT_EQ(MemberInfo::coin, 0);
}

TEST_F(ProcedureLifetimeTest, AListenerThatThrowsHearsAFailure) {
    // An int and not a std::exception, so a handler for standard exceptions alone would miss it.
    // The first reply gives "ok" and throws, the failure follows, and the second reply gives a
    // plain "ok" because the action has been used up.
    listener.then = [] { throw 0; };
    EXPECT_EQ(sendTwice(), "ok, fail -999, ok");
    EXPECT_EQ(MemberInfo::coin, 7);  // What it was told of stays.
}

TEST_F(ProcedureLifetimeTest, AListenerMayDestroyItsProcedureAndThenThrow) {
    // The procedure is gone while its own callback is still running, so nothing may use it after
    // the throw. No failure is reported for the first reply, and the second one is dropped.
    listener.then = [&] {
        procedure.reset();
        throw 0;
    };
    EXPECT_EQ(sendTwice(), "ok");
}

TEST_F(ProcedureLifetimeTest, HoldersAreUpdatedWithoutAListener) {
    // Taken away before sending, so no reply has anyone to call, but the coins must still arrive.
    procedure->delegate = nullptr;
    EXPECT_EQ(sendTwice(), "");
    EXPECT_EQ(MemberInfo::coin, 7);
}

}  // namespace
