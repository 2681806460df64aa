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
    // The server's numbers, each with what holds where it leaves one out.
    const struct {
        int& holder;
        const char* key;
        int fallback = 0;
    } numbers[] = {
        {MemberInfo::adType1, "Ad_Type", 2},
        {MemberInfo::adType2, "Ad_Type2", 4},
        {MemberInfo::adTypeTime, "Ad_Type_Time", 30},
        {MemberInfo::adTypeTime2, "Ad_Type_Time2", 30},
        {MemberInfo::startTime, "StartTime"},
        {MemberInfo::endTime, "EndTime", 8},
        {MemberInfo::ironManPercent, "IronManPercent", 1},
        {MemberInfo::Full_Banner_Show_Cnt, "Full_Banner_Show_Cnt", 5},
        {MemberInfo::Adpopcorn_IsVisible, "Adpopcorn_IsVisible"},
        {MemberInfo::Ad_Offer_Order, "Ad_Offer_Order"},
        {MemberInfo::AdSync_IsVisible, "AdSync_IsVisible"},
        {MemberInfo::IsUpdateDirect, "IsUpdateDirect"},
        {MemberInfo::App_Version, "App_Version"},
        {MemberInfo::NickNameChangeCoin, "NickNameChangeCoin", 30},
        {MemberInfo::Joystic_Pos, "Joystic_Pos"},
        {MemberInfo::IsShow_Adsync, "IsShow_Adsync"},
        {MemberInfo::IsShowOffer, "IsShowOffer"},
        {MemberInfo::VQOfferwallPrice, "VQOfferwallPrice"},
    };
    for (const auto& [holder, key, fallback] : numbers) write(holder, reply.number(key, fallback));
    write(MemberInfo::AppStoreLinkUrl, reply.text("AppStoreLinkUrl"));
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
