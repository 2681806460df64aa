/*
 * Runs a stage along two paths that meet in shared flags. update() calls the derived stage's
 * play() until done_ is set, while the scheduled tick() steps the Box2D world, moves nodes to
 * their bodies, hands out the contacts queued during the step and sets the player's next velocity.
 * outcome_ leaves Open once and records the result, whereas done_ only says that play has stopped,
 * so a stage may be done and still undecided. init() has to come before the other building calls,
 * and addFailLayer() before a fail that shows its screen, because they set the pointers used
 * later.
 */
#include "Main/VQCCLayer.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/ScreenDispatch.h"
#include "framework/Sounds.h"
#include "framework/Spinner.h"
#include "framework/VQUtils.h"
#include "game/OutlineDrawer.h"
#include "network/MemberInfo.h"
#include "shapes/ShapeCache.h"

using namespace engine;

namespace {

// Higher than kScreenZ (2000), so the stop, video and continue buttons stay above the fail screen.
constexpr int kButtonsZ = 3000;
constexpr Color kBannerColor{46, 46, 46};
/// A background's outline stands this far above the middle of its bottom edge.
constexpr float kWallsHeight = 362.5f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Entry 0 of StageStartTime belongs to this stage.
constexpr int kFirstTimedStage = 2;
constexpr int kContinuePrice = 30;
constexpr int kStopAlert = 0;

VQEnvironment& environment() {
    return *VQEnvironment::getInstance();
}

// Both conditions are read when the delay in subInit() is over, not when it starts. Music still
// playing from the stage before goes on instead of starting again.
void playBackgroundMusic() {
    if (environment().getIsBGM() && !VQUtils::isBackgroundMusicPlaying())
        VQUtils::playBackgroundMusic(sound::kMusic, true);
}

void showTooFewCoins() {
    VQUtils::showToast(fmt::format("현재코인:{} 코인이 부족합니다.", MemberInfo::coin));
}

}  // namespace

// Building.

void VQCCLayer::init() {
    environment().setCurSceneScreen(SCREEN_GAME);
    environment().setIsShowFail(false);
    // At kFrontZ (1000) the strip covers the player, who is at 999.
    add(make<ColorLayer>(kBannerColor, Size{width(), screen::banner()}), {.z = kFrontZ});
    createBox2dWorld();
    joystick = add(make<Joystick>(), {.z = kScreenZ});
    player = add(make<Player>(world), {.z = kPlayerZ});
    addButtons();
    spinner_ = Spinner::addTo(*this);
    setUpdating(true);
    schedule([this](float seconds) { tick(seconds); });
    listenToBackKey([] { environment().backPressed(); });
}

// A default b2BodyDef makes a static body, so the fence holds still while others collide with it.
// The world keeps only a pointer to the listener, which therefore has to be a member.
void VQCCLayer::createBox2dWorld() {
    world.SetContactListener(&contactListener_);
    const b2BodyDef definition;
    b2Body* fence = world.CreateBody(&definition);
    const Vec2 corners[] = {
        {width(), screen::banner()}, {0, screen::banner()}, {0, height()}, {width(), height()}};
    // The edges run bottom, left, top, right. For i = 3 the remainder brings the index back to 0,
    // which joins the top right corner to the bottom right one and closes the fence.
    for (std::size_t i = 0; i < std::size(corners); ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(physics::toMetres(corners[i]),
                         physics::toMetres(corners[(i + 1) % std::size(corners)]));
        fence->CreateFixture(&edge, 0);
    }
}

void VQCCLayer::addButtons() {
    auto* menu = add(make<Menu>(), {.z = kButtonsZ});
    stopButton_ = menu->add(MenuItem::create("images/game_stop_btn", [this] { btnGameStopCallBack(); }),
                            {.at = Vec2{10, height() - 50}, .anchor = anchor::kTopLeft, .opacity = 150});
    videoButton_ =
        menu->add(MenuItem::create("images/video_btn", [this] { btnVideoCallBack(); }),
                  {.at = Vec2{10, screen::banner() + 50}, .anchor = anchor::kLeft, .visible = false});
    continueButton_ =
        menu->add(MenuItem::create("images/game_continue_btn", [this] { continueBtnCallBack(); }),
                  {.at = Vec2{width() - 10, height() - 10},
                   .anchor = anchor::kTopRight,
                   .scale = 0.5f,
                   .visible = false});
}

// Stage 2 stamps entry 0 and stage 23 entry 21. The number is also what reStart() and nextStage()
// work from.
void VQCCLayer::subInit(int stageNo) {
    stageNo_ = stageNo;
    environment().StageStartTime.at(stageNo - kFirstTimedStage) = VQUtils::getCurrentTimeInMilli();
    after(0.5, playBackgroundMusic);
}

Sprite* VQCCLayer::addBackground(const std::string& picture) {
    return add(Sprite::create(picture),
               {.at = Vec2{width() / 2, screen::banner()}, .anchor = anchor::kBottom});
}

