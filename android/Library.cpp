// What the library exports to Java: its start, and the activity's native methods. The activity calls those
// on the thread that runs the frames.

#include <optional>

#include "android/JavaText.h"
#include "android/JniHost.h"
#include "framework/GameApp.h"
#include "framework/NativeEntryPoints.h"

namespace {

struct Game {
    Game(JavaVM& vm, jclass activity) : host(vm, activity), app(host) {}

    android::JniHost host;
    GameApp app;
};

/// Never destroyed at exit, when the engine's own singletons may have gone before it.
std::optional<Game>& game = *new std::optional<Game>;

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    // Only here does the lookup see the application's own classes.
    const jclass activity = env->FindClass(MORVANE_ACTIVITY_CLASS);
    if (!activity) return JNI_ERR;
    game.emplace(*vm, static_cast<jclass>(env->NewGlobalRef(activity)));
    return JNI_VERSION_1_6;
}

#define JOIN(a, b) a##b
#define JOIN_EXPANDED(a, b) JOIN(a, b)
#define ACTIVITY_METHOD(name) extern "C" JNIEXPORT void JNICALL JOIN_EXPANDED(MORVANE_ACTIVITY_SYMBOL, name)

ACTIVITY_METHOD(NativeJniEngineStart)(JNIEnv*, jobject) {
    NativeJniEngineStart();
}

ACTIVITY_METHOD(NativeJniAlertDialogDone)(JNIEnv*, jobject, jint tag) {
    NativeJniAlertDialogDone(tag);
}

ACTIVITY_METHOD(NativeJniAlertDialogCancel)(JNIEnv*, jobject, jint tag) {
    NativeJniAlertDialogCancel(tag);
}

ACTIVITY_METHOD(NativeJniOfferCoinUpdate)(JNIEnv* env, jobject, jint coin, jstring offerName) {
    NativeJniOfferCoinUpdate(coin, android::fromJava(*env, offerName));
}

ACTIVITY_METHOD(NativeJniInAppCoinUpdate)(JNIEnv* env, jobject, jstring productId) {
    NativeJniInAppCoinUpdate(android::fromJava(*env, productId));
}

ACTIVITY_METHOD(NativeJniInAppShowProgress)(JNIEnv*, jobject) {
    NativeJniInAppShowProgress();
}

ACTIVITY_METHOD(NativeJniInAppHideProgress)(JNIEnv*, jobject) {
    NativeJniInAppHideProgress();
}

ACTIVITY_METHOD(NativeJniOnBackPressed)(JNIEnv*, jobject) {
    NativeJniOnBackPressed();
}

ACTIVITY_METHOD(NativeJniInstallCheckCoinUpdate)(JNIEnv*, jobject) {
    NativeJniInstallCheckCoinUpdate();
}
