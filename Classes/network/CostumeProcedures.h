#pragma once

#include "network/Procedure.h"

class Sp_A_MorvaneBuyDelegate {
public:
    virtual void onSp_A_MorvaneBuySuccess(int requestedType) = 0;
    virtual void onSp_A_MorvaneBuyFail(int code) = 0;
};

/// Pays for the costume that the store has drawn. Fails with kTooFewCoins or kNoCostumeGranted.
class Sp_A_MorvaneBuy final : public Procedure<Sp_A_MorvaneBuyDelegate> {
public:
    using Procedure::Procedure;
    static constexpr int kEveryCostume = 100;

    /// `type` is a costume or kEveryCostume, in decimal.
    void execute(const std::string& memberId, const std::string& type, const std::string& appVersion);

private:
    void succeed(const Reply& reply) override;
    void fail(int code) override;

    int requestedType_ = -1;
};

class Sp_A_MorvaneUpdateCurCharDelegate {
public:
    virtual void onSp_A_MorvaneUpdateCurCharSuccess() = 0;
    virtual void onSp_A_MorvaneUpdateCurCharFail(int code) = 0;
};

/// Puts on a costume.
class Sp_A_MorvaneUpdateCurChar final : public Procedure<Sp_A_MorvaneUpdateCurCharDelegate> {
public:
    using Procedure::Procedure;
    void execute(const std::string& memberId, const std::string& curChar);

private:
    void succeed(const Reply& reply) override;
    void fail(int code) override;
};