Prop& VQCCLayer::addWalls(const std::string& shape) {
    return addProp(shape, Vec2{width() / 2, screen::banner() + kWallsHeight});
}

// start_ holds the converted point, not the argument, because playerHasMoved() compares it with
// the sprite's position.
void VQCCLayer::addPlayer(PLAYER_TYPE type, Vec2 start) {
    start_ = onStage(start);
    player->playerInit(type);
    player->playerSetPosition(start_);
}

Sprite* VQCCLayer::addSprite(const std::string& picture, Vec2 at, Placement placement) {
    placement.at = onStage(at);
    return add(Sprite::create(picture), placement);
}

Sprite* VQCCLayer::addShapedSprite(const std::string& shape, Vec2 at, int z) {
    return addSprite(shape + ".png", at,
                     {.anchor = ShapeCache::sharedShapeCache()->anchorPointForShape(shape), .z = z});
}

// The returned reference and the pointers in touchedInStep_ stay valid as more props are added,
// because a std::list does not move its elements. A vector here would break both.
Prop& VQCCLayer::addProp(const std::string& shape, Vec2 position) {
    return props_.emplace_back(world, shape, position);
}

Prop& VQCCLayer::addProp(const std::string& shape, Node* node) {
    return addProp(shape, node->position()).follow(node);
}

MenuItem* VQCCLayer::addFailLayer(std::vector<std::string> pictures) {
    failPictures_ = std::move(pictures);
    failLayer_ = add(make<Layer>(), {.at = Vec2{0, screen::banner()}, .z = kScreenZ, .visible = false});
    return failLayer_->add(make<Menu>(), {.z = 10})
        ->add(MenuItem::create("images/game_btn_replay", [this] { replayBtnCallBack(); }),
              {.at = Vec2{width() - 106, 80}});
}

void VQCCLayer::showOutlines() {
    add(make<OutlineDrawer>(world), {.z = kScreenZ - 1});
}

void VQCCLayer::onEnter() {
    environment().JniAdmobInterstitialLoad();
}

void VQCCLayer::onExit() {
    // The alert's answer will find nobody here, so the next scene must not be left paused.
    if (stopAlertOpen_) closeStopAlert();
}

// Playing.

void VQCCLayer::update(float) {
    // play() may end the attempt itself, so done_ is read again afterwards: from that very frame
    // on, the props no longer catch up.
    if (!done_) play();
    if (done_) return;
    for (Prop& prop : props_) prop.catchUp();
}

void VQCCLayer::tick(float seconds) {
    world.Step(seconds, kVelocityIterations, kPositionIterations);
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (Node* node = physics::carriedBy(*body)) {
            // Box2D counts radians counterclockwise. The division gives degrees and the minus sign
            // turns the direction round: a quarter turn of about 1.571 becomes -90.
            node->setPosition(physics::toUnits(body->GetPosition()));
            node->setRotation(-body->GetAngle() / kRadiansPerDegree);
        }
    }
    // The queue is emptied before the first touch runs. Each touch checks the outcome anew, so
    // once one prop ends the attempt, the rest of this step's contacts are dropped.
    for (Prop* prop : std::exchange(touchedInStep_, {})) {
        if (outcome_ == Outcome::Open) prop->touch();
    }
    drivePlayer();
}

// Called after the step, so this velocity replaces whatever the collisions left and takes effect
// in the next one. With the stick disabled, or the player frozen, the walking state stays as it
// was last set.
void VQCCLayer::drivePlayer() {
    if (!player->body || !player->isVisible()) return;
    const Vec2 velocity = joystick->getVelocity();
    player->body->SetLinearVelocity({velocity.x, velocity.y});
    if (!player->freeze && joystick->isTouchEnable()) player->setWalking(joystick->isMove());
}

// This runs inside world.Step(), while Box2D keeps the world locked against creating or destroying
// bodies, so contacts are only noted for tick(). The fence is not in props_ and is passed over.
// Contacts are reported per pair of fixtures, so one prop can be queued twice.
void VQCCLayer::onBeginContact(b2Contact* contact) {
    const b2Body* a = contact->GetFixtureA()->GetBody();
    const b2Body* b = contact->GetFixtureB()->GetBody();
    if (a != player->body && b != player->body) return;
    const auto prop = std::ranges::find(props_, a == player->body ? b : a, &Prop::body);
    if (prop != props_.end()) touchedInStep_.push_back(&*prop);
}

bool VQCCLayer::playerMeets(const Node* node) const {
    return node->boundingBox().intersects(player->sprite->boundingBox());
}

void VQCCLayer::setControl(bool control) {
    joystick->setTouchEnable(control);
    if (!control) joystick->handleLastTouch();
}

// Ending.

void VQCCLayer::stageDone() {
    setControl(false);
    // done_ is set before onDone() runs, so a further call, even from inside onDone(), does not
    // run it again.
    if (!std::exchange(done_, true)) onDone();
}

void VQCCLayer::takeExit() {
    // Set before stageDone(), so that onDone() can already read the result. An earlier fail is
    // kept.
    if (outcome_ == Outcome::Open) outcome_ = Outcome::Cleared;
    stageDone();
}

