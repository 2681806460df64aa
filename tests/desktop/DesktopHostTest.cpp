/*
 * Checks the member id kept in a folder, and the alerts, links and coin credits that the bridge
 * and the native entry points bring to the player. The bridge tests start with a scene open, call
 * in as the game would, then tap or read the screen. What a listener hears is added to one string,
 * so a single comparison shows which callbacks came, in what order and with what tag. The member
 * id tests need no game and work in scratch folders.
 */
#include "desktop/MemberId.h"

#include <random>

#include "framework/NativeEntryPoints.h"
#include "framework/VQEnvironment.h"
#include "tests/support/GameTest.h"
#include "tests/support/SuddenDeath.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Answers final : VQEnvironmentAlertDelegate {
    explicit Answers(std::string& heard) : heard(heard) {}
    void onVQEnvironmentAlertDone(int tag) override { heard += fmt::format("done {};", tag); }
    void onVQEnvironmentAlertCancel(int tag) override { heard += fmt::format("cancel {};", tag); }
    std::string& heard;
};

struct DesktopHostTest : GameTest {
    DesktopHostTest() { game.open(make<Scene>); }

    VQEnvironment& bridge = *VQEnvironment::getInstance();
    std::string heard;
};

TEST(MemberIdTest, IsMadeOncePrivatelyAndNeverReplaced) {
    const ScratchFolder folder;
    const std::string id = desktop::loadMemberId(folder / "a");
    EXPECT_EQ(desktop::loadMemberId(folder / "a"), id);
    EXPECT_NE(desktop::loadMemberId(folder / "b"), id);
    EXPECT_EQ(fs::status(folder / "a/member-id").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // A damaged id is refused, not replaced: loading throws and leaves the file's bytes as they
    // were.
    ASSERT_TRUE(replaceFile(folder / "a/member-id", "cut"));
    EXPECT_THROW(desktop::loadMemberId(folder / "a"), std::runtime_error);
    EXPECT_EQ(readFile(folder / "a/member-id"), "cut");
}

// Each account is made in a folder of its own, so that one kill can land in the middle of making one.
TEST(MemberIdTest, AKillWhileItIsMadeLeavesAnIdThatLoads) {
    // The seed alone fixes the delay before the kill, from 0 to 19,999 microseconds, so a failing
    // seed can be run again with the same delay.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        const ScratchFolder folder;
        const auto acknowledged = killMidway(
            [&](const Acknowledge& acknowledge) {
                for (int account = 0;; ++account) {
                    const auto id = desktop::loadMemberId(folder / std::to_string(account));
                    // Acknowledged only after the load has returned, so every id listed must still
                    // load after the kill.
                    acknowledge(fmt::format("{} {}", account, id));
                }
            },
            std::chrono::microseconds(std::mt19937(seed)() % 20'000));

        for (const std::string& line : acknowledged) {
            // A line such as "12 abc" splits into the account "12" and, from index 3 on, the id
            // "abc".
            const auto account = line.substr(0, line.find(' '));
            EXPECT_EQ(desktop::loadMemberId(folder / account), line.substr(account.size() + 1))
                << "seed " << seed;
        }
        // The one that was being made when the kill came.
        EXPECT_NO_THROW(desktop::loadMemberId(folder / std::to_string(acknowledged.size())))
            << "seed " << seed;
    }
}

TEST_F(DesktopHostTest, AlertsStackOutliveScenesAndWorkWhilePaused) {
    Answers answers(heard);
    game.director().setPaused(true);
    bridge.showAlertView("", "먼저", "예", "아니오", 1, &answers);
    bridge.showAlertView("", "나중", "예", "아니오", 2, &answers);
    game.open(make<Scene>);
    // Back answers the top alert as a cancel, though two scenes have been opened and the game is
    // paused.
    game.back();
    EXPECT_FALSE(game.showsText("나중"));
    // This closes the alert with tag 1. Nothing is heard, as the second alert's listener has
    // replaced its own.
    game.tapText("예");
    EXPECT_FALSE(game.showsText("먼저"));
    EXPECT_EQ(heard, "cancel 2;") << "only the latest alert has a listener";

    // A text of 3000 letters must still leave the button where it can be tapped.
    bridge.showAlertView("", std::string(3000, 'x'), "예", "", 3, &answers);
    game.tapText("예");
    EXPECT_EQ(heard, "cancel 2;done 3;");
}

TEST_F(DesktopHostTest, AnAlertThatWantsNoAnswerLeavesTheListenerOfTheOneBelow) {
    Answers answers(heard);
    bridge.showAlertView("", "뽑을까요", "시작", "취소", 0, &answers);
    // Shown without a listener, so it must not displace the one registered for the alert below.
    bridge.showAlertView("", "코인 획득", "확인");
    game.tapText("확인");
    EXPECT_EQ(heard, "") << "the same tag, but not the same alert";
    game.tapText("시작");
    EXPECT_EQ(heard, "done 0;");
}

TEST_F(DesktopHostTest, AnAnswerForADestroyedListenerGoesNowhere) {
    // The temporary owner dies at the end of this statement, so the listener is already gone when
    // the button is tapped.
    bridge.showAlertView("", "질문", "예", "", 1, std::make_unique<Answers>(heard).get());
    game.tapText("예");
    EXPECT_EQ(heard, "");
}

TEST_F(DesktopHostTest, OnlyWebLinksReachTheBrowser) {
    for (const char* url :
         {"https://example.org/?a=1;b", "file:///etc/passwd", "--help", "javascript:1", ""}) {
        bridge.JniShowAndroidMarketLinkUrl(url);
    }
    bridge.JniShowNoticeWeb();
    EXPECT_THAT(game.host().openedLinks, testing::ElementsAre("https://example.org/?a=1;b"));
    EXPECT_TRUE(game.showsText("등록된 공지사항이 없습니다."));
}

TEST_F(DesktopHostTest, OverlappingCreditsEachAnnounceThemselves) {
    NativeJniOfferCoinUpdate(50, "첫째");
    NativeJniOfferCoinUpdate(7, "둘째");
    NativeJniInAppCoinUpdate("coin_pack_1");
    game.step();
    for (const char* text : {"첫째\n50코인 획득.", "둘째\n7코인 획득.", "결제완료\n330코인 획득."})
        EXPECT_TRUE(game.showsText(text));
    // 50 + 7 + 330: each credit is counted once, though all three arrive before a single step.
    EXPECT_EQ(game.coinsOnServer(), 387);
}

}  // namespace
