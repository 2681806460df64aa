/*
 * Runs a real JVM inside the test process and checks the calls between the game's C++ and a Java
 * activity in both directions. C++ calls go through VQEnvironment, and the activity writes down
 * what reached it; notes() fetches that text for comparison. For the other direction, run() starts
 * a Java method that calls into the game. The activity must be loaded before the bridge is used.
 */
#include <gmock/gmock.h>

#include "android/JavaText.h"
#include "framework/VQEnvironment.h"
#include "network/NetManager.h"
#include "tests/support/BareEngine.h"
#include "tests/support/ScriptedPeer.h"

namespace {

/// A JVM in this process, running the test's activity.
class Java {
public:
    Java() {
        // The options hold bare pointers into these strings, so the array has to outlive the
        // creation of the VM.
        std::string texts[] = {"-Xcheck:jni", "-Djava.class.path=" ACTIVITY_JAR, "-Dgame=" GAME_LIBRARY};
        JavaVMOption options[] = {{texts[0].data()}, {texts[1].data()}, {texts[2].data()}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options};
        JavaVM* vm = nullptr;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env_), &arguments) != JNI_OK)
            throw std::runtime_error("no JVM");
        activity_ = env_->FindClass("org/morvane/game/MorvaneActivity");
    }

    void run(const char* method) {
        env_->CallStaticVoidMethod(activity_, env_->GetStaticMethodID(activity_, method, "()V"));
        expectNoException();
    }

    // A pending exception must be dealt with before further JNI calls, hence a check both before
    // and after.
    std::string notes() {
        expectNoException();
        const jmethodID take = env_->GetStaticMethodID(activity_, "takeNotes", "()Ljava/lang/String;");
        const auto text = static_cast<jstring>(env_->CallStaticObjectMethod(activity_, take));
        expectNoException();
        return android::fromJava(*env_, text);
    }

private:
    void expectNoException() {
        EXPECT_FALSE(env_->ExceptionCheck());
        // Prints the exception and also clears it, so later calls can go ahead; with none pending
        // it does nothing.
        env_->ExceptionDescribe();
    }

    JNIEnv* env_ = nullptr;
    jclass activity_;
};

struct Answers final : VQEnvironmentAlertDelegate {
    void onVQEnvironmentAlertDone(int tag) override { heard += fmt::format("done {};", tag); }
    void onVQEnvironmentAlertCancel(int tag) override { heard += fmt::format("cancel {};", tag); }
    std::string heard;
};

// One test, because a process gets only one JVM.
TEST(JniTest, CallsGoBothWays) {
    BareEngine engine;
    Java java;
    java.run("load");
    VQEnvironment& bridge = *VQEnvironment::getInstance();

    // Answers are cached; a method that throws, answers null or is missing gives nothing.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(bridge.getMemberID(), "회원😀");
        EXPECT_EQ(bridge.getVersion(), "");
        EXPECT_EQ(bridge.getPackageName(), "");
    }
    EXPECT_TRUE(bridge.JniAndroidInit());
    bridge.showKaKao();
    // Two passes asked for each value twice. The member appears once because the answer was kept,
    // the version twice because a failed answer is not, and the package name leaves no note.
    EXPECT_EQ(java.notes(), "member;version;version;");

    bridge.JniAndroid_M_Authority();
    bridge.JniAdmobInterstitialLoad();
    bridge.JniShowFullBanner();
    bridge.JniShowAdBanner(true);
    bridge.JniShowOffer(HostActivity::Offer::RewardedVideo);
    bridge.JniOfferWallPointCheck();
    bridge.JniShowInApp(4);
    bridge.JniInstallCheck("a");
    bridge.JniInstallAppStart("b");
    bridge.JniShowAndroidMarket("c");
    bridge.JniShowAndroidMarketLinkUrl("d");
    bridge.JniShowNoticeWeb();
    java.run("callTheRest");
    EXPECT_EQ(java.notes(),
              "permissions;load ad;show ad;banner true;offer 1;points;pack 4;check a;start b;market c;link "
              "d;notice;exit;");

    Answers answers;
    bridge.showAlertView("제목", "안녕😀", "확인", "취소", 7, &answers);
    java.run("confirmAlert");
    // The second confirmation finds the alert already answered, so the delegate hears "done 7"
    // only once.
    java.run("confirmAlert");
    bridge.showAlertView("", "또", "확인", "", 8, &answers);
    java.run("cancelAlert");
    java.run("lookForLeaks");
    EXPECT_EQ(java.notes(), "제목|안녕<smile>|확인|취소|7;|또|확인||8;released;");
    EXPECT_EQ(answers.heard, "done 7;cancel 8;");

    ScriptedPeer server(ScriptedPeer::http(R"({"result": 1, "Coin": 150, "InAppCoin": 100})"));
    NetManager::setBaseUrl(server.url());
    // Both credits get the same server reply, but the alerts differ: 50 coins for the offer and
    // 100 for the pack.
    for (const char* credit : {"payOffer", "sellPack"}) {
        java.run(credit);
        deliverReplies();
    }
    EXPECT_EQ(java.notes(), "|충전소<smile>\n50코인 획득.|확인||-1;|결제완료\n100코인 획득.|확인||-1;");
}

}  // namespace
