/*
 * Turns a request's path and form into a JSON reply. The answer method looks the path up in
 * kEndpoints and runs the handler under one lock and in one database transaction, so a request
 * takes effect whole or not at all. Catalog handlers copy from a section into the reply; member
 * handlers are wrapped by forMember, which loads the member, saves changes and reports the
 * balance. A handler refuses by throwing a Refusal, which undoes the database work but keeps the
 * reply fields already set.
 */
#include "server/Endpoints.h"

#include <json/writer.h>

#include <algorithm>
#include <functional>
#include <map>

#include "server/Refusal.h"

namespace server {
namespace {
constexpr int kAccepted = 1;

constexpr int kContinuePrice = 30;
constexpr int kDrawPrice = 100;
constexpr int kVideoReward = 10;
const std::map<std::string, int> kCoinPacks = {
    {"coin_pack_0", 100},  {"coin_pack_1", 330},  {"coin_pack_2", 600},
    {"coin_pack_3", 1300}, {"coin_pack_4", 3000},
};

constexpr int kLastCostume = 12;
constexpr int kEveryCostume = 100;
// Costumes 0 to 12 take bits 0 to 12: (1 << 13) - 1 = 8191.
constexpr int kFullWardrobe = (1 << (kLastCostume + 1)) - 1;

constexpr int kLongestNickName = 8;
constexpr int kLongestOsType = 64;
constexpr size_t kLongestMemberId = 256;

constexpr int kPageSize = 50;
constexpr int kPlaces = 500;
constexpr int kNoPlace = -1;

enum CreditType { kFinale = 0, kPartnerOffer = 1 };
enum OfferRequest { kListOffers = 5491, kCheckOffer = 5492, kPayOffer = 5493 };

/// One request being answered: what its endpoint may use, and the reply that it fills in.
struct Call {
    const Form& form;
    const std::string& origin;
    const Catalog& catalog;
    Accounts& accounts;
    Json::Value& reply;
};

std::string textOfAtMost(int characters, std::string text) {
    // Text that cannot be counted becomes 0 and is refused like empty text.
    const int count = countCharacters(text).value_or(0);
    require(count >= 1 && count <= characters);
    return text;
}

void credit(Member& member, int coins) {
    // Compares before adding, since the sum itself could overflow: with room for 5 more coins, 10
    // are refused.
    require(coins <= std::numeric_limits<int>::max() - member.coins);
    member.coins += coins;
}

void charge(Member& member, int price, Refusal otherwise) {
    require(member.coins >= price, otherwise);
    member.coins -= price;
}

// The catalog's endpoints.

void countApps(Call& call) {
    call.reply["AppsNum"] = call.catalog.section("apps", call.origin).size();
}

// The lambda keeps the pointer, not a copy, so the name must live as long as kEndpoints; a string
// literal does.
auto listOf(const char* section) {
    return [section](Call& call) {
        require(!call.form.decoded("PackageName").empty());
        call.reply["List"] = call.catalog.section(section, call.origin);
    };
}

void describeStart(Call& call) {
    require(!call.form.raw("PackageName").empty());
    call.reply = call.catalog.section("start", call.origin);
}

void describeSettings(Call& call) {
    call.reply = call.catalog.section("settings", call.origin);
}

// A member's endpoints.

/// Runs an endpoint on the member whom the request names, and reports the balance that it leaves.
auto forMember(void (*endpoint)(Call&, Member&)) {
    return [endpoint](Call& call) {
        const auto id = call.form.decoded("MemberID");
        require(!id.empty() && id.size() <= kLongestMemberId);
        // May insert a new member; a refusal further on rolls that back too.
        Member member = call.accounts.load(id);
        const Member before = member;
        endpoint(call, member);
        // Requests that leave the member as it was cause no update.
        if (member != before) call.accounts.save(member);
        call.reply["Coin"] = member.coins;
    };
}

void describeMember(Call& call, Member& member) {
    call.reply["CurChar"] = member.worn;
    for (int costume = 0; costume <= kLastCostume; ++costume) {
        // The reply counts from 1: costume 0 is BuyChar1 and costume 12 is BuyChar13.
        call.reply["BuyChar" + std::to_string(costume + 1)] = member.owns(costume) ? 1 : 0;
    }
    call.reply["NickName"] = member.nickName;
    call.reply["ClearTime"] = member.bestTime;
    call.reply["OS_Type"] = member.osType;
}

void setNickName(Call& call, Member& member) {
    require(call.form.raw("Type") == "1");
    const auto name = textOfAtMost(kLongestNickName, call.form.raw("NickName"));
    // Sending the current name again succeeds free of charge; without this test isTaken would find
    // the member's own row.
    if (name != member.nickName) {
        require(!call.accounts.isTaken(name), Refusal::NickNameTaken);
        // A first nickname costs nothing.
        if (!member.nickName.empty()) charge(member, call.catalog.nickNamePrice(), Refusal::TooFewCoins);
        member.nickName = name;
    }
    call.reply["NickName"] = name;
}

void setOsType(Call& call, Member& member) {
    member.osType = textOfAtMost(kLongestOsType, call.form.raw("OS_Type"));
    call.reply["OS_Type"] = member.osType;
}

void listRanking(Call& call, Member& member) {
    require(call.form.raw("Type") == "Type");
    const int page = toNumber(call.form.raw("Page"), 1, kPlaces / kPageSize);
    // Page 3 starts after place 100, and ++place then numbers its rows from 101 to 150.
    int place = (page - 1) * kPageSize;
    Json::Value& rows = call.reply["ListArray"] = Json::arrayValue;
    for (const Member& rival : call.accounts.ranked(place, kPageSize)) {
        Json::Value& row = rows.append(Json::objectValue);
        row["NickName"] = rival.nickName;
        row["ClearTime"] = rival.bestTime;
        row["Ranking"] = ++place;
        row["CurChar"] = rival.worn;
    }
    // placeOf reads the stored row, which matches member because nothing here changes it. The next
    // line turns place 501 into -1 and lets -1 through as it is.
    const int ownPlace = member.bestTime > 0 ? call.accounts.placeOf(member) : kNoPlace;
    call.reply["Ranking"] = ownPlace <= kPlaces ? ownPlace : kNoPlace;
    call.reply["ClearTime"] = member.bestTime;
    call.reply["Total"] = std::min(call.accounts.countRanked(), kPlaces);
}

void drawCostume(Call& call, Member& member) {
    call.form.raw("Type2");  // The app's version: it has to be there, but any will do.
    const int type = toNumber(call.form.decoded("Type"), 1);
    // Numbers between 12 and 100 name no costume. Costume 0 cannot be drawn, as a new member's
    // wardrobe already holds it.
    require(type <= kLastCostume || type == kEveryCostume);
    charge(member, kDrawPrice, Refusal::TooFewCoins);
    // Type 3 sets bit 3, so wardrobe 1 becomes 9. Drawing an owned costume changes no bit but
    // still costs the price.
    member.wardrobe |= type == kEveryCostume ? kFullWardrobe : 1 << type;
    call.reply["Type"] = type;
}

void wearCostume(Call& call, Member& member) {
    // Bounded before owns shifts by it. If the costume is not owned, the refusal discards this
    // copy of the member, so worn is not saved.
    member.worn = toNumber(call.form.decoded("CurChar"), 0, kLastCostume);
    require(member.owns(member.worn));
    call.reply["CurChar"] = member.worn;
}

void creditCoins(Call& call, Member& member) {
    credit(member, toNumber(call.form.decoded("Coin")));
}

void creditCoinsWithTime(Call& call, Member& member) {
    const int type = toNumber(call.form.decoded("Type"), kFinale, kPartnerOffer);
    // No more than 32 bits, or the game could not read the member back at its next start.
    const int time = toNumber(call.form.decoded("ClearTime"));
    creditCoins(call, member);
    // A best time of 0 means none yet, so the first finale with a time sets it. After that a lower
    // time wins: 85000 replaces 90000, but 95000 does not.
    if (type == kFinale && time > 0 && (member.bestTime == 0 || time < member.bestTime))
        member.bestTime = time;
}

void creditPack(Call& call, Member& member) {
    const auto pack = kCoinPacks.find(call.form.decoded("ProductId"));
    require(pack != kCoinPacks.end());
    credit(member, pack->second);
    call.reply["InAppCoin"] = pack->second;
}

void creditVideo(Call&, Member& member) {
    credit(member, kVideoReward);
}

void chargeContinue(Call&, Member& member) {
    charge(member, kContinuePrice, Refusal::TooFewCoinsToContinue);
}

// The offerwall.

void listOffers(Call& call, const Member& member) {
    Json::Value& rows = call.reply["ListArray"] = Json::arrayValue;
    // Walks a copy of the section, so the Num and Type written below do not reach the catalog.
    for (Json::Value& offer : call.catalog.section("offers", call.origin)) {
        const auto state = call.accounts.offerState(member, offer["MemberTable"].asString());
        if (state == OfferState::Paid) continue;
        // Counts the rows shown: if the second of three offers is paid, the third gets Num 2.
        offer["Num"] = rows.size() + 1;
        offer["Type"] = static_cast<int>(state);
        rows.append(offer);
    }
}

// Paid is final: after it both checking and paying are refused, which limits the reward to one per
// member and offer.
void advanceOffer(Call& call, const Member& member, OfferState state) {
    const auto offer = call.form.decoded("IMT");
    require(call.catalog.hasOffer(offer));
    call.reply["IMT"] = offer;  // Also in a refusal: it tells the game which row to drop.
    require(call.accounts.offerState(member, offer) != OfferState::Paid, Refusal::NotFirstInstall);
    call.accounts.setOfferState(member, offer, state);
}

void serveOfferwall(Call& call, Member& member) {
    call.form.decoded("CurMemberTable");  // Names the asking game, and there is only one.
    switch (toNumber(call.form.decoded("Type"), kListOffers, kPayOffer)) {
        case kListOffers: return listOffers(call, member);
        case kCheckOffer: return advanceOffer(call, member, OfferState::Confirmed);
        case kPayOffer:
            toNumber(call.form.decoded("Coin"));  // What the game expects; the catalog decides.
            // Marks the offer before crediting; if credit refuses because the balance would
            // overflow, the rollback takes the mark back.
            advanceOffer(call, member, OfferState::Paid);
            return credit(member, call.catalog.offerReward());
    }
}

const std::map<std::string, std::function<void(Call&)>> kEndpoints = {
    {"/Apps/AppsNum.jsp", countApps},
    {"/Apps/Apps.jsp", listOf("apps")},
    {"/AppsADS/AppsADS.jsp", listOf("ads")},
    {"/AppsADS/AppsADSDialog.jsp", listOf("dialogAds")},
    {"/Start/Start.jsp", describeStart},
    {"/Game/Morvane/MorvaneInfo.jsp", describeSettings},
    {"/Game/Morvane/MorvaneMemberInfo.jsp", forMember(describeMember)},
    {"/Game/Morvane/MorvaneNickName.jsp", forMember(setNickName)},
    {"/Game/Morvane/MorvaneUpdateOSType.jsp", forMember(setOsType)},
    {"/Game/Morvane/MorvaneRanking.jsp", forMember(listRanking)},
    {"/Game/Morvane/MorvaneBuy.jsp", forMember(drawCostume)},
    {"/Game/Morvane/MorvaneUpdateCurChar.jsp", forMember(wearCostume)},
    {"/Game/Morvane/UpdateCoin.jsp", forMember(creditCoins)},
    {"/Game/Morvane/MorvaneUpdateCoin.jsp", forMember(creditCoinsWithTime)},
    {"/Game/Morvane/MorvaneUpdateCoinInApp.jsp", forMember(creditPack)},
    {"/Game/Morvane/MorvaneUpdateCoinUnityAds.jsp", forMember(creditVideo)},
    {"/Game/Morvane/UpdateCoinContinue.jsp", forMember(chargeContinue)},
    {"/Ostwald/VQOfferwall.jsp", forMember(serveOfferwall)},
};

std::string toText(const Json::Value& reply) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    // Keeps nicknames and other text as UTF-8 instead of escaping what is not ASCII.
    writer["emitUTF8"] = true;
    return Json::writeString(writer, reply);
}
}  // namespace

// Gives nothing for an unknown path. Failures other than a Refusal, such as a database error, roll
// back and pass on to the caller.
std::optional<std::string> Endpoints::answer(const std::string& path, const Request& request) {
    const auto endpoint = kEndpoints.find(path);
    if (endpoint == kEndpoints.end()) return std::nullopt;

    Json::Value reply;
    Call call{request.form, request.origin, catalog_, accounts_, reply};
    try {
        // One connection holds one transaction at a time, so requests take turns. Declared first,
        // the lock is released after the transaction has ended.
        const std::lock_guard lock(mutex_);
        auto transaction = accounts_.begin();
        endpoint->second(call);
        transaction.commit();
        // Set after the commit, so a failed commit is not reported as accepted, and after the
        // handler, which may replace the whole reply.
        reply["result"] = kAccepted;
    } catch (Refusal refusal) {
        // By now unwinding has destroyed the transaction and so rolled it back.
        reply["result"] = static_cast<int>(refusal);
    }
    return toText(reply);
}

}  // namespace server
