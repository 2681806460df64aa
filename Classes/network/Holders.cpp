#include "network/Holders.h"

#include <functional>

namespace {
/// Notes the present values; the function returned puts them back.
template <class... Members>
std::function<void()> snapshot(Members&... members) {
    return [&members..., ... values = members] { ((members = values), ...); };
}

const std::function<void()> kLaunchValues[] = {
    snapshot(MemberInfo::coin, MemberInfo::curChar, MemberInfo::buyCharList, MemberInfo::nickName,
             MemberInfo::clearTime, MemberInfo::ranking, MemberInfo::osType, MemberInfo::characterSpeed,
             MemberInfo::copSpeed, MemberInfo::ironManPercent, MemberInfo::IsUpdateDirect,
             MemberInfo::App_Version, MemberInfo::NickNameChangeCoin, MemberInfo::VQOfferwallPrice,
             MemberInfo::MemberTable, MemberInfo::adType1, MemberInfo::adType2, MemberInfo::adTypeTime,
             MemberInfo::adTypeTime2, MemberInfo::startTime, MemberInfo::endTime,
             MemberInfo::Full_Banner_Show_Cnt, MemberInfo::Adpopcorn_IsVisible, MemberInfo::Ad_Offer_Order,
             MemberInfo::AdSync_IsVisible, MemberInfo::Joystic_Pos, MemberInfo::IsShow_Adsync,
             MemberInfo::IsShowOffer, MemberInfo::AppStoreLinkUrl),
    snapshot(StartInfo::NoticeText, StartInfo::IsUpdate, StartInfo::AppVersion, StartInfo::IsShow,
             StartInfo::IsMTShow, StartInfo::Link, StartInfo::ImageUrl, StartInfo::ImageCnt,
             StartInfo::MTPopupText, StartInfo::MTPopupLink),
    snapshot(AppsInfo::AppsList, AppsInfo::AppsNum),
    snapshot(AppsADSInfo::ADSList, AppsADSInfo::ADSDialogList),
    snapshot(RankingInfo::RankingInfoList123, RankingInfo::RankingInfoList, RankingInfo::Total),
    snapshot(VQOfferwallInfo::VQOfferwallInfoList),
};
}  // namespace

void resetHolders() {
    for (const auto& restore : kLaunchValues) restore();
}
