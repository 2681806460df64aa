/*
 * Sends the five requests that change the player's coins and passes their answers on. Each
 * execute() posts its encoded fields, and the answer arrives in succeed() or fail(). On success
 * the reply's Coin is written to MemberInfo::coin before the delegate is told, so that it finds
 * the new balance there. On failure the balance is left alone and the delegate gets the code.
 */
#include "network/CoinProcedures.h"

#include "network/MemberInfo.h"
#include "network/Reply.h"

void Sp_A_MorvaneUpdateCoin::execute(const std::string& memberId, const std::string& coin,
                                     const std::string& type, const std::string& clearTime, int tag) {
    // Kept for the answer, which hands it back on success and on failure alike. There is room for
    // one tag, so a second execute() before the answer replaces the first.
    tag_ = tag;
    post(gamePath("MorvaneUpdateCoin.jsp"), {encoded("MemberID", memberId), encoded("Coin", coin),
                                             encoded("Type", type), encoded("ClearTime", clearTime)});
}

void Sp_A_MorvaneUpdateCoin::succeed(const Reply& reply) {
    write(MemberInfo::coin, reply.number("Coin"));
    tell(&Sp_A_MorvaneUpdateCoinDelegate::onSp_A_MorvaneUpdateCoinSuccess, tag_);
}

void Sp_A_MorvaneUpdateCoin::fail(int code) {
    tell(&Sp_A_MorvaneUpdateCoinDelegate::onSp_A_MorvaneUpdateCoinFail, code, tag_);
}

void Sp_A_MorvaneUpdateCoinInApp::execute(const std::string& memberId, const std::string& productId) {
    post(gamePath("MorvaneUpdateCoinInApp.jsp"),
         {encoded("MemberID", memberId), encoded("ProductId", productId)});
}

void Sp_A_MorvaneUpdateCoinInApp::succeed(const Reply& reply) {
    write(MemberInfo::coin, reply.number("Coin"));
    // Two numbers come back: Coin replaces the balance, while InAppCoin goes to the delegate and
    // is not stored here.
    tell(&Sp_A_MorvaneUpdateCoinInAppDelegate::onSp_A_MorvaneUpdateCoinInAppSuccess,
         reply.number("InAppCoin"));
}

void Sp_A_MorvaneUpdateCoinInApp::fail(int code) {
    tell(&Sp_A_MorvaneUpdateCoinInAppDelegate::onSp_A_MorvaneUpdateCoinInAppFail, code);
}

void Sp_UpdateCoinContinue::execute(const std::string& memberId) {
    post(gamePath("UpdateCoinContinue.jsp"), {encoded("MemberID", memberId)});
}

void Sp_UpdateCoinContinue::succeed(const Reply& reply) {
    write(MemberInfo::coin, reply.number("Coin"));
    tell(&Sp_UpdateCoinContinueDelegate::onSp_UpdateCoinContinueSuccess);
}

void Sp_UpdateCoinContinue::fail(int code) {
    tell(&Sp_UpdateCoinContinueDelegate::onSp_UpdateCoinContinueFail, code);
}

void Sp_UpdateOfferCoin::execute(const std::string& memberId, const std::string& coin) {
    post(gamePath("UpdateCoin.jsp"), {encoded("MemberID", memberId), encoded("Coin", coin)});
}

void Sp_UpdateOfferCoin::succeed(const Reply& reply) {
    // The balance is taken from the reply, not worked out from the coin that was sent.
    write(MemberInfo::coin, reply.number("Coin"));
    tell(&Sp_UpdateOfferCoinDelegate::onSp_UpdateOfferCoinSuccess);
}

void Sp_UpdateOfferCoin::fail(int code) {
    tell(&Sp_UpdateOfferCoinDelegate::onSp_UpdateOfferCoinFail, code);
}

void Sp_A_MorvaneUpdateCoinUnityAds::execute(const std::string& memberId) {
    // Only the member is named: no amount is sent from here.
    post(gamePath("MorvaneUpdateCoinUnityAds.jsp"), {encoded("MemberID", memberId)});
}

void Sp_A_MorvaneUpdateCoinUnityAds::succeed(const Reply& reply) {
    write(MemberInfo::coin, reply.number("Coin"));
    tell(&Sp_A_MorvaneUpdateCoinUnityAdsDelegate::onSp_A_MorvaneUpdateCoinUnityAdsSuccess);
}

void Sp_A_MorvaneUpdateCoinUnityAds::fail(int code) {
    tell(&Sp_A_MorvaneUpdateCoinUnityAdsDelegate::onSp_A_MorvaneUpdateCoinUnityAdsFail, code);
}
