package org.morvane.game;

import java.lang.ref.WeakReference;

/** An activity that writes down what the game asks of it. */
public class MorvaneActivity {
    static native void NativeJniEngineStart();
    static native void NativeJniAlertDialogDone(int tag);
    static native void NativeJniAlertDialogCancel(int tag);
    static native void NativeJniOfferCoinUpdate(int coin, String name);
    static native void NativeJniInAppCoinUpdate(String productId);
    static native void NativeJniInAppShowProgress();
    static native void NativeJniInAppHideProgress();
    static native void NativeJniOnBackPressed();
    static native void NativeJniInstallCheckCoinUpdate();

    static String JniGetMemberID() { note("member"); return "회원😀"; }
    static String JniGetVersion() { note("version"); throw new IllegalStateException(); }
    static String JniGetPackageName() { return null; }
    static boolean JniAndroidInit() { return true; }
    static void JniAndroid_M_Authority() { note("permissions"); }
    static void JniAppExit() { note("exit"); }
    static void JniAdmobInterstitialLoad() { note("load ad"); }
    static void JniShowFullBanner() { note("show ad"); }
    static void JniShowAdBanner(boolean shown) { note("banner " + shown); }
    static void JniShowOffer(int type) { note("offer " + type); }
    static void JniOfferWallPointCheck() { note("points"); }
    static void JniShowInApp(int pack) { note("pack " + pack); }
    static void JniInstallCheck(String name) { note("check " + name); }
    static void JniInstallAppStart(String name) { note("start " + name); }
    static void JniShowAndroidMarket(String name) { note("market " + name); }
    static void JniShowAndroidMarketLinkUrl(String url) { note("link " + url); }
    static void JniShowNoticeWeb() { note("notice"); }
    // JniShowKaKao is missing on purpose.

    static void JniShowAlertDialog(String title, String message, String first, String second, int tag) {
        note(String.join("|", title, message.replace("😀", "<smile>"), first, second, "" + tag));
        lastMessage = new WeakReference<>(message);
        lastTag = tag;
    }

    // What the test makes the activity do.

    static void load() { System.load(System.getProperty("game")); }
    static void confirmAlert() { NativeJniAlertDialogDone(lastTag); }
    static void cancelAlert() { NativeJniAlertDialogCancel(lastTag); }
    static void payOffer() { NativeJniOfferCoinUpdate(50, "충전소😀"); }

    static void sellPack() {
        NativeJniInAppShowProgress();
        NativeJniInAppCoinUpdate("coin_pack_0");
    }

    static void callTheRest() {
        NativeJniEngineStart();
        NativeJniInAppHideProgress();
        NativeJniInstallCheckCoinUpdate();
        NativeJniOnBackPressed();
    }

    static void lookForLeaks() {
        System.gc();
        note(lastMessage.get() == null ? "released" : "leaked");
    }

    static String takeNotes() {
        String taken = notes;
        notes = "";
        return taken;
    }

    private static void note(String line) { notes += line + ";"; }

    private static String notes = "";
    private static WeakReference<String> lastMessage;
    private static int lastTag;
}
