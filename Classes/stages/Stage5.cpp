/*
 * Sends the prisoner up a yard with two hidden pits to a gap at the top, where `player->type`
 * decides whether he may leave. Still shackled, he gets a hint and is turned back; once the fellow
 * prisoner has freed him, the same spot lets him out. Each talk sets `suspended_`, which makes
 * play() skip its rules, and the callbacks of the talk box clear it or lead to the next step.
 */
#include "stages/Stage5.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"
#include "network/MemberInfo.h"

using namespace engine;

namespace {
constexpr Vec2 kStart{430, 120};
// Reaching 670 counts as arriving, and he must go back down to 610 before it can count again. In
// between nothing changes, so hovering at the edge does not repeat the hint.
constexpr Zone kTop{.minY = 670};
constexpr Zone kWellPastTop{.minY = 684};
constexpr Zone kYard{.maxY = 610};
/// A pit shows itself once the prisoner is this far beyond it.
constexpr float kRevealDistance = 20;
constexpr int kFell = 2;
}  // namespace

void Stage5::init() {
    VQCCLayer::init();
    subInit(5);
    addBackground("images/game/stage5_bg.png");
    addProp("stage5_barbed_wire", addShapedSprite("stage5_barbed_wire", {240, 614}, kFrontZ));
    addProp("stage5_bad_boy", addShapedSprite("stage5_bad_boy", {-2, 492}, kFrontZ)).onTouch([this] {
        meetBadBoy();
    });
    addPlayer(PLAYER_TYPE::Shackled, kStart);
    addFailLayer({"stage2_fail1", "stage5_fail2"});

    Cop* cop = Cop::create(2);
    cop->setFlippedX(true);
    addCop(cop, {-70, 100}, Chase{120 - MemberInfo::copSpeed / 3, 20})->go(act::moveTo(10, playerPosition()));

    cliffs_ = {addCliff({390, 380}), addCliff({90, 210})};
    // Present but invisible until changeCharacter() fades it in.
    shackle_ = addSprite("stage5_shackle.png", {70, 370}, {.opacity = 0});
    talk_ = add(make<TalkBox>(*joystick), {.z = TalkBox::kZ});
}

Stage5::Cliff Stage5::addCliff(Vec2 at) {
    // The cover goes in after the pit's picture and at the same spot, so removing the cover shows
    // the pit.
    Prop& outline = addProp("stage5_cliff", addSprite("stage5_cliff.png", at));
    return {addSprite("stage5_cliff_bg.png", at), &outline};
}

void Stage5::play() {
    if (suspended_) return;
    if (copsCatchPlayer()) return showFail(kCaught);
    for (Cliff& cliff : cliffs_) {
        if (cliff.outline->touched()) return cliffAction(cliff);
        revealIfPassed(cliff);
    }
    if (playerIn(kYard)) inTopZone_ = false;
    // exchange() returns the old flag while setting it, so reachTop() runs on the step he enters
    // and not on those that follow.
    if (playerIn(kTop) && !std::exchange(inTopZone_, true)) reachTop();
}

void Stage5::revealIfPassed(Cliff& cliff) {
    // With a distance of 20, a pit at height 210 gives itself away once he stands at 230.
    if (cliff.revealed || playerPosition().y < cliff.cover->y() + kRevealDistance) return;
    cliff.revealed = true;
    cliff.cover->run(act::sequence(act::fadeOut(0.2), act::hide()));
}

void Stage5::cliffAction(const Cliff& cliff) {
    // Ends the stage before the fall, and the fail picture waits until he has shrunk to nothing
    // half a second later.
    stageDone();
    player->destroyBody();
    cliff.cover->setVisible(false);
    const Vec2 pit = cliff.cover->position();
    const ActionRef tumble = act::bezierTo(0.5, pit + Vec2{0, 20}, pit, pit + Vec2{0, -30});
    player->sprite->run(
        act::sequence(act::spawn(act::scaleTo(0.5, 0), tumble), act::call([this] { showFail(kFell); })));
}

void Stage5::reachTop() {
    if (player->type == PLAYER_TYPE::Free) return leave();
    // After the second hint the yard holds still, as a rule, until he has found the fellow prisoner.
    const bool secondHint = ++timesTurnedBack_ % 2 == 0;
    talkStart(secondHint ? "이대론 탈출이 불가능 하다.." : "아직 해야될 일이 남아있다..", [this, secondHint] {
        talk_->hideTalk();
        // Evaluated when he taps. Visit 1 resumes at once; visit 2 stays suspended unless he
        // stands at 684 or higher, and visits 3 and 4 repeat the pattern.
        suspended_ = secondHint && !playerIn(kWellPastTop);
    });
}

void Stage5::talkStart(const std::string& line, TalkBox::Listener onTap) {
    suspended_ = true;
    haltCops();
    talk_->talkStart(line, std::move(onTap));
}

void Stage5::meetBadBoy() {
    talkStart(fmt::format("헉ㅋ {}! 내가 도와줄께!!", MemberInfo::nickName), [this] { showGetShackles(); });
}

void Stage5::showGetShackles() {
    talk_->hideTalk();
    // The box opens again for a picture in place of a line. The stage is still suspended from
    // talkStart() and stays so until changeCharacter().
    talk_->open();
    VQUtils::playEffect(sound::kShowTalk);
    VQUtils::playEffect(sound::kGlitter);
    talk_->showPicture("stage5_shackle_out.png", [this] { changeCharacter(); });
}

void Stage5::changeCharacter() {
    talk_->hideTalk();
    shackle_->run(act::fadeIn(0.5));
    // Free is the type that reachTop() asks for.
    player->playerStop(PLAYER_TYPE::Free);
    suspended_ = false;
}
