#pragma once

#include <string>
#include <vector>

struct VQOfferwallInfoItem {
    static constexpr int kOffered = 0;
    static constexpr int kConfirmed = 2;  ///< The reward is due once the app is installed.

    int Num = 1;
    std::string PackageName;
    std::string IconUrl;
    std::string Title;
    std::string Content;
    std::string MemberTable;  ///< The offer's key on the server.
    int Type = -1;            ///< kOffered, kConfirmed, or -1 when the server did not say.
    float x = 0, y = 0;       ///< Where the offerwall put the row.

    bool operator==(const VQOfferwallInfoItem&) const = default;
};

/// The install offers open to the member.
struct VQOfferwallInfo {
    static void reSet() { VQOfferwallInfoList.clear(); }

    static inline std::vector<VQOfferwallInfoItem> VQOfferwallInfoList;
};
