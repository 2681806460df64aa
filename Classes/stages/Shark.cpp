/*
 * Sends a shark to the right in four seconds and back in three, flipping it at each end.
 */
#include "stages/Shark.h"

#include "engine/actions/Actions.h"
#include "game/Zone.h"

using namespace engine;

Shark::Shark(const std::string& picture, Vec2 left, Vec2 right) {
    setPicture(picture);
    setPosition(onStage(left));
    setFlippedX(true);
    run(act::forever(act::moveTo(4, onStage(right)), act::flipX(false), act::moveTo(3, onStage(left)),
                     act::flipX(true)));
}
