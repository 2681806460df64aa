/*
 * Holds the one VQEnvironment, made on first request, and carries alerts and questions between the
 * game and its host. An alert goes out with a tag, and the answer brings that tag back to the
 * delegate stored here. setHost has to come before any call that uses the host, as the pointer
 * starts null and is not tested.
 */
#include "framework/VQEnvironment.h"

#include <cstdlib>

#include "engine/scene/Director.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"

namespace {
std::unique_ptr<VQEnvironment> instance;
/// The tag of an alert without a delegate. No screen uses it.
constexpr int kUnheededAlert = -1;
}  // namespace

VQEnvironmentAlertDelegate::~VQEnvironmentAlertDelegate() {
    // Tests the pointer itself, since getInstance would make a new object after releaseInstance. A
    // delegate that is not the stored one leaves it in place.
    if (instance && instance->alertDelegate_ == this) instance->alertDelegate_ = nullptr;
}

VQEnvironment* VQEnvironment::getInstance() {
    if (!instance) instance = std::make_unique<VQEnvironment>();
    return instance.get();
}

void VQEnvironment::releaseInstance() {
    instance.reset();
}

void VQEnvironment::gameInit() {
    StageStartTime.fill(0);
    setIsGetKey(false);
}

void VQEnvironment::soundPreload() {
    VQUtils::stopBackgroundMusic();
    VQUtils::stopAllEffects();
    VQUtils::preloadBackgroundMusic(sound::kMusic);
    for (const char* effect : sound::kAllEffects) VQUtils::preloadEffect(effect);
}

void VQEnvironment::exit() {
    engine::Director::instance().end();
}

void VQEnvironment::showAlertView(const std::string& title, const std::string& message,
                                  const std::string& firstButton, const std::string& secondButton, int tag,
                                  VQEnvironmentAlertDelegate* delegate) {
    // The host hands back only the tag, so an unheeded alert gets one of its own.
    if (!delegate) return host_->showAlert(title, message, firstButton, secondButton, kUnheededAlert);
    // Stored before the host is called, so that an answer given during showAlert already finds it.
    alertDelegate_ = delegate;
    host_->showAlert(title, message, firstButton, secondButton, tag);
}

void VQEnvironment::alertDone(int tag) {
    if (tag == kUnheededAlert) return;
    // Emptied before the call, so the delegate can open its next alert from within the handler and
    // that one stays stored.
    if (auto* delegate = std::exchange(alertDelegate_, nullptr)) delegate->onVQEnvironmentAlertDone(tag);
}

void VQEnvironment::alertCancelled(int tag) {
    if (tag == kUnheededAlert) return;
    if (auto* delegate = std::exchange(alertDelegate_, nullptr)) delegate->onVQEnvironmentAlertCancel(tag);
}

void VQEnvironment::onVQEnvironmentIOSAlertDone(int tag) {
    VQUtils::playEffect(sound::kButtonClick);
    alertDone(tag);
}

void VQEnvironment::onVQEnvironmentIOSAlertCancel(int tag) {
    VQUtils::playEffect(sound::kButtonClick);
    alertCancelled(tag);
}

std::string VQEnvironment::getMemberID() {
    if (cachedMemberID_.empty()) cachedMemberID_ = host_->getMemberID();
    return cachedMemberID_;
}

std::string VQEnvironment::getVersion() {
    if (cachedVersion_.empty()) cachedVersion_ = host_->getVersion();
    return cachedVersion_;
}

std::string VQEnvironment::getPackageName() {
    if (cachedPackageName_.empty()) cachedPackageName_ = host_->getPackageName();
    return cachedPackageName_;
}

bool VQEnvironment::isOlderThan(int version) {
    // Parsing stops at the first character that is no digit: "12.3" counts as 12, older than 13
    // but not than 12.
    return std::strtoll(getVersion().c_str(), nullptr, 10) < version;
}

void VQEnvironment::JniOfferWallPointCheck() {
    if (curSceneScreen_ != SCREEN_GAME) host_->checkOfferwallPoints();
}
