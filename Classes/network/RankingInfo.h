#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RankingInfoItem {
    std::string NickName;
    std::int64_t ClearTime = 0;  ///< In milliseconds.
    int Ranking = 0;
    int CurChar = 0;

    bool operator==(const RankingInfoItem&) const = default;
};

/// The pages of the ranking fetched so far.
struct RankingInfo {
    static inline std::vector<RankingInfoItem> RankingInfoList123;  ///< The podium.
    static inline std::vector<RankingInfoItem> RankingInfoList;     ///< Everybody else.
    static inline int Total = 0;
};
