/*
 * Turns a picture for as long as it lives, by repeating a one-second rotation; 260 degrees each
 * time by default.
 */
#include "framework/Spinner.h"

#include "engine/actions/Actions.h"
#include "framework/AppManager.h"

using namespace engine;

Spinner::Spinner(float degreesPerSecond) {
    setPicture("images/progress_img.png");
    run(act::forever(act::rotateBy(1, degreesPerSecond)));
}

Spinner* Spinner::addTo(Node& layer) {
    return layer.add(make<Spinner>(), {.at = screen::centre(), .z = kTopmost, .visible = false});
}
