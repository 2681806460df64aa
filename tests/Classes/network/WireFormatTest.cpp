/*
 * Pins down the exact bytes of the requests and the text forms behind them. A table pairs a call
 * with its path and body, and the loop sends each one and compares it with the newest request the
 * scripted peer recorded. The other tests check the Base64 codec and the refusal of unusable
 * alphabets and base addresses.
 */
#include <gmock/gmock.h>

#include "ProcedureFixture.h"

namespace {
using WireFormatTest = ScriptedServerFixture;

const std::string kStandardAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

TEST_F(WireFormatTest, EveryProcedureSendsItsExactForm) {
    // Set before anything is sent, since the bodies below are written in the standard alphabet:
    // a.b becomes YS5i.
    VQBase64::setAlphabet(kStandardAlphabet);
    // Not all fields are encoded: Start sends a.b as it is, while Apps sends YS5i. Of the
    // nickname's marks only & and % are escaped, and Base64 keeps its own +, / and =. The last
    // argument of MorvaneUpdateCoin, 9, does not appear in the body.
    const struct {
        std::function<void()> send;
        std::string path, body;
    } cases[] = {
        {[] { run<Sp_A_AppsNum>(); }, "Apps/AppsNum.jsp", ""},
        {[] { run<Sp_A_Apps>("a.b"); }, "Apps/Apps.jsp", "PackageName=YS5i"},
        {[] { run<Sp_A_Start>("a.b"); }, "Start/Start.jsp", "PackageName=a.b"},
        {[] { run<Sp_A_AppsADS>("a.b"); }, "AppsADS/AppsADS.jsp", "PackageName=YS5i"},
        {[] { run<Sp_A_AppsADSDialog>("a.b"); }, "AppsADS/AppsADSDialog.jsp", "PackageName=YS5i"},
        {[] { run<Sp_A_MorvaneInfo>(); }, "Game/Morvane/MorvaneInfo.jsp", ""},
        {[] { run<Sp_A_MorvaneMemberInfo>(">>>???"); }, "Game/Morvane/MorvaneMemberInfo.jsp",
         "MemberID=Pj4+Pz8/"},
        {[] { run<Sp_A_MorvaneNickName>("me", "탈옥 &%+="); }, "Game/Morvane/MorvaneNickName.jsp",
         "MemberID=bWU=&NickName=탈옥 %26%25+=&Type=1"},
        {[] { run<Sp_MorvaneUpdateOSType>("me", "A"); }, "Game/Morvane/MorvaneUpdateOSType.jsp",
         "MemberID=bWU=&OS_Type=A"},
        {[] { run<Sp_A_MorvaneRanking>("me", "2"); }, "Game/Morvane/MorvaneRanking.jsp",
         "MemberID=bWU=&Page=2&Type=Type"},
        {[] { run<Sp_A_MorvaneBuy>("me", "100", "17"); }, "Game/Morvane/MorvaneBuy.jsp",
         "MemberID=bWU=&Type=MTAw&Type2=17"},
        {[] { run<Sp_A_MorvaneUpdateCurChar>("me", "8"); }, "Game/Morvane/MorvaneUpdateCurChar.jsp",
         "MemberID=bWU=&CurChar=OA=="},
        {[] { run<Sp_A_MorvaneUpdateCoin>("me", "5", "0", "61000", 9); },
         "Game/Morvane/MorvaneUpdateCoin.jsp", "MemberID=bWU=&Coin=NQ==&Type=MA==&ClearTime=NjEwMDA="},
        {[] { run<Sp_A_MorvaneUpdateCoinInApp>("me", "coin_pack_0"); },
         "Game/Morvane/MorvaneUpdateCoinInApp.jsp", "MemberID=bWU=&ProductId=Y29pbl9wYWNrXzA="},
        {[] { run<Sp_UpdateCoinContinue>("me"); }, "Game/Morvane/UpdateCoinContinue.jsp", "MemberID=bWU="},
        {[] { run<Sp_UpdateOfferCoin>("me", "1"); }, "Game/Morvane/UpdateCoin.jsp",
         "MemberID=bWU=&Coin=MQ=="},
        {[] { run<Sp_A_MorvaneUpdateCoinUnityAds>("me"); }, "Game/Morvane/MorvaneUpdateCoinUnityAds.jsp",
         "MemberID=bWU="},
        {[] { listOffers(); }, "Ostwald/VQOfferwall.jsp",
         "MemberID=bWU=&CurMemberTable=Z2FtZQ==&Type=NTQ5MQ=="},
        {[] { checkOffer("x"); }, "Ostwald/VQOfferwall.jsp",
         "MemberID=bWU=&CurMemberTable=Z2FtZQ==&IMT=eA==&Type=NTQ5Mg=="},
        {[] { claimOffer("x", 50); }, "Ostwald/VQOfferwall.jsp",
         "MemberID=bWU=&CurMemberTable=Z2FtZQ==&Coin=NTA=&IMT=eA==&Type=NTQ5Mw=="},
    };
    for (const auto& [send, path, body] : cases) {
        send();
        ASSERT_FALSE(peer.requests().empty());
        // Were nothing sent, this would be the previous case's request, whose path or body
        // differs.
        const auto request = peer.requests().back();
        EXPECT_THAT(request.head, testing::StartsWith("POST /" + path + " HTTP/1.1\r\n"));
        EXPECT_THAT(
            request.head,
            testing::HasSubstr("\r\nContent-Type: application/x-www-form-urlencoded; charset=utf-8\r\n"));
        EXPECT_EQ(request.body, body) << path;
    }
}

TEST(CodecTest, IsBase64OverItsAlphabet) {
    const VQBase64 standard(kStandardAlphabet);
    // The lengths cover two, one and no padding signs. The last vector states its length because a
    // plain C string would end at the zero byte; 00 FF FE splits into the values 0, 15, 63 and 62,
    // which are A, P, / and +.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\0\xff\xfe", 3}, "AP/+"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(standard.Base64Encode(bytes), text);
        EXPECT_EQ(standard.Base64Decode(text), bytes);
    }
    // Line breaks are skipped and the padding ends the text, so the second Zm9v adds nothing.
    EXPECT_EQ(standard.Base64Decode("Zm9v\r\nYg==Zm9v"), "foob");
    // One symbol holds 6 bits, too few for a byte, and the whole result is then empty rather than
    // foo.
    EXPECT_EQ(standard.Base64Decode("Zm9vY==="), "");
    EXPECT_EQ(VQBase64().Base64Encode("foobar"), "PNOwgN25");
}

TEST(SettingsTest, MalformedValuesAreRefused) {
    // After 63 good symbols come, in turn, none, two, a repeated one, the padding sign, two signs
    // the form uses, a space and a byte outside ASCII.
    for (const char* last : {"", "/*", "A", "=", "&", "%", " ", "\xEA"}) {
        EXPECT_THROW(VQBase64::setAlphabet(kStandardAlphabet.substr(0, 63) + last), std::invalid_argument)
            << last;
    }
    // Refused are an empty address, a missing or different scheme, a missing host, a space in the
    // host and a query.
    for (const char* url :
         {"", "host/", "ftp://host/", "http://", "http:///x", "http://a b/", "http://host/?q"}) {
        EXPECT_THROW(NetManager::setBaseUrl(url), std::invalid_argument) << url;
    }
}

}  // namespace
