#include "network/OfferwallProcedure.h"

#include <algorithm>

#include "network/MemberInfo.h"
#include "network/Reply.h"
#include "network/VQOfferwallInfo.h"

namespace {
constexpr const char* kPath = "Ostwald/VQOfferwall.jsp";

auto& offers = VQOfferwallInfo::VQOfferwallInfoList;

std::vector<VQOfferwallInfoItem> offersIn(const Reply& reply) {
    std::vector<VQOfferwallInfoItem> listed;
    for (const Reply& entry : reply.list("ListArray")) {
        listed.push_back({
            .Num = entry.number("Num"),
            .PackageName = entry.text("PackageName"),
            .IconUrl = entry.text("IconUrl"),
            .Title = entry.text("Title"),
            .Content = entry.text("Content"),
            .MemberTable = entry.text("MemberTable"),
            .Type = entry.number("Type", -1),
        });
    }
    return listed;
}

auto offerNamedIn(const Reply& reply) {
    return std::ranges::find(offers, reply.text("IMT"), &VQOfferwallInfoItem::MemberTable);
}
}  // namespace

void Sp_VQOfferwallList::execute(const std::string& memberId, const std::string& curMemberTable, int type) {
    requestType_ = type;
    post(kPath, {encoded("MemberID", memberId), encoded("CurMemberTable", curMemberTable),
                 encoded("Type", std::to_string(type))});
}

void Sp_VQOfferwallList::executeCheck(const std::string& memberId, const std::string& curMemberTable,
                                      const std::string& imt, int type) {
    requestType_ = type;
    post(kPath, {encoded("MemberID", memberId), encoded("CurMemberTable", curMemberTable),
                 encoded("IMT", imt), encoded("Type", std::to_string(type))});
}

void Sp_VQOfferwallList::executeCoinUpdate(const std::string& memberId, const std::string& curMemberTable,
                                           int coin, const std::string& imt, int type) {
    requestType_ = type;
    post(kPath,
         {encoded("MemberID", memberId), encoded("CurMemberTable", curMemberTable),
          encoded("Coin", std::to_string(coin)), encoded("IMT", imt), encoded("Type", std::to_string(type))});
}

void Sp_VQOfferwallList::succeed(const Reply& reply) {
    switch (requestType_) {
        case kList:
            if (reply.has("ListArray")) write(offers, offersIn(reply));
            break;
        case kCheck:
            if (const auto offer = offerNamedIn(reply); offer != offers.end()) {
                write(offer->Type, VQOfferwallInfoItem::kConfirmed);
            }
            break;
        case kGrant: write(MemberInfo::coin, reply.number("Coin")); break;
    }
    tell(&Sp_VQOfferwallListDelegate::onSp_VQOfferwallListSuccess, requestType_);
}

void Sp_VQOfferwallList::fail(int code) {
    tell(&Sp_VQOfferwallListDelegate::onSp_VQOfferwallListFail, code, requestType_);
}

void Sp_VQOfferwallList::refuse(int code, const Reply& reply) {
    if (requestType_ == kCheck && code == ResultCode::kNotFirstInstall) {
        if (const auto offer = offerNamedIn(reply); offer != offers.end()) offers.erase(offer);
    }
    fail(code);
}
