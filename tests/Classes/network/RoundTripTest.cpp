/*
 * Runs the procedures against a server with a fresh database, and checks both the returned result
 * text and the static holders that the replies fill. Within a test the calls build on each other:
 * balance, names and confirmed offers stay on the server from one call to the next.
 */
#include "ProcedureFixture.h"
#include "server/GameServer.h"
#include "tests/support/ScratchFolder.h"

namespace {

/// The procedures against the real server, over HTTP.
class RoundTripTest : public ProcedureFixture {
protected:
    RoundTripTest() { NetManager::setBaseUrl(gameServer.url()); }

    // Tells a PNG by its first four bytes, so an empty body or an error page gives false.
    static bool isPicture(const std::string& url) {
        std::string bytes;
        const auto transfer = engine::HttpClient::instance().send(
            {.url = url}, [&](const auto& response) { bytes = response.body; });
        // The callback fills bytes, so the reply must be delivered before they are read.
        deliverReplies();
        return bytes.starts_with("\x89PNG");
    }

    // Declared before the server, whose database lies in it, so it is destroyed after the server.
    ScratchFolder folder;
    server::GameServer gameServer{
        {.database = folder / "server.db", .catalog = MORVANE_FIXTURES "/catalog.json"}};
};

TEST_F(RoundTripTest, StartUpBringsTheCatalog) {
    EXPECT_EQ(run<Sp_A_AppsNum>(), "ok");
    EXPECT_EQ(run<Sp_A_Apps>("a.b"), "ok");
    EXPECT_EQ(run<Sp_A_MorvaneInfo>(), "ok");
    EXPECT_EQ(run<Sp_A_Start>("a.b"), "ok");
    EXPECT_EQ(run<Sp_A_AppsADS>("a.b"), "ok");
    EXPECT_EQ(run<Sp_A_AppsADSDialog>("a.b"), "ok");

    EXPECT_EQ(AppsInfo::AppsNum, 6);
    EXPECT_EQ(AppsInfo::AppsList.at(0).AppName, "열쇠 도둑");
    EXPECT_EQ(MemberInfo::VQOfferwallPrice, 50);
    EXPECT_EQ(MemberInfo::endTime, 8);
    EXPECT_TRUE(StartInfo::IsShow && StartInfo::IsMTShow);
    for (const auto& app : AppsInfo::AppsList) EXPECT_TRUE(isPicture(app.AppIconUrl)) << app.AppName;
    EXPECT_TRUE(isPicture(AppsADSInfo::ADSList.at(1).ImageUrl));
    EXPECT_TRUE(isPicture(AppsADSInfo::ADSDialogList.at(1).IconUrl));
}

TEST_F(RoundTripTest, AnAccountEarnsSpendsAndIsReadBack) {
    EXPECT_EQ(run<Sp_A_MorvaneNickName>("me", "탈옥+=&%26"), "ok");
    EXPECT_EQ(run<Sp_A_MorvaneNickName>("you", "탈옥+=&%26"), "fail -100");
    // The first name was free, but a change needs coins. The account has none yet, so this, the
    // continue and the purchase below are all refused.
    EXPECT_EQ(run<Sp_A_MorvaneNickName>("me", "날쌘돌이"), "fail -200");
    EXPECT_EQ(run<Sp_UpdateCoinContinue>("me"), "fail -100");
    EXPECT_EQ(run<Sp_A_MorvaneBuy>("me", "8", "1"), "fail -200");

    EXPECT_EQ(run<Sp_A_MorvaneUpdateCoinInApp>("me", "coin_pack_1"), "ok 330");
    EXPECT_EQ(run<Sp_A_MorvaneBuy>("me", "8", "1"), "ok 8");
    EXPECT_EQ(run<Sp_A_MorvaneUpdateCurChar>("me", "8"), "ok");
    EXPECT_EQ(run<Sp_UpdateCoinContinue>("me"), "ok");
    EXPECT_EQ(run<Sp_UpdateOfferCoin>("me", "1"), "ok");
    EXPECT_EQ(run<Sp_A_MorvaneUpdateCoinUnityAds>("me"), "ok");
    EXPECT_EQ(run<Sp_A_MorvaneUpdateCoin>("me", "5", "0", "61000", 3), "ok 3");
    EXPECT_EQ(run<Sp_MorvaneUpdateOSType>("me", "Android"), "ok");

    resetHolders();
    EXPECT_EQ(run<Sp_A_MorvaneMemberInfo>("me"), "ok");
    // In the order of the calls above: 330 bought, 100 spent on character 8, 30 on the continue,
    // then 1, 10 and 5 earned, which leaves 216.
    EXPECT_EQ(MemberInfo::coin, 330 - 100 - 30 + 1 + 10 + 5);
    EXPECT_EQ(MemberInfo::nickName, "탈옥+=&%26");
    EXPECT_EQ(MemberInfo::curChar, 8);
    EXPECT_EQ(MemberInfo::buyCharList, std::vector({0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(MemberInfo::clearTime, 61000);
    EXPECT_EQ(MemberInfo::osType, "Android");

    EXPECT_EQ(run<Sp_A_MorvaneRanking>("me", "1"), "ok");
    EXPECT_EQ(MemberInfo::ranking, 1);
    EXPECT_EQ(RankingInfo::RankingInfoList123.at(0).CurChar, 8);

    // 100 in place of a character number unlocks all twelve at once, for another 100 coins. With
    // 30 for the new name, 216 falls to 86.
    EXPECT_EQ(run<Sp_A_MorvaneBuy>("me", "100", "1"), "ok 100");
    EXPECT_EQ(MemberInfo::buyCharList, std::vector(12, 1));
    EXPECT_EQ(run<Sp_A_MorvaneUpdateCurChar>("me", "12"), "ok");
    EXPECT_EQ(run<Sp_A_MorvaneNickName>("me", "날쌘돌이"), "ok");
    EXPECT_EQ(MemberInfo::coin, 216 - 100 - 30);
}

TEST_F(RoundTripTest, AnOfferPaysOnceAtTheServersPrice) {
    const auto& offers = VQOfferwallInfo::VQOfferwallInfoList;
    EXPECT_EQ(listOffers(), "ok 5491");
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_TRUE(isPicture(offers[1].IconUrl));

    EXPECT_EQ(checkOffer("offer_fishing"), "ok 5492");
    EXPECT_EQ(offers[1].Type, VQOfferwallInfoItem::kConfirmed);
    listOffers();
    EXPECT_EQ(offers[0].Type, VQOfferwallInfoItem::kOffered);
    EXPECT_EQ(offers[1].Type, VQOfferwallInfoItem::kConfirmed);

    // The claim names 9999 coins, but the balance rises from 0 to the server's 50.
    EXPECT_EQ(claimOffer("offer_fishing", 9999), "ok 5493");
    EXPECT_EQ(MemberInfo::coin, 50);
    EXPECT_EQ(claimOffer("offer_fishing", 50), "fail -300 5493");
    // A refused claim leaves all three entries, while a refused check takes the offer off the
    // list, and a new listing omits it too.
    EXPECT_EQ(offers.size(), 3u);
    EXPECT_EQ(checkOffer("offer_fishing"), "fail -300 5492");
    EXPECT_EQ(offers.size(), 2u);
    listOffers();
    EXPECT_EQ(offers.size(), 2u);
}

}  // namespace
