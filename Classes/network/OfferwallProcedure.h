#pragma once

#include "network/Procedure.h"

class Sp_VQOfferwallListDelegate {
public:
    virtual void onSp_VQOfferwallListSuccess(int type) = 0;
    virtual void onSp_VQOfferwallListFail(int code, int type) = 0;
};

/// The three requests of the game's own offerwall, one at a time. `imt` is an offer's MemberTable.
class Sp_VQOfferwallList final : public Procedure<Sp_VQOfferwallListDelegate> {
public:
    using Procedure::Procedure;
    static constexpr int kList = 5491;
    static constexpr int kCheck = 5492;
    static constexpr int kGrant = 5493;

    /// Fetches the offers into VQOfferwallInfo.
    void execute(const std::string& memberId, const std::string& curMemberTable, int type = kList);
    /// Confirms an offer; a refusal with kNotFirstInstall takes it off the list instead.
    void executeCheck(const std::string& memberId, const std::string& curMemberTable, const std::string& imt,
                      int type = kCheck);
    /// Claims the reward for an installed app.
    void executeCoinUpdate(const std::string& memberId, const std::string& curMemberTable, int coin,
                           const std::string& imt, int type = kGrant);

private:
    void succeed(const Reply& reply) override;
    void fail(int code) override;
    void refuse(int code, const Reply& reply) override;

    int requestType_ = kList;
};
