/*
 * Sends requests through the one shared HttpClient to scripted local servers and checks both the
 * replies and what the servers saw. Transfers work on other threads, while callbacks run on the
 * test's thread when deliverReplies is called. Most tests therefore send, deliver, and then look
 * at what the callback stored. Where a request is given up, the tests first wait for the state
 * they mean to interrupt, so the outcome does not hang on timing.
 */
#include "engine/io/HttpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <new>

#include "tests/support/Eventually.h"
#include "tests/support/ScarceMemory.h"
#include "tests/support/ScriptedPeer.h"

namespace engine {
namespace {
using namespace std::chrono_literals;

constexpr auto kPicture = HttpRequest::Redirects::AFew;

// Sends and waits for the reply. The callback writes to a local variable, so the transfer must be
// finished before this returns; a callback that never came leaves the body "no reply".
HttpResponse send(HttpRequest request) {
    HttpResponse response{.body = "no reply"};
    const auto transfer =
        HttpClient::instance().send(std::move(request), [&](const auto& reply) { response = reply; });
    deliverReplies();
    EXPECT_FALSE(transfer.pending());
    return response;
}

HttpResponse get(const std::string& url, HttpRequest::Redirects redirects = HttpRequest::Redirects::None) {
    return send({.url = url, .redirects = redirects});
}

// For requests that will be given up: a callback fails the test. The caller has to hold on to the
// transfer, since cancelling, overwriting or destroying it is what gives the request up.
HttpTransfer sendUnheard(const ScriptedPeer& peer, HttpRequest::Method method = HttpRequest::Method::Get) {
    return HttpClient::instance().send({.method = method, .url = peer.url()},
                                       [](const auto&) { ADD_FAILURE() << "called back"; });
}

TEST(HttpClientTest, FollowsRedirectsAndKeepsEveryByte) {
    // The length is passed because the zero byte would otherwise end the text after one letter.
    const std::string bytes("a\0\xff", 3);
    const ScriptedPeer target(ScriptedPeer::http(bytes));
    const ScriptedPeer signpost(ScriptedPeer::redirectTo(target.url()));
    const auto response = get(signpost.url(), kPicture);
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, bytes);
}

TEST(HttpClientTest, SpeaksNothingButHttp) {
    ScriptedPeer target;
    // Cutting off the four letters of "http" keeps the peer's own address, so a client that did
    // speak gopher would reach the target and show up in its requests.
    const auto gopher = "gopher" + target.url().substr(4) + "_x%0D%0A";
    const ScriptedPeer signpost(ScriptedPeer::redirectTo(gopher));
    EXPECT_FALSE(get(gopher).succeeded);
    EXPECT_FALSE(get(signpost.url(), kPicture).succeeded);
    EXPECT_TRUE(target.requests().empty());
}

// A server that sends a procedure's form on, or turns it into a fetch elsewhere, is refused as though it
// were down; so is one that sends it back to itself.
TEST(HttpClientTest, AFormReachesNoServerButTheOneItIsSentTo) {
    ScriptedPeer elsewhere(ScriptedPeer::http("{}"));
    for (const int status : {301, 302, 303, 307, 308}) {
        ScriptedPeer server(ScriptedPeer::redirectTo(elsewhere.url(), status));
        // The GET carries the form as well, so the refusal cannot depend on the method alone.
        for (const auto method : {HttpRequest::Method::Post, HttpRequest::Method::Get}) {
            EXPECT_FALSE(send({.method = method, .url = server.url(), .body = "MemberID=key"}).succeeded)
                << status;
        }
        server.answerWith(ScriptedPeer::redirectTo(server.url() + "again", status));
        EXPECT_FALSE(send({.method = HttpRequest::Method::Post, .url = server.url()}).succeeded) << status;
        // The POST, the GET and the second POST. Following the redirect back to the server itself
        // would add a fourth.
        EXPECT_EQ(server.requests().size(), 3u) << status;
    }
    EXPECT_TRUE(elsewhere.requests().empty());
}

TEST(HttpClientTest, APictureFollowsAFewRedirectsAndNoMore) {
    ScriptedPeer picture(ScriptedPeer::http("picture"));
    // Each one redirect further from the picture than the one before.
    std::vector<std::unique_ptr<ScriptedPeer>> signposts;
    for (long hops = 1; hops <= HttpClient::kMaxRedirects + 1; ++hops)
        signposts.push_back(std::make_unique<ScriptedPeer>(
            ScriptedPeer::redirectTo(signposts.empty() ? picture.url() : signposts.back()->url())));
    // The signpost at index i is i + 1 redirects from the picture, so this one needs exactly the
    // number allowed and the last one needs one more.
    EXPECT_EQ(get(signposts.at(HttpClient::kMaxRedirects - 1)->url(), kPicture).body, "picture");
    EXPECT_EQ(picture.requests().size(), 1u);
    EXPECT_FALSE(get(signposts.back()->url(), kPicture).succeeded);
    // Still the one request from before: the chain that is too long is dropped before it reaches
    // the picture.
    EXPECT_EQ(picture.requests().size(), 1u);
}

TEST(HttpClientTest, LimitsTheBodySize) {
    ScriptedPeer peer(ScriptedPeer::http(std::string(HttpClient::kMaxBodySize, 'x')));
    EXPECT_TRUE(get(peer.url()).succeeded);
    // A body of exactly the limit passes, and a single byte more fails the whole request.
    peer.answerWith(ScriptedPeer::http(std::string(HttpClient::kMaxBodySize + 1, 'x')));
    EXPECT_FALSE(get(peer.url()).succeeded);
}

TEST(HttpClientTest, ReachesLoopbackWithoutTheProxy) {
    ScriptedPeer proxy, peer;
    setenv("http_proxy", proxy.url().c_str(), 1);
    EXPECT_TRUE(get(peer.url()).succeeded);
    unsetenv("http_proxy");
    EXPECT_TRUE(proxy.requests().empty());
}

TEST(HttpClientTest, APostGivenUpStillGoesThroughButIsNotHeard) {
    ScriptedPeer peer;
    constexpr auto kPost = HttpRequest::Method::Post;
    // Given up straight after sending, yet the peer must still receive it, as a POST may change
    // something on the server.
    sendUnheard(peer, kPost).cancel();
    auto transfer = sendUnheard(peer, kPost);
    EXPECT_TRUE(transfer.pending());
    // Overwriting the transfer gives up the second POST while it may still be under way.
    transfer = sendUnheard(peer, kPost);
    // Once nothing is in flight the third reply waits in the queue, so the next line tests giving
    // up at the last possible moment, between arrival and delivery.
    ASSERT_TRUE(eventually([] { return HttpClient::instance().inFlight() == 0; }));
    transfer = {};  // Its reply is already in the queue.
    deliverReplies();
    EXPECT_EQ(peer.requests().size(), 3u);
}

TEST(HttpClientTest, WorkOnAReplyIsDoneOffTheMainThreadAndCanFailIt) {
    ScriptedPeer peer(ScriptedPeer::http("picture"));
    for (const bool acceptable : {true, false}) {
        std::thread::id worker;
        HttpResponse response;
        const auto prepare = [&](const std::string& body, const std::stop_token&) {
            worker = std::this_thread::get_id();
            return acceptable && body == "picture";
        };
        const auto transfer = HttpClient::instance().send({.url = peer.url(), .prepare = prepare},
                                                          [&](const auto& reply) { response = reply; });
        deliverReplies();
        EXPECT_NE(worker, std::this_thread::get_id());
        EXPECT_EQ(response.succeeded, acceptable);
        // Work that returns false fails the reply and also takes its body away.
        EXPECT_EQ(response.body, acceptable ? "picture" : "");
    }

    bool prepared = false;
    // The peer holds its answer back until after the cancel, so the work cannot have begun before
    // the request was given up.
    peer.hold();
    HttpClient::instance()
        .send({.url = peer.url(), .prepare = [&](const auto&, const auto&) { return prepared = true; }},
              [](const auto&) {})
        .cancel();
    peer.release();
    deliverReplies();
    EXPECT_FALSE(prepared);
}

TEST(HttpClientTest, WhateverGoesWrongInTheWorkOnAReplyFailsIt) {
    ScriptedPeer peer(ScriptedPeer::http("a picture too large to decode"));
    for (const auto method : {HttpRequest::Method::Get, HttpRequest::Method::Post}) {
        // Starts out as succeeded, so only a reply that really arrives as failed can pass the
        // checks below.
        HttpResponse response{.succeeded = true};
        const auto transfer = HttpClient::instance().send(
            {.method = method,
             .url = peer.url(),
             .prepare = [](const auto&, const auto&) -> bool { throw std::bad_alloc(); }},
            [&](const auto& reply) { response = reply; });
        deliverReplies();
        EXPECT_FALSE(transfer.pending());
        EXPECT_FALSE(response.succeeded);
        EXPECT_EQ(response.body, "");
    }
}

// Wherever memory runs out, the request is refused on the spot or its reply comes, and the process goes on.
TEST(HttpClientTest, RunningOutOfMemoryFailsARequestAndNothingElse) {
    ScriptedPeer peer(ScriptedPeer::http("picture"));
    // Each round lets one more allocation succeed before memory runs out, which moves the failure
    // through the request one allocation at a time. The loop ends with the first round in which
    // nothing failed.
    for (long successes = 0;; ++successes) {
        int replies = 0;
        bool refused = false;
        bool ranOut = false;
        // Declared outside the block so that the transfer outlives the shortage and its reply can
        // still be delivered.
        HttpTransfer transfer;
        {
            const memory::RunsOut scarce(successes);
            try {
                transfer = HttpClient::instance().send({.url = peer.url()}, [&](const auto&) { ++replies; });
            } catch (const std::bad_alloc&) {
                refused = true;
            }
            ranOut = scarce.happened();
        }
        deliverReplies();
        // Exactly one outcome each time: a request refused by an exception gets no reply, and an
        // accepted one gets a single reply.
        EXPECT_EQ(replies, refused ? 0 : 1) << successes;
        if (!ranOut) break;
    }

    // After the fetch, on the transfer's own thread.
    HttpResponse response;
    // Memory runs out inside the work itself, so handing over the finished reply must need no
    // further allocation on that thread.
    const auto transfer = HttpClient::instance().send({.url = peer.url(),
                                                       .prepare =
                                                           [](const auto&, const auto&) {
                                                               memory::runOutForGood();
                                                               return true;
                                                           }},
                                                      [&](const auto& reply) { response = reply; });
    deliverReplies();
    EXPECT_EQ(response.body, "picture");
}

TEST(HttpClientTest, AGetGivenUpLetsGoOfItsLineAtOnceWhateverTheServerDoes) {
    constexpr int kTransfers = 8;
    ScriptedPeer peer(ScriptedPeer::kSilence);
    std::vector<HttpTransfer> transfers;
    for (int sent = 0; sent < kTransfers; ++sent) transfers.push_back(sendUnheard(peer));
    // All eight requests must have arrived first, or some would be given up before they held a
    // line.
    ASSERT_TRUE(eventually([&] { return peer.requests().size() == kTransfers; }));
    EXPECT_EQ(peer.openLines(), kTransfers);

    // A line kept until its fetch times out would take many times as long.
    constexpr auto kAMoment = 5s;
    const auto start = std::chrono::steady_clock::now();
    // Destroying the transfers is what gives them up.
    transfers.clear();
    deliverReplies();
    EXPECT_LT(std::chrono::steady_clock::now() - start, kAMoment);
    EXPECT_EQ(peer.openLines(kAMoment), 0);
}

TEST(HttpClientTest, WorkOnAReplyStopsOnceNobodyWillHearIt) {
    ScriptedPeer peer(ScriptedPeer::http("picture"));
    // The same work is interrupted in two ways: by cancelling its transfer, and by abandoning
    // everything.
    for (const bool quitting : {false, true}) {
        std::atomic<bool> started = false;
        std::atomic<bool> stopped = false;
        const auto prepare = [&](const std::string&, const std::stop_token& stop) {
            started = true;
            while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
            // The work reports success even though it was stopped, and still the callback must not
            // run.
            return stopped = true;
        };
        auto transfer = HttpClient::instance().send({.url = peer.url(), .prepare = prepare},
                                                    [](const auto&) { ADD_FAILURE() << "called back"; });
        // Waits until the work is running; a cancel before that could keep it from starting at
        // all.
        ASSERT_TRUE(eventually([&] { return started.load(); }));
        const auto start = std::chrono::steady_clock::now();
        quitting ? HttpClient::instance().abandonAll() : transfer.cancel();
        deliverReplies();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 800ms);
        // The work refers to this round's variables, so it must have ended before they go out of
        // scope.
        EXPECT_TRUE(stopped) << quitting;
    }
}

TEST(HttpClientTest, AbandoningDoesNotWaitForASilentServer) {
    ScriptedPeer peer(ScriptedPeer::kSilence);
    const auto transfer = sendUnheard(peer);
    ASSERT_TRUE(eventually([&] { return !peer.requests().empty(); }));

    const auto start = std::chrono::steady_clock::now();
    HttpClient::instance().abandonAll();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 800ms);
    // Abandoning settles the transfer at once, before any replies are delivered.
    EXPECT_FALSE(transfer.pending());
    deliverReplies();
}

}  // namespace
}  // namespace engine
