/*
 * Puts an arrow on the stage that stands for three seconds, fades out and fades back in, without
 * end.
 */
#include "stages/ExitArrow.h"

#include "engine/actions/Actions.h"
#include "game/Zone.h"

using namespace engine;

Sprite* addExitArrow(Node& stage) {
    Sprite* arrow = stage.add(Sprite::create("images/game/stage12_arrow.png"),
                              {.at = onStage({240, 0}), .anchor = anchor::kBottom});
    arrow->run(act::forever(act::delay(3), act::fadeOut(0.5), act::fadeIn(0.5)));
    return arrow;
}
