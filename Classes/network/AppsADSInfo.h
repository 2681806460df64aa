#pragma once

#include <string>
#include <vector>

struct AppsADSInfoItem {
    std::string PackageName;
    std::string LinkUrl;
    std::string ImageUrl;  ///< Empty for a dialog ad.
    std::string Title;
    std::string Content;
    std::string IconUrl;

    bool operator==(const AppsADSInfoItem&) const = default;
};

/// The ads shown at start: full-screen pictures and dialogs.
struct AppsADSInfo {
    static inline std::vector<AppsADSInfoItem> ADSList;
    static inline std::vector<AppsADSInfoItem> ADSDialogList;
};
