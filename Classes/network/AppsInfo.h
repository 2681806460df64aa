#pragma once

#include <string>
#include <vector>

struct AppsInfoItem {
    std::string PackageName;
    std::string AppName;
    std::string AppContent;
    std::string AppIconUrl;
    std::string LinkUrl;

    bool operator==(const AppsInfoItem&) const = default;
};

/// The maker's other apps, for the lobby's grid.
struct AppsInfo {
    static inline std::vector<AppsInfoItem> AppsList;
    /// Comes in a reply of its own, so it need not be the length of the list.
    static inline int AppsNum = 0;
};
