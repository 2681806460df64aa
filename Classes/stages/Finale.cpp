/*
 * Plays a ride that shrinks towards the horizon while the reward and the clear time are uploaded.
 * The end of the ride calls endAfterAMoment(), which leaves unless holdNextStage_ is set. A failed
 * upload sets that flag; a later success clears it and starts the pause again, while giving up
 * leaves directly.
 */
#include "stages/Finale.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/VQUtils.h"
#include "network/MemberInfo.h"
#include "stages/Stage_ending.h"

using namespace engine;

namespace {

constexpr int kReward = 10;
constexpr int kUploadFailedAlert = 1;
constexpr double kHopSeconds = 0.5;
constexpr float kHopHeight = 6;
constexpr float kScaleAtHorizon = 0.2f;

/// Whether the run went through every stage, each later than the one before.
bool isHonest(const auto& stageStarts) {
    // Start times must rise strictly and none may be 0: 5, 9, 9 fails on the equal pair, and 5, 0,
    // 9 on the zero.
    return std::ranges::count(stageStarts, 0) == 0 &&
           std::ranges::adjacent_find(stageStarts, std::greater_equal{}) == stageStarts.end();
}

}  // namespace

void Finale::init() {
    VQCCLayer::init();
    addBackground("images/game/stage24_bg.png");
    dismissPlayer();
    addRide();
}

void Finale::addRide() {
    Sprite* vehicle = addSprite(ride_.picture, ride_.start);
    vehicle->add(Sprite::create(Player::charName(MemberInfo::curChar, 1)), {.at = ride_.seat})
        ->add(Sprite::create("player_cap.png"), {.at = Player::kCapPlace});

    // Rounded up to whole hops, so the jumping does not end before the shrinking: 3.2 seconds give
    // 7 hops lasting 3.5, and the callback below cuts off the rest.
    const int hops = static_cast<int>(std::ceil(ride_.seconds / kHopSeconds));
    const Vec2 goal = vehicle->position() + ride_.hop * static_cast<float>(hops);
    vehicle->run(act::jumpTo(hops * kHopSeconds, goal, kHopHeight, hops));
    vehicle->run(act::sequence(act::scaleTo(ride_.seconds, kScaleAtHorizon), act::call([this, vehicle] {
                                   vehicle->stopAllActions();
                                   endAfterAMoment();
                               })));
}

void Finale::endAfterAMoment() {
    after(1, [this] {
        // The flag is read after the pause, so a failure that arrives during it still holds the
        // ending back.
        if (!holdNextStage_) leave();
    });
}

void Finale::nextStage() {
    // An upload may still be pending here, and its reply must not reach this scene once it is
    // replaced.
    upload_.netManager.stopResponseCallBack();
    Director::instance().replaceScene(Stage_ending::scene());
}

// The upload.

void Finale::onTransitionFinished() {
    const auto& stageStarts = VQEnvironment::getInstance()->StageStartTime;
    if (!isHonest(stageStarts)) return VQUtils::showToast("조작 금지");
    clearTime_ = VQUtils::getCurrentTimeInMilli() - stageStarts.front();
    DoCoinUpdate(kReward);
}

void Finale::DoCoinUpdate(int coins) {
    upload_.execute(VQEnvironment::getInstance()->getMemberID(), std::to_string(coins),
                    Sp_A_MorvaneUpdateCoin::kFinale, std::to_string(clearTime_), 0);
}

void Finale::onSp_A_MorvaneUpdateCoinSuccess(int) {
    VQUtils::showToast("코인 10개 획득!!");
    // Without an earlier failure nothing is started here, because the end of the ride leads on by
    // itself.
    if (std::exchange(holdNextStage_, false)) endAfterAMoment();
}

void Finale::onSp_A_MorvaneUpdateCoinFail(int, int) {
    holdNextStage_ = true;
    VQEnvironment::getInstance()->showAlertView(
        "오류", "코인과 클리어타임을 저장하는데 실패하였습니다.\n인터넷 연결을 확인 해주세요.", "재시도",
        "취소", kUploadFailedAlert, this);
}

void Finale::onVQEnvironmentAlertDone(int tag) {
    if (tag == kUploadFailedAlert) return DoCoinUpdate(kReward);
    // A reply that came during the pause must not raise its alert over the ranking.
    upload_.netManager.stopResponseCallBack();
    VQCCLayer::onVQEnvironmentAlertDone(tag);
}

void Finale::onVQEnvironmentAlertCancel(int tag) {
    if (tag == kUploadFailedAlert) return leave();
    VQCCLayer::onVQEnvironmentAlertCancel(tag);
}
