/*
 * Runs cops that turn towards the player, dash at him and catch him by touch. copsCatchPlayer()
 * belongs in every frame, since the dash intervals count its calls.
 */
#include "stages/GuardedStage.h"

#include "engine/actions/Actions.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"

using namespace engine;

namespace {
const char* shapeOf(const Cop& cop) {
    return cop.isFlippedX() ? "game_cop_right" : "game_cop_left";
}
}  // namespace

Cop* GuardedStage::addCop(Cop* cop, Vec2 post, std::optional<Chase> chase, int z) {
    add(cop, {.at = onStage(post), .z = z});
    guards_.push_back({cop, &addProp(shapeOf(*cop), cop).soundOnTouch(sound::kStrike), chase});
    return cop;
}

bool GuardedStage::copsCatchPlayer() {
    // Once set, this stays set, so the chase goes on even if he returns to his start.
    chasing_ = chasing_ || playerHasMoved();
    for (Guard& guard : guards_) {
        if (guard.outline->touched()) {
            guard.outline->setActive(false);
            return true;
        }
        if (chasing_ && guard.chase) pursue(guard);
        copFliP(guard);
    }
    return false;
}

void GuardedStage::pursue(Guard& guard) {
    // The count starts at 0, so the first call dashes at once; with framesPerDash at 30, the next
    // dash comes 30 calls later.
    if (--guard.framesToNextDash > 0) return;
    guard.framesToNextDash = guard.chase->framesPerDash;
    const double distance = VQUtils::getDistance(playerPosition(), guard.cop->position());
    guard.cop->walk();
    // Dividing by the speed keeps the pace the same at any distance: 200 units at speed 100 take 2
    // seconds.
    guard.cop->go(act::moveTo(distance / guard.chase->speed, playerPosition()));
}

void GuardedStage::copFliP(const Guard& guard) {
    const bool facesRight = playerPosition().x > guard.cop->x();
    if (facesRight == guard.cop->isFlippedX()) return;
    guard.cop->setFlippedX(facesRight);
    guard.outline->setShape(shapeOf(*guard.cop));
}

void GuardedStage::haltCops() {
    for (const Guard& guard : guards_) guard.cop->halt();
}
