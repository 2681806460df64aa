/*
 * Fetches the app list, the start notice and the two lists of ads, each by a procedure of its own.
 * Each execute() posts one form. Each succeed() reads the reply, a list by way of a local vector,
 * and queues its writes with tell() last, so the listener finds the holders already filled. Each
 * fail() only passes the code on.
 */
#include "network/StartProcedures.h"

#include "network/AppsADSInfo.h"
#include "network/AppsInfo.h"
#include "network/Reply.h"
#include "network/StartInfo.h"

void Sp_A_AppsNum::execute() {
    // Posts no fields, unlike the other four requests.
    post("Apps/AppsNum.jsp");
}

void Sp_A_AppsNum::succeed(const Reply& reply) {
    // A reply without AppsNum sets the number to 0.
    write(AppsInfo::AppsNum, reply.number("AppsNum"));
    tell(&Sp_A_AppsNumDelegate::onSp_A_AppsNumSuccess);
}

void Sp_A_AppsNum::fail(int code) {
    tell(&Sp_A_AppsNumDelegate::onSp_A_AppsNumFail, code);
}

void Sp_A_Apps::execute(const std::string& packageName) {
    // The package name goes out in Base64 here and in both ad requests, but as plain text in
    // Sp_A_Start.
    post("Apps/Apps.jsp", {encoded("PackageName", packageName)});
}

void Sp_A_Apps::succeed(const Reply& reply) {
    std::vector<AppsInfoItem> entries;
    for (const Reply& entry : reply.list("List")) {
        entries.push_back({
            .PackageName = entry.text("PackageName"),
            .AppName = entry.text("AppName"),
            .AppContent = entry.text("AppContent"),
            .AppIconUrl = entry.text("AppIconUrl"),
            .LinkUrl = entry.text("LinkUrl"),
        });
    }
    // Replaces the whole list rather than adding to it, so a reply without "List" leaves it empty.
    write(AppsInfo::AppsList, std::move(entries));
    tell(&Sp_A_AppsDelegate::onSp_A_AppsSuccess);
}

void Sp_A_Apps::fail(int code) {
    tell(&Sp_A_AppsDelegate::onSp_A_AppsFail, code);
}

void Sp_A_Start::execute(const std::string& packageName) {
    post("Start/Start.jsp", {raw("PackageName", packageName)});
}

void Sp_A_Start::succeed(const Reply& reply) {
    // number() is looser than the isOne() used below: true and 1.5 also read as 1 here. A string
    // throws, and then none of this reply is stored.
    if (reply.number("IsShow") == 1) write(StartInfo::IsShow, true);
    write(StartInfo::Link, reply.text("Link"));
    write(StartInfo::ImageUrl, reply.text("ImageUrl"));
    write(StartInfo::NoticeText, reply.text("NoticeText"));
    write(StartInfo::ImageCnt, reply.number("ImageCnt"));
    if (reply.isOne("IsUpdate")) write(StartInfo::IsUpdate, true);
    // Written whatever the reply holds: without AppVersion it becomes 0, while a missing IsUpdate
    // queues no step and leaves the flag as it was.
    write(StartInfo::AppVersion, reply.number("AppVersion"));
    if (reply.isOne("IsMTShow")) write(StartInfo::IsMTShow, true);
    write(StartInfo::MTPopupText, reply.text("MTPopupText"));
    write(StartInfo::MTPopupLink, reply.text("MTPopupLink"));
    // Must stay the last step queued, or the listener would run before the remaining fields are
    // written.
    tell(&Sp_A_StartDelegate::onSp_A_StartSuccess);
}

void Sp_A_Start::fail(int code) {
    tell(&Sp_A_StartDelegate::onSp_A_StartFail, code);
}

void Sp_A_AppsADS::execute(const std::string& packageName) {
    post("AppsADS/AppsADS.jsp", {encoded("PackageName", packageName)});
}

void Sp_A_AppsADS::succeed(const Reply& reply) {
    std::vector<AppsADSInfoItem> entries;
    for (const Reply& entry : reply.list("List")) {
        // All the fields are text, and one that is missing from an entry reads as empty, so an
        // incomplete ad is still added to the list.
        entries.push_back({
            .PackageName = entry.text("PackageName"),
            .LinkUrl = entry.text("LinkUrl"),
            .ImageUrl = entry.text("ImageUrl"),
            .Title = entry.text("Title"),
            .Content = entry.text("Content"),
            .IconUrl = entry.text("IconUrl"),
        });
    }
    write(AppsADSInfo::ADSList, std::move(entries));
    tell(&Sp_A_AppsADSDelegate::onSp_A_AppsADSSuccess);
}

void Sp_A_AppsADS::fail(int code) {
    tell(&Sp_A_AppsADSDelegate::onSp_A_AppsADSFail, code);
}

void Sp_A_AppsADSDialog::execute(const std::string& packageName) {
    post("AppsADS/AppsADSDialog.jsp", {encoded("PackageName", packageName)});
}

void Sp_A_AppsADSDialog::succeed(const Reply& reply) {
    std::vector<AppsADSInfoItem> entries;
    for (const Reply& entry : reply.list("List")) {
        // Dialog ads share the item type of the full-screen ads, but ImageUrl is not read for them
        // and keeps its default.
        entries.push_back({
            .PackageName = entry.text("PackageName"),
            .LinkUrl = entry.text("LinkUrl"),
            .Title = entry.text("Title"),
            .Content = entry.text("Content"),
            .IconUrl = entry.text("IconUrl"),
        });
    }
    // A list of its own, so this request and Sp_A_AppsADS can each be repeated without disturbing
    // the other's ads.
    write(AppsADSInfo::ADSDialogList, std::move(entries));
    tell(&Sp_A_AppsADSDialogDelegate::onSp_A_AppsADSDialogSuccess);
}

void Sp_A_AppsADSDialog::fail(int code) {
    tell(&Sp_A_AppsADSDialogDelegate::onSp_A_AppsADSDialogFail, code);
}
