/*
 * Runs network procedures against a scripted server and turns their callbacks into short strings
 * that a test can compare. A Listener is generated for each procedure listed below, pairing its
 * delegate interface with a Transcript. The run helper creates listener and procedure, sends the
 * request, delivers the replies and returns the transcript. Holders and client settings are shared
 * by the whole process, so the fixture's destructor resets them.
 */
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "framework/VQBase64.h"
#include "network/CoinProcedures.h"
#include "network/CostumeProcedures.h"
#include "network/Holders.h"
#include "network/MemberProcedures.h"
#include "network/OfferwallProcedure.h"
#include "network/RankingProcedure.h"
#include "network/StartProcedures.h"
#include "tests/support/ScriptedPeer.h"

/// Listens to any procedure and writes down what it hears, like "ok", "ok 7" or "fail -999".
template <class Sp>
struct Listener;

struct Transcript {
    template <class... Values>
    void note(const char* outcome, Values... values) {
        if (!heard.empty()) heard += ", ";
        // The fold starts from the outcome, so a call without values leaves just "ok", and
        // note("fail", -999, 4) leaves "fail -999 4".
        heard += (std::string(outcome) + ... + fmt::format(" {}", values));
        // The action is taken out before it runs, so it happens once even if it throws and the
        // listener is called again. The text is already written by then and survives the throw.
        if (const auto action = std::exchange(then, nullptr)) action();
    }

    std::string heard;
    std::function<void()> then;  ///< Runs inside the next call.
};

// The parameter and value lists arrive in their own parentheses, which keep their commas from
// splitting the macro's arguments. The values are pasted right after note and become its call.
#define LISTENER(Sp, successParameters, successValues, failParameters, failValues) \
    template <>                                                                    \
    struct Listener<Sp> : Sp##Delegate, Transcript {                               \
        void on##Sp##Success successParameters override { note successValues; }    \
        void on##Sp##Fail failParameters override { note failValues; }             \
    }
#define PLAIN_LISTENER(Sp) LISTENER(Sp, (), ("ok"), (int code), ("fail", code))

PLAIN_LISTENER(Sp_A_AppsNum);
PLAIN_LISTENER(Sp_A_Apps);
PLAIN_LISTENER(Sp_A_Start);
PLAIN_LISTENER(Sp_A_AppsADS);
PLAIN_LISTENER(Sp_A_AppsADSDialog);
PLAIN_LISTENER(Sp_A_MorvaneMemberInfo);
PLAIN_LISTENER(Sp_A_MorvaneInfo);
PLAIN_LISTENER(Sp_A_MorvaneNickName);
PLAIN_LISTENER(Sp_MorvaneUpdateOSType);
PLAIN_LISTENER(Sp_A_MorvaneRanking);
PLAIN_LISTENER(Sp_A_MorvaneUpdateCurChar);
PLAIN_LISTENER(Sp_UpdateCoinContinue);
PLAIN_LISTENER(Sp_UpdateOfferCoin);
PLAIN_LISTENER(Sp_A_MorvaneUpdateCoinUnityAds);
LISTENER(Sp_A_MorvaneBuy, (int type), ("ok", type), (int code), ("fail", code));
LISTENER(Sp_A_MorvaneUpdateCoinInApp, (int coins), ("ok", coins), (int code), ("fail", code));
// This one and the next also hand the caller's own number back on failure, so it shows in the
// transcript after the code.
LISTENER(Sp_A_MorvaneUpdateCoin, (int tag), ("ok", tag), (int code, int tag), ("fail", code, tag));
LISTENER(Sp_VQOfferwallList, (int type), ("ok", type), (int code, int type), ("fail", code, type));

/// Runs procedures to their end, and leaves the holders and settings as it found them.
class ProcedureFixture : public testing::Test {
protected:
    ~ProcedureFixture() override {
        resetHolders();
        VQBase64::setAlphabet(VQBase64::kDefaultAlphabet);
        using engine::HttpClient;
        HttpClient::instance().setTimeouts(HttpClient::kConnectTimeout, HttpClient::kTotalTimeout);
    }

    /// Returns what the listener heard.
    template <class Sp, auto operation = &Sp::execute>
    static std::string run(const auto&... arguments) {
        // Declared before the procedure, which holds its address, and so destroyed after it.
        Listener<Sp> listener;
        Sp procedure(&listener);
        (procedure.*operation)(arguments...);
        // Must come before the procedure goes out of scope, since a destroyed procedure passes on
        // no reply.
        deliverReplies();
        return listener.heard;
    }

    using Offerwall = Sp_VQOfferwallList;
    static std::string listOffers() { return run<Offerwall>("me", "game", Offerwall::kList); }
    static std::string checkOffer(const char* offer) {
        return run<Offerwall, &Offerwall::executeCheck>("me", "game", offer, Offerwall::kCheck);
    }
    static std::string claimOffer(const char* offer, int coins) {
        // The coins go before the offer here, unlike in claimOffer's own parameters.
        return run<Offerwall, &Offerwall::executeCoinUpdate>("me", "game", coins, offer, Offerwall::kGrant);
    }
};

/// Puts a scripted peer in the server's place.
class ScriptedServerFixture : public ProcedureFixture {
protected:
    // The peer is a member, so it is already built and has its address when this body runs.
    ScriptedServerFixture() { NetManager::setBaseUrl(peer.url()); }

    // The answer stays in place for later requests, so one call can serve several runs.
    void reply(const std::string& json) { peer.answerWith(ScriptedPeer::http(json)); }

    ScriptedPeer peer;
};
