#pragma once

#include "network/Procedure.h"

class Sp_A_MorvaneRankingDelegate {
public:
    virtual void onSp_A_MorvaneRankingSuccess() = 0;
    virtual void onSp_A_MorvaneRankingFail(int code) = 0;
};

/// Adds a page to RankingInfo. Page "1" starts afresh and brings the member's own time and place.
class Sp_A_MorvaneRanking final : public Procedure<Sp_A_MorvaneRankingDelegate> {
public:
    using Procedure::Procedure;
    void execute(const std::string& memberId, const std::string& page);

private:
    void succeed(const Reply& reply) override;
    void fail(int code) override;

    bool isFirstPage_ = true;
};
