/*
 * Drives the game from SDL: each turn of the loop hands all waiting events to the director's
 * input, runs one frame with the real time since the last, and sleeps until the next is due. Mouse
 * and fingers both end up as touches in design units, with y up. Ending the director stops the
 * loop once the current turn is over.
 */
#include "engine/host/MainLoop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/host/Application.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Real fingers count from here up.
constexpr int kMouseFinger = 0;

/// Turns the window's events into touches, keys, text and life-cycle calls.
class EventPump {
public:
    EventPump(Director& director, Application& application)
        : director_(director), application_(application) {}

    void pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
    }

private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
            // SDL's own handlers turn SIGINT and SIGTERM into this event as well.
            case SDL_QUIT: return director_.end();
            case SDL_WINDOWEVENT: return windowEvent(event.window);
            case SDL_MOUSEBUTTONDOWN: return button(event.button, TouchPhase::Began);
            case SDL_MOUSEBUTTONUP: return button(event.button, TouchPhase::Ended);
            // Motion is passed on whether or not a button is held, so a move may come without a
            // touch that began.
            case SDL_MOUSEMOTION: return mouse(event.motion.x, event.motion.y, TouchPhase::Moved);
            case SDL_FINGERDOWN: return finger(event.tfinger, TouchPhase::Began);
            case SDL_FINGERMOTION: return finger(event.tfinger, TouchPhase::Moved);
            case SDL_FINGERUP: return finger(event.tfinger, TouchPhase::Ended);
            case SDL_KEYDOWN: return keyDown(event.key.keysym.sym);
            case SDL_KEYUP: return keyUp(event.key.keysym.sym);
            case SDL_TEXTINPUT: return director_.input().text(event.text.text);
            case SDL_TEXTEDITING: return director_.input().composition(event.edit.text);
        }
    }

    void windowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
            // The release of a button or finger may never reach a window without focus, so open
            // touches end here.
            case SDL_WINDOWEVENT_FOCUS_LOST: return director_.input().cancelTouches();
            case SDL_WINDOWEVENT_MINIMIZED: return setMinimised(true);
            case SDL_WINDOWEVENT_RESTORED: return setMinimised(false);
        }
    }

    void setMinimised(bool minimised) {
        // Acts on changes only: SDL also reports a window as restored when it was maximised, and
        // that must not count as a return from the background.
        if (std::exchange(minimised_, minimised) == minimised) return;
        minimised ? application_.didEnterBackground() : application_.willEnterForeground();
    }

    // SDL repeats this event while a key is held, so holding Backspace goes on deleting; Back
    // waits for the release and comes once per press.
    void keyDown(SDL_Keycode key) {
        if (key == SDLK_BACKSPACE) director_.input().key(Key::Backspace);
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) director_.input().key(Key::Enter);
    }

    void keyUp(SDL_Keycode key) {
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) director_.input().key(Key::Back);
    }

    void button(const SDL_MouseButtonEvent& event, TouchPhase phase) {
        if (event.button == SDL_BUTTON_LEFT) mouse(event.x, event.y, phase);
    }

    void mouse(int x, int y, TouchPhase phase) {
        // SDL gives the mouse in window coordinates but fingers as fractions of the window, so
        // only the mouse is divided by the frame.
        const Size frame = director_.view().frameSize();
        touch(kMouseFinger, phase,
              {static_cast<float>(x) / frame.width, static_cast<float>(y) / frame.height});
    }

    void finger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
        // Keeps ids between 1 and 65536, clear of the mouse's 0: a finger id of 0x10003 becomes 4.
        touch(kMouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFF), phase, {event.x, event.y});
    }

    /// `fraction` is of the window, from its top-left corner.
    void touch(int id, TouchPhase phase, Vec2 fraction) {
        // SDL measures down from the top, the scene up from the bottom. In a visible size of 480
        // by 320, the fraction (0.25, 0.25) lands on (120, 240).
        director_.input().touch(id, phase, director_.visibleSize().pointAt({fraction.x, 1 - fraction.y}));
    }

    Director& director_;
    Application& application_;
    bool minimised_ = false;
};

}  // namespace

void runMainLoop(Director& director, Application& application) {
    using Time = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    constexpr auto kFrame = std::chrono::duration_cast<Time::duration>(Seconds(Director::kFrameSeconds));

    // Runs before the loop takes its first time, so a slow launch does not lengthen the first
    // frame.
    application.didFinishLaunching();
    EventPump events(director, application);
    // The loop keeps turning while paused or minimised, so that time is never handed to a later frame.
    for (auto last = Time::now(), due = last; !director.hasEnded(); std::this_thread::sleep_until(due)) {
        events.pump();
        const auto now = Time::now();
        director.runFrame(Seconds(now - std::exchange(last, now)).count());
        // Counting from the last due time keeps the rate steady however long each frame takes. A
        // late frame moves the schedule instead of causing a burst: with frames of 16 ms, one due
        // at 100 that begins at 130 makes the next due at 130, not 116.
        due = std::max(due + kFrame, now);
    }
}

}  // namespace engine
