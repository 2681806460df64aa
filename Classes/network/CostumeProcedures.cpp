#include "network/CostumeProcedures.h"

#include <cstdlib>

#include "network/MemberInfo.h"
#include "network/Reply.h"

namespace {
constexpr int kNone = -1;

void grant(int costume) {
    auto& owned = MemberInfo::buyCharList;
    if (costume == Sp_A_MorvaneBuy::kEveryCostume) {
        owned.assign(MemberInfo::kLastCostume, 1);
    } else if (costume >= 1 && costume <= std::ssize(owned)) {
        owned[costume - 1] = 1;
    }
}
}  // namespace

void Sp_A_MorvaneBuy::execute(const std::string& memberId, const std::string& type,
                              const std::string& appVersion) {
    requestedType_ = static_cast<int>(std::strtol(type.c_str(), nullptr, 10));
    post(gamePath("MorvaneBuy.jsp"),
         {encoded("MemberID", memberId), encoded("Type", type), raw("Type2", appVersion)});
}

void Sp_A_MorvaneBuy::succeed(const Reply& reply) {
    write(MemberInfo::coin, reply.number("Coin"));
    const int granted = reply.number("Type", kNone);
    if (granted == kNone) return fail(ResultCode::kNoCostumeGranted);
    afterReading([granted] { grant(granted); });
    tell(&Sp_A_MorvaneBuyDelegate::onSp_A_MorvaneBuySuccess, requestedType_);
}

void Sp_A_MorvaneBuy::fail(int code) {
    tell(&Sp_A_MorvaneBuyDelegate::onSp_A_MorvaneBuyFail, code);
}

void Sp_A_MorvaneUpdateCurChar::execute(const std::string& memberId, const std::string& curChar) {
    post(gamePath("MorvaneUpdateCurChar.jsp"), {encoded("MemberID", memberId), encoded("CurChar", curChar)});
}

void Sp_A_MorvaneUpdateCurChar::succeed(const Reply& reply) {
    write(MemberInfo::curChar, reply.costume("CurChar"));
    tell(&Sp_A_MorvaneUpdateCurCharDelegate::onSp_A_MorvaneUpdateCurCharSuccess);
}

void Sp_A_MorvaneUpdateCurChar::fail(int code) {
    tell(&Sp_A_MorvaneUpdateCurCharDelegate::onSp_A_MorvaneUpdateCurCharFail, code);
}
