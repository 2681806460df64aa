#pragma once

#include <tuple>

#include "network/AppsADSInfo.h"
#include "network/AppsInfo.h"
#include "network/MemberInfo.h"
#include "network/RankingInfo.h"
#include "network/StartInfo.h"
#include "network/VQOfferwallInfo.h"

/// Every holder, as references: assigning a tuple of values to it sets them all.
inline auto everyHolder() {
    return std::tie(
        MemberInfo::coin, MemberInfo::curChar, MemberInfo::buyCharList, MemberInfo::nickName,
        MemberInfo::clearTime, MemberInfo::ranking, MemberInfo::osType, MemberInfo::characterSpeed,
        MemberInfo::copSpeed, MemberInfo::ironManPercent, MemberInfo::IsUpdateDirect, MemberInfo::App_Version,
        MemberInfo::NickNameChangeCoin, MemberInfo::VQOfferwallPrice, MemberInfo::MemberTable,
        MemberInfo::adType1, MemberInfo::adType2, MemberInfo::adTypeTime, MemberInfo::adTypeTime2,
        MemberInfo::startTime, MemberInfo::endTime, MemberInfo::Full_Banner_Show_Cnt,
        MemberInfo::Adpopcorn_IsVisible, MemberInfo::Ad_Offer_Order, MemberInfo::AdSync_IsVisible,
        MemberInfo::Joystic_Pos, MemberInfo::IsShow_Adsync, MemberInfo::IsShowOffer,
        MemberInfo::AppStoreLinkUrl, StartInfo::NoticeText, StartInfo::IsUpdate, StartInfo::AppVersion,
        StartInfo::IsShow, StartInfo::IsMTShow, StartInfo::Link, StartInfo::ImageUrl, StartInfo::ImageCnt,
        StartInfo::MTPopupText, StartInfo::MTPopupLink, AppsInfo::AppsList, AppsInfo::AppsNum,
        AppsADSInfo::ADSList, AppsADSInfo::ADSDialogList, RankingInfo::RankingInfoList123,
        RankingInfo::RankingInfoList, RankingInfo::Total, VQOfferwallInfo::VQOfferwallInfoList);
}

/// The values of every holder, as everyHolder() lists them.
using HolderValues =
    decltype(std::apply([](auto&... holder) { return std::tuple(holder...); }, everyHolder()));

/// Forgets all that the server has said: every holder is as it was at launch.
void resetHolders();