void VQCCLayer::leave() {
    // Without this check a stage that had already failed, or been left, would still open the next
    // one.
    if (outcome_ != Outcome::Open) return;
    takeExit();
    nextStage();
}

void VQCCLayer::nextStage() {
    environment().stageContinue(stageNo_ + 1);
}

void VQCCLayer::reStart() {
    environment().stageContinue(stageNo_);
}

void VQCCLayer::showFail(int reason) {
    if (outcome_ != Outcome::Open) return;
    outcome_ = Outcome::Failed;
    stageDone();
    onFail(reason);

    int& life = environment().IronManLife;
    if (MemberInfo::curChar != MemberInfo::kArmour || life != VQEnvironment::kLifeHeld)
        return showFailScreen(reason);
    // The life is kept in the environment, not in the layer, so it is still spent after the
    // restart. The next fail then goes to the fail screen, which gives the life back.
    life = VQEnvironment::kLifeSpent;
    player->sprite->run(act::sequence(act::blink(1.5, 10), act::call([this] { reStart(); })));
}

void VQCCLayer::showFailScreen(int reason) {
    environment().JniShowFullBanner();
    VQUtils::stopBackgroundMusic();
    environment().setIsShowFail(true);
    environment().IronManLife = VQEnvironment::kLifeHeld;

    // Reasons count from 1 and the list from 0, so reason 2 shows failPictures_[1]. at() throws
    // for a reason outside the list.
    failLayer_->add(Sprite::create("images/fail/" + failPictures_.at(reason - 1) + ".png"),
                    {.at = failLayer_->size().centre(), .tag = reason});
    failLayer_->setVisible(true);
    videoButton_->setVisible(true);
    continueButton_->setVisible(true);
}

// The buttons.

void VQCCLayer::btnGameStopCallBack() {
    VQUtils::playEffect(sound::kButtonClick);
    environment().showAlertView("", "랭킹 화면으로 돌아가시겠습니까?", "확인", "취소", kStopAlert, this);
    Director::instance().setPaused(true);
    stopButton_->setEnabled(false);
    // Tells onExit() that the director's pause is still to be lifted, since that pause would
    // outlast this layer.
    stopAlertOpen_ = true;
}

void VQCCLayer::closeStopAlert() {
    Director::instance().setPaused(false);
    stopButton_->setEnabled(true);
    stopAlertOpen_ = false;
}

void VQCCLayer::onVQEnvironmentAlertDone(int tag) {
    if (tag != kStopAlert) return;
    closeStopAlert();
    // One more frame is due before the ranking opens, and nothing in it may start a sound or another stage.
    walk([](Node& node) { node.stopAllActions(); });
    // update() and tick() are driven separately, so each has to be switched off.
    setUpdating(false);
    schedule(nullptr);
    VQUtils::stopBackgroundMusic();
    VQUtils::stopAllEffects();
    ScreenDispatch::openRanking();
}

void VQCCLayer::onVQEnvironmentAlertCancel(int tag) {
    if (tag == kStopAlert) closeStopAlert();
}

void VQCCLayer::btnVideoCallBack() {
    VQUtils::playEffect(sound::kButtonClick);
    environment().JniShowOffer(HostActivity::Offer::RewardedVideo);
    videoButton_->setVisible(false);
}

void VQCCLayer::replayBtnCallBack() {
    VQUtils::playEffect(sound::kButtonClick);
    // The replay button is not among those disabled while waiting, so a continue request may still
    // be open, and its success would call reStart().
    continueRequest_.netManager.stopResponseCallBack();
    environment().sceneCallStage2();
}

void VQCCLayer::continueBtnCallBack() {
    VQUtils::playEffect(sound::kButtonClick);
    // With 30 coins the request goes out, with 29 only the toast appears. The server decides again
    // and may still refuse, which onSp_UpdateCoinContinueFail() handles.
    if (MemberInfo::coin < kContinuePrice) return showTooFewCoins();
    DoContinueCoinUpdate();
}

void VQCCLayer::DoContinueCoinUpdate() {
    setWaitingForServer(true);
    continueRequest_.netManager.stopResponseCallBack();
    continueRequest_.execute(environment().getMemberID());
}

void VQCCLayer::setWaitingForServer(bool waiting) {
    spinner_->setVisible(waiting);
    for (MenuItem* button : {videoButton_, stopButton_, continueButton_}) button->setEnabled(!waiting);
}

void VQCCLayer::onSp_UpdateCoinContinueSuccess() {
    // The buttons stay disabled while the stage reopens, so the continue cannot be bought twice.
    spinner_->setVisible(false);
    reStart();
}

void VQCCLayer::onSp_UpdateCoinContinueFail(int code) {
    // The buttons come back for either kind of failure, so the player can try again.
    setWaitingForServer(false);
    if (code == ResultCode::kTooFewCoinsToContinue) return showTooFewCoins();
    VQUtils::showToast(kNetworkErrorText);
}
