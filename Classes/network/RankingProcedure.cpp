/*
 * Fetches one page of the ranking and sorts its rows into the podium list and the general one.
 * succeed() reads the rows into a local vector, then queues the steps: rows, the member's own
 * values, the total, and the listener last.
 */
#include "network/RankingProcedure.h"

#include "network/MemberInfo.h"
#include "network/RankingInfo.h"
#include "network/Reply.h"

namespace {
constexpr int kNoPlace = -1;
constexpr int kPodiumPlaces = 3;

void addRow(const RankingInfoItem& row) {
    // Places 1 to 3 go to the podium. Place 4 goes to the general list, and so does 0, which a
    // missing Ranking reads as.
    const bool onPodium = row.Ranking >= 1 && row.Ranking <= kPodiumPlaces;
    (onPodium ? RankingInfo::RankingInfoList123 : RankingInfo::RankingInfoList).push_back(row);
    // The member's own row, on whichever page it stands, also refreshes the member's place and
    // time.
    if (row.NickName == MemberInfo::nickName) {
        MemberInfo::ranking = row.Ranking;
        MemberInfo::clearTime = row.ClearTime;
    }
}
}  // namespace

void Sp_A_MorvaneRanking::execute(const std::string& memberId, const std::string& page) {
    isFirstPage_ = page == "1";
    post(gamePath("MorvaneRanking.jsp"),
         {encoded("MemberID", memberId), raw("Page", page), raw("Type", "Type")});
}

void Sp_A_MorvaneRanking::succeed(const Reply& reply) {
    std::vector<RankingInfoItem> rows;
    for (const Reply& entry : reply.list("ListArray")) {
        rows.push_back({
            .NickName = entry.text("NickName"),
            .ClearTime = entry.milliseconds("ClearTime"),
            .Ranking = entry.number("Ranking"),
            .CurChar = entry.costume("CurChar"),
        });
    }
    afterReading([startsAfresh = isFirstPage_, rows = std::move(rows)] {
        if (startsAfresh) {
            RankingInfo::RankingInfoList.clear();
            RankingInfo::RankingInfoList123.clear();
        }
        for (const RankingInfoItem& row : rows) addRow(row);
    });
    // Queued after the rows, so on page "1" these values replace those that addRow() took from the
    // member's row.
    if (isFirstPage_) {
        write(MemberInfo::clearTime, reply.milliseconds("ClearTime"));
        const int place = reply.number("Ranking");
        // A place of -1 is stored as 0.
        write(MemberInfo::ranking, place == kNoPlace ? 0 : place);
    }
    write(RankingInfo::Total, reply.number("Total"));
    tell(&Sp_A_MorvaneRankingDelegate::onSp_A_MorvaneRankingSuccess);
}

void Sp_A_MorvaneRanking::fail(int code) {
    tell(&Sp_A_MorvaneRankingDelegate::onSp_A_MorvaneRankingFail, code);
}
