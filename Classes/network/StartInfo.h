#pragma once

#include <string>

/// What the lobby announces at start: the notice, an optional update, and which ads may show.
/// A reply can set the three flags but never clears them.
struct StartInfo {
    static inline std::string NoticeText;
    static inline bool IsUpdate = false;  ///< An app older than AppVersion is offered an update.
    static inline int AppVersion = 0;
    static inline bool IsShow = false;    ///< The full-screen ad.
    static inline bool IsMTShow = false;  ///< The dialog ad.

    // Sent by the server and used by no screen.
    static inline std::string Link;
    static inline std::string ImageUrl;
    static inline int ImageCnt = 0;
    static inline std::string MTPopupText;
    static inline std::string MTPopupLink;
};
