#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The member's account and the game's settings, as the server last reported them.
struct MemberInfo {
    static constexpr int kLastCostume = 12;
    /// The costume with an extra life.
    static constexpr int kArmour = 8;
    static constexpr const char* kSpeedKey = "UDKey_CharacterSpeed";

    /// Costume 0 is always owned.
    static bool owns(int costume);
    /// Sets characterSpeed and, for 1, 2 or 3, the copSpeed that goes with it.
    static void setSpeed(int speed);

    static inline int coin = 0;
    static inline int curChar = 0;  ///< The costume worn.
    /// Entry i is 1 when costume i + 1 is owned. Empty until the server has answered.
    static inline std::vector<int> buyCharList;
    static inline std::string nickName;
    static inline std::int64_t clearTime = 0;  ///< The best one, in milliseconds; 0 without any.
    static inline int ranking = 0;             ///< 0 without a place.
    static inline std::string osType;
    static inline int characterSpeed = 1;  ///< A setting of the device: 1, the slowest, to 3.
    static inline int copSpeed = 90;       ///< Taken off a cop's speed, so a slow player gets slow cops.

    static inline int ironManPercent = 1;  ///< The weight of costume 8 in the draw.
    static inline int IsUpdateDirect = 0;  ///< Unless 0, an app older than App_Version must update.
    static inline int App_Version = 0;
    static inline int NickNameChangeCoin = 30;
    static inline int VQOfferwallPrice = 0;  ///< The reward for an install offer.
    static inline std::string MemberTable;   ///< This game's key on the offerwall.

    // Settings that the server sends and no screen uses.
    static inline int adType1 = 2;
    static inline int adType2 = 4;
    static inline int adTypeTime = 30;
    static inline int adTypeTime2 = 30;
    static inline int startTime = 0;
    static inline int endTime = 8;
    static inline int Full_Banner_Show_Cnt = 5;
    static inline int Adpopcorn_IsVisible = 0;
    static inline int Ad_Offer_Order = 0;
    static inline int AdSync_IsVisible = 0;
    static inline int Joystic_Pos = 0;
    static inline int IsShow_Adsync = 0;
    static inline int IsShowOffer = 0;
    static inline std::string AppStoreLinkUrl;
};
