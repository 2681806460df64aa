/*
 * Turns one finger into a velocity and draws the ring and thumb that show it. init() builds the
 * sprites and subscribes to touches; onTouch() claims a finger by its id, feeds its moves to
 * updateVelocity() and ends with handleLastTouch(). The ring stays at centerPos_, while basePos_,
 * from which the velocity is measured, may trail after the finger. The four pieces keep one order,
 * up, right, down, left, in pieces_, kPieceOffsets and pieceTowards().
 */
#include "game/Joystick.h"

#include "engine/actions/Actions.h"
#include "framework/AppManager.h"
#include "network/MemberInfo.h"

using namespace engine;

namespace {
constexpr int kOpacity = 100;
constexpr float kThumbRadius = 26;
constexpr float kTrailDistance = 66;
constexpr float kTrailStep = 7;
constexpr float kUnlitScale = 0.85f;
constexpr double kFadeSeconds = 0.5;
constexpr Vec2 kPieceOffsets[] = {{0, 0}, {2, -2}, {0, -4}, {-2, -2}};

float speedFor(int setting) {
    return setting == 3 ? 9 : setting == 2 ? 7 : 5;
}

// The diagonals part the quarters: 45 counts as up, 135 as left, -135 as down and -45 as right.
std::size_t pieceTowards(float degrees) {
    if (degrees >= 135 || degrees < -135) return 3;
    return degrees >= 45 ? 0 : degrees >= -45 ? 1 : 2;
}
}  // namespace

void Joystick::init() {
    speed_ = speedFor(MemberInfo::characterSpeed);
    float rotation = 0;
    for (Piece& piece : pieces_) {
        const Placement placement{.anchor = anchor::kBottom, .opacity = kOpacity};
        piece = {add(Sprite::create("images/joystick_background_n.png"), placement),
                 add(Sprite::create("images/joystick_background_s.png"), placement)};
        piece.normal->setRotation(rotation);
        piece.lit->setRotation(rotation);
        rotation += 90;
    }
    thumb_ = add(Sprite::create("images/joystick_thumb.png"));
    placeRing({screen::width() / 2, screen::banner() + 100});
    joyShow();
    joyFadeOut();
    listenToTouches([this](const Touch& touch) { onTouch(touch); });
}

void Joystick::onTouch(const Touch& touch) {
    if (!touchEnabled_) return;
    if (touch.phase == TouchPhase::Began && !isMove() && touch.location.y < screen::height() / 2) {
        touchId_ = touch.id;
        placeRing(touch.location);
    }
    // With no finger held touchId_ is empty and equals no id, so this also drops touches that
    // began in the upper half.
    if (touch.id != touchId_) return;
    if (touch.isOver()) {
        handleLastTouch();
    } else {
        updateVelocity(touch.location);
    }
}

void Joystick::updateVelocity(Vec2 finger) {
    // A finger 70 units off draws the base 7 towards it, leaving an offset of 63.
    if ((finger - basePos_).length() >= kTrailDistance) basePos_ += (finger - basePos_).limitedTo(kTrailStep);
    const Vec2 offset = finger - basePos_;
    // Gentle near the centre, and 1 from the reach on.
    const float divisor = 2 * kReach - std::min(kReach, std::floor(offset.length()));
    // An offset of 10 is divided by 46 - 10 = 36 and gives 0.28 of the speed; 23 and more give all
    // of it.
    velocity_ = offset.limitedTo(kReach) / divisor * speed_;

    joyShow();
    // Comes after joyShow(), which puts the lit pieces out and would undo this choice.
    lightPiece(std::atan2(offset.y, offset.x) / kRadiansPerDegree);
    thumb_->setPosition(centerPos_ + (finger - centerPos_).limitedTo(kThumbRadius));
}

void Joystick::placeRing(Vec2 centre) {
    centerPos_ = basePos_ = centre;
    thumb_->setPosition(centre);
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        pieces_[i].normal->setPosition(centre + kPieceOffsets[i]);
        pieces_[i].lit->setPosition(centre + kPieceOffsets[i]);
    }
}

void Joystick::lightPiece(float degrees) {
    const bool pointing = degrees != 0;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const bool lit = pointing && i == pieceTowards(degrees);
        pieces_[i].normal->setScale(pointing ? kUnlitScale : 1);
        pieces_[i].normal->setVisible(!lit);
        pieces_[i].lit->setVisible(lit);
    }
}

bool Joystick::handleLastTouch() {
    velocity_ = {};
    thumb_->setPosition(centerPos_);
    // This makes the normal pieces visible again, so joyHide() has to follow.
    lightPiece(0);
    joyHide();
    return std::exchange(touchId_, std::nullopt).has_value();
}

void Joystick::joyShow() {
    const auto restore = [](Sprite* sprite) {
        // A fade still running would go on lowering the opacity set here.
        sprite->stopAllActions();
        sprite->setOpacity(kOpacity);
        sprite->setVisible(true);
    };
    restore(thumb_);
    for (const Piece& piece : pieces_) {
        restore(piece.normal);
        piece.lit->setVisible(false);
    }
}

void Joystick::joyHide() {
    thumb_->setVisible(false);
    for (const Piece& piece : pieces_) piece.normal->setVisible(false);
}

void Joystick::joyFadeOut() {
    thumb_->run(act::fadeOut(kFadeSeconds));
    for (const Piece& piece : pieces_) piece.normal->run(act::fadeOut(kFadeSeconds));
}
