/*
 * Forwards each host request to a static Java method through one template, call(). It derives the
 * JNI signature from the C++ types, looks the method up by name, packs the arguments and converts
 * the answer. A CallScope spans each call and cleans up at its end, so a failure at any step comes
 * back as a default result rather than a Java exception.
 */
#include "android/JniHost.h"

#include "android/JavaText.h"

namespace android {
namespace {

// A new argument type needs a specialisation here and a pass() overload; a new result type needs
// one here and a branch in call(), whose last branch takes the answer for a string.
template <class T>
constexpr const char* kDescriptor = nullptr;
template <>
constexpr const char* kDescriptor<void> = "V";
template <>
constexpr const char* kDescriptor<bool> = "Z";
template <>
constexpr const char* kDescriptor<int> = "I";
template <>
constexpr const char* kDescriptor<std::string> = "Ljava/lang/String;";

/// However a call ends, it leaves no local reference and no pending exception behind.
class CallScope {
public:
    // If the frame cannot be pushed, JNI leaves an exception pending, so failed() stops the call,
    // and open_ keeps the destructor from popping a frame that was never pushed.
    explicit CallScope(JNIEnv& env) : env_(env), open_(env.PushLocalFrame(kMostReferences) == JNI_OK) {}
    CallScope(const CallScope&) = delete;
    ~CallScope() {
        env_.ExceptionClear();
        if (open_) env_.PopLocalFrame(nullptr);
    }

    bool failed() const { return env_.ExceptionCheck(); }

    jvalue pass(bool value) const { return {.z = value}; }
    jvalue pass(int value) const { return {.i = value}; }
    // JNI forbids making a string while an exception is pending, so after one failed conversion
    // the remaining strings are passed as null. The call is then dropped before it reaches Java.
    jvalue pass(const std::string& value) const { return {.l = failed() ? nullptr : toJava(env_, value)}; }

private:
    // showAlert() needs the most, with four strings.
    static constexpr int kMostReferences = 8;

    JNIEnv& env_;
    bool open_;
};

}  // namespace

template <class Result, class... Args>
Result JniHost::call(const char* name, const Args&... args) {
    JNIEnv* env = nullptr;
    // GetEnv() fails on a thread that is not attached to the VM; the call then ends with false, an
    // empty text or nothing.
    if (vm_.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return Result();
    const CallScope scope(*env);
    // showBannerAd() yields "(Z)V" and getVersion() yields "()Ljava/lang/String;". The Java
    // declaration must match exactly or the lookup fails.
    const std::string signature = (std::string("(") + ... + kDescriptor<Args>)+")" + kDescriptor<Result>;
    const jmethodID method =
        scope.failed() ? nullptr : env->GetStaticMethodID(activity_, name, signature.c_str());
    // The extra empty element keeps the array from having length zero when there are no arguments;
    // JNI reads only as many as the signature names.
    const jvalue arguments[] = {scope.pass(args)..., {}};
    // Catches a failed frame, a missing method and a failed string alike, so the null method ID is
    // never called.
    if (scope.failed()) return Result();

    if constexpr (std::is_void_v<Result>) {
        env->CallStaticVoidMethodA(activity_, method, arguments);
    } else if constexpr (std::is_same_v<Result, bool>) {
        const bool answer = env->CallStaticBooleanMethodA(activity_, method, arguments);
        // After an exception the returned value means nothing, so it counts as false.
        return !scope.failed() && answer;
    } else {
        const auto answer = static_cast<jstring>(env->CallStaticObjectMethodA(activity_, method, arguments));
        // The text is copied out while the scope still holds its frame; the Java reference dies
        // with it.
        return scope.failed() ? "" : fromJava(*env, answer);
    }
}

// clang-format off
std::string JniHost::getMemberID() { return call<std::string>("JniGetMemberID"); }
std::string JniHost::getVersion() { return call<std::string>("JniGetVersion"); }
std::string JniHost::getPackageName() { return call<std::string>("JniGetPackageName"); }
void JniHost::requestPermissions() { call("JniAndroid_M_Authority"); }
bool JniHost::initialise() { return call<bool>("JniAndroidInit"); }
void JniHost::exitApp() { call("JniAppExit"); }
void JniHost::loadFullScreenAd() { call("JniAdmobInterstitialLoad"); }
void JniHost::showFullScreenAd() { call("JniShowFullBanner"); }
void JniHost::showBannerAd(bool shown) { call("JniShowAdBanner", shown); }
// Enums have no descriptor of their own, so the offer travels as an int.
void JniHost::showOffer(Offer offer) { call("JniShowOffer", static_cast<int>(offer)); }
void JniHost::checkOfferwallPoints() { call("JniOfferWallPointCheck"); }
void JniHost::buyCoinPack(int pack) { call("JniShowInApp", pack); }
void JniHost::checkInstalled(const std::string& packageName) { call("JniInstallCheck", packageName); }
void JniHost::startApp(const std::string& packageName) { call("JniInstallAppStart", packageName); }
void JniHost::showMarketPage(const std::string& packageName) { call("JniShowAndroidMarket", packageName); }
void JniHost::openLink(const std::string& url) { call("JniShowAndroidMarketLinkUrl", url); }
void JniHost::showNoticePage() { call("JniShowNoticeWeb"); }
void JniHost::share() { call("JniShowKaKao"); }
// clang-format on

void JniHost::showAlert(const std::string& title, const std::string& message, const std::string& firstButton,
                        const std::string& secondButton, int tag) {
    call("JniShowAlertDialog", title, message, firstButton, secondButton, tag);
}

}  // namespace android
