#pragma once

#include "network/Procedure.h"

class Sp_A_MorvaneUpdateCoinDelegate {
public:
    virtual void onSp_A_MorvaneUpdateCoinSuccess(int tag) = 0;
    virtual void onSp_A_MorvaneUpdateCoinFail(int code, int tag) = 0;
};

/// Credits the coins of a finale, with the run's clear time, or those of a partner's offerwall.
class Sp_A_MorvaneUpdateCoin final : public Procedure<Sp_A_MorvaneUpdateCoinDelegate> {
public:
    using Procedure::Procedure;
    static constexpr const char* kFinale = "0";
    static constexpr const char* kOfferwall = "1";

    /// The listener is handed the tag of the latest call.
    void execute(const std::string& memberId, const std::string& coin, const std::string& type,
                 const std::string& clearTime, int tag);

private:
    void succeed(const Reply& reply) override;
    void fail(int code) override;

    int tag_ = 0;
};

class Sp_A_MorvaneUpdateCoinInAppDelegate {
public:
    virtual void onSp_A_MorvaneUpdateCoinInAppSuccess(int inAppCoin) = 0;
    virtual void onSp_A_MorvaneUpdateCoinInAppFail(int code) = 0;
};

/// Credits a coin pack that the member has bought.
class Sp_A_MorvaneUpdateCoinInApp final : public Procedure<Sp_A_MorvaneUpdateCoinInAppDelegate> {
public:
    using Procedure::Procedure;
    void execute(const std::string& memberId, const std::string& productId);

private:
    void succeed(const Reply& reply) override;
    void fail(int code) override;
};

class Sp_UpdateCoinContinueDelegate {
public:
    virtual void onSp_UpdateCoinContinueSuccess() = 0;
    virtual void onSp_UpdateCoinContinueFail(int code) = 0;
};

/// Pays for a continue. Refused with kTooFewCoinsToContinue.
class Sp_UpdateCoinContinue final : public Procedure<Sp_UpdateCoinContinueDelegate> {
public:
    using Procedure::Procedure;
    void execute(const std::string& memberId);

private:
    void succeed(const Reply& reply) override;
    void fail(int code) override;
};

class Sp_UpdateOfferCoinDelegate {
public:
    virtual void onSp_UpdateOfferCoinSuccess() = 0;
    virtual void onSp_UpdateOfferCoinFail(int code) = 0;
};

/// Credits coins picked up in a stage.
class Sp_UpdateOfferCoin final : public Procedure<Sp_UpdateOfferCoinDelegate> {
public:
    using Procedure::Procedure;
    void execute(const std::string& memberId, const std::string& coin);

private:
    void succeed(const Reply& reply) override;
    void fail(int code) override;
};

class Sp_A_MorvaneUpdateCoinUnityAdsDelegate {
public:
    virtual void onSp_A_MorvaneUpdateCoinUnityAdsSuccess() = 0;
    virtual void onSp_A_MorvaneUpdateCoinUnityAdsFail(int code) = 0;
};

/// Credits the reward for a watched video.
class Sp_A_MorvaneUpdateCoinUnityAds final : public Procedure<Sp_A_MorvaneUpdateCoinUnityAdsDelegate> {
public:
    using Procedure::Procedure;
    void execute(const std::string& memberId);

private:
    void succeed(const Reply& reply) override;
    void fail(int code) override;
};
