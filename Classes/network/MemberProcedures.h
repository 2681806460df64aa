#pragma once

#include "network/Procedure.h"

class Sp_A_MorvaneMemberInfoDelegate {
public:
    virtual void onSp_A_MorvaneMemberInfoSuccess() = 0;
    virtual void onSp_A_MorvaneMemberInfoFail(int code) = 0;
};

/// Fetches the member's account into MemberInfo, and with it loads the device's speed setting.
class Sp_A_MorvaneMemberInfo final : public Procedure<Sp_A_MorvaneMemberInfoDelegate> {
public:
    using Procedure::Procedure;
    void execute(const std::string& memberId);

private:
    void succeed(const Reply& reply) override;
    void fail(int code) override;
};

class Sp_A_MorvaneInfoDelegate {
public:
    virtual void onSp_A_MorvaneInfoSuccess() = 0;
    virtual void onSp_A_MorvaneInfoFail(int code) = 0;
};

/// Fetches the game's settings into MemberInfo.
class Sp_A_MorvaneInfo final : public Procedure<Sp_A_MorvaneInfoDelegate> {
public:
    using Procedure::Procedure;
    void execute();

private:
    void succeed(const Reply& reply) override;
    void fail(int code) override;
};

class Sp_A_MorvaneNickNameDelegate {
public:
    virtual void onSp_A_MorvaneNickNameSuccess() = 0;
    virtual void onSp_A_MorvaneNickNameFail(int code) = 0;
};

/// Registers or changes the nickname. Refused with kNickNameTaken or kTooFewCoins.
class Sp_A_MorvaneNickName final : public Procedure<Sp_A_MorvaneNickNameDelegate> {
public:
    using Procedure::Procedure;
    void execute(const std::string& memberId, const std::string& nickName);

private:
    void succeed(const Reply& reply) override;
    void fail(int code) override;
};

class Sp_MorvaneUpdateOSTypeDelegate {
public:
    virtual void onSp_MorvaneUpdateOSTypeSuccess() = 0;
    virtual void onSp_MorvaneUpdateOSTypeFail(int code) = 0;
};

/// Records which system the member plays on.
class Sp_MorvaneUpdateOSType final : public Procedure<Sp_MorvaneUpdateOSTypeDelegate> {
public:
    using Procedure::Procedure;
    void execute(const std::string& memberId, const std::string& osType);

private:
    void succeed(const Reply& reply) override;
    void fail(int code) override;
};
