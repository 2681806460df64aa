#include "network/MemberProcedures.h"

#include "engine/io/Preferences.h"
#include "network/MemberInfo.h"
#include "network/Reply.h"

void Sp_A_MorvaneMemberInfo::execute(const std::string& memberId) {
    post(gamePath("MorvaneMemberInfo.jsp"), {encoded("MemberID", memberId)});
}

void Sp_A_MorvaneMemberInfo::succeed(const Reply& reply) {
    write(MemberInfo::coin, reply.number("Coin"));
    write(MemberInfo::curChar, reply.costume("CurChar"));
    std::vector<int> owned(MemberInfo::kLastCostume);
    for (int costume = 1; costume <= MemberInfo::kLastCostume; ++costume) {
        // The server counts costumes from 1.
        const std::string key = "BuyChar" + std::to_string(costume + 1);
        owned[costume - 1] = reply.number(key.c_str());
    }
    write(MemberInfo::buyCharList, std::move(owned));
    write(MemberInfo::nickName, reply.text("NickName"));
    write(MemberInfo::clearTime, reply.number("ClearTime"));
    write(MemberInfo::osType, reply.text("OS_Type"));
    afterReading([speed = engine::Preferences::instance().getInt(MemberInfo::kSpeedKey, 1)] {
        MemberInfo::setSpeed(speed);
    });
    tell(&Sp_A_MorvaneMemberInfoDelegate::onSp_A_MorvaneMemberInfoSuccess);
}

void Sp_A_MorvaneMemberInfo::fail(int code) {
    tell(&Sp_A_MorvaneMemberInfoDelegate::onSp_A_MorvaneMemberInfoFail, code);
}

void Sp_A_MorvaneInfo::execute() {
    post(gamePath("MorvaneInfo.jsp"));
}

void Sp_A_MorvaneInfo::succeed(const Reply& reply) {
    write(MemberInfo::adType1, reply.number("Ad_Type", 2));
    write(MemberInfo::adType2, reply.number("Ad_Type2", 4));
    write(MemberInfo::adTypeTime, reply.number("Ad_Type_Time", 30));
    write(MemberInfo::adTypeTime2, reply.number("Ad_Type_Time2", 30));
    write(MemberInfo::startTime, reply.number("StartTime"));
    write(MemberInfo::endTime, reply.number("EndTime", 8));
    write(MemberInfo::ironManPercent, reply.number("IronManPercent", 1));
    write(MemberInfo::Full_Banner_Show_Cnt, reply.number("Full_Banner_Show_Cnt", 5));
    write(MemberInfo::Adpopcorn_IsVisible, reply.number("Adpopcorn_IsVisible"));
    write(MemberInfo::Ad_Offer_Order, reply.number("Ad_Offer_Order"));
    write(MemberInfo::AdSync_IsVisible, reply.number("AdSync_IsVisible"));
    write(MemberInfo::IsUpdateDirect, reply.number("IsUpdateDirect"));
    write(MemberInfo::App_Version, reply.number("App_Version"));
    write(MemberInfo::NickNameChangeCoin, reply.number("NickNameChangeCoin", 30));
    write(MemberInfo::Joystic_Pos, reply.number("Joystic_Pos"));
    write(MemberInfo::IsShow_Adsync, reply.number("IsShow_Adsync"));
    write(MemberInfo::AppStoreLinkUrl, reply.text("AppStoreLinkUrl"));
    write(MemberInfo::IsShowOffer, reply.number("IsShowOffer"));
    write(MemberInfo::VQOfferwallPrice, reply.number("VQOfferwallPrice"));
    write(MemberInfo::MemberTable, reply.text("MemberTable"));
    tell(&Sp_A_MorvaneInfoDelegate::onSp_A_MorvaneInfoSuccess);
}

void Sp_A_MorvaneInfo::fail(int code) {
    tell(&Sp_A_MorvaneInfoDelegate::onSp_A_MorvaneInfoFail, code);
}

void Sp_A_MorvaneNickName::execute(const std::string& memberId, const std::string& nickName) {
    post(gamePath("MorvaneNickName.jsp"),
         {encoded("MemberID", memberId), raw("NickName", nickName), raw("Type", "1")});
}

void Sp_A_MorvaneNickName::succeed(const Reply& reply) {
    write(MemberInfo::nickName, reply.text("NickName"));
    write(MemberInfo::coin, reply.number("Coin"));
    tell(&Sp_A_MorvaneNickNameDelegate::onSp_A_MorvaneNickNameSuccess);
}

void Sp_A_MorvaneNickName::fail(int code) {
    tell(&Sp_A_MorvaneNickNameDelegate::onSp_A_MorvaneNickNameFail, code);
}

void Sp_MorvaneUpdateOSType::execute(const std::string& memberId, const std::string& osType) {
    post(gamePath("MorvaneUpdateOSType.jsp"), {encoded("MemberID", memberId), raw("OS_Type", osType)});
}

void Sp_MorvaneUpdateOSType::succeed(const Reply& reply) {
    write(MemberInfo::osType, reply.text("OS_Type"));
    tell(&Sp_MorvaneUpdateOSTypeDelegate::onSp_MorvaneUpdateOSTypeSuccess);
}

void Sp_MorvaneUpdateOSType::fail(int code) {
    tell(&Sp_MorvaneUpdateOSTypeDelegate::onSp_MorvaneUpdateOSTypeFail, code);
}
