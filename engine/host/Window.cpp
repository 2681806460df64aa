/*
 * Opens the desktop window through SDL and picks how to draw in it. The window is created first,
 * then its renderer, and the base view takes over both. Text input stays off until a field asks
 * for it.
 */
#include "engine/host/Window.h"

#include <SDL.h>

#include <filesystem>
#include <stdexcept>

namespace engine {
namespace {

/// Without a device, OpenGL is emulated, which is far slower than drawing in software directly.
bool hasGpu() {
    return std::ranges::any_of(std::initializer_list{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [](const char* device) {
                                   // With an error code, a path that cannot be looked up counts as
                                   // absent instead of throwing.
                                   std::error_code ignored;
                                   return std::filesystem::exists(device, ignored);
                               });
}

Size fittedToDisplay(Size frame) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return frame;
    // The 1 keeps a small frame from being enlarged. A frame of 1200 by 800 in a room of 960 by
    // 700 shrinks by min(1, 0.8, 0.875) to 960 by 640.
    const float shrink =
        std::min({1.f, static_cast<float>(room.w) / frame.width, static_cast<float>(room.h) / frame.height});
    return {std::round(frame.width * shrink), std::round(frame.height * shrink)};
}

std::shared_ptr<SDL_Window> openWindow(const std::string& title, Size frame) {
    // Left to itself SDL falls back on drivers that show nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    // Otherwise SDL would report each finger a second time as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that gives the window focus reach the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!hasGpu()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error("there is no display to open a window on");
    // SDL may switch text input on by itself when video starts.
    SDL_StopTextInput();

    const Size size = fittedToDisplay(frame);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height), 0);
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // The window must go before the video subsystem it belongs to. The view holds this pointer, so
    // both outlive the renderer.
    return {window, [](SDL_Window* closing) {
                SDL_DestroyWindow(closing);
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }};
}

SDL_Renderer* openRenderer(SDL_Window* window) {
    // A device file does not prove that acceleration works, so a failure here still falls back to
    // software. If that fails too, the view's constructor throws on the null renderer.
    SDL_Renderer* accelerated = hasGpu() ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    return accelerated ? accelerated : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

Window::Window(const std::string& title, Size frame) : Window(openWindow(title, frame)) {}

Window::Window(const std::shared_ptr<SDL_Window>& window) : View(window, openRenderer(window.get())) {}

void Window::startTextInput(const Rect& field) {
    const auto pixels = [this](float units) { return static_cast<int>(units * pixelsPerUnit()); };
    // SDL wants the top edge measured downwards: with a visible height of 320, a field whose top
    // is at 300 and 2 pixels per unit, y is 40.
    const SDL_Rect place{pixels(field.minX()), pixels(visibleSize().height - field.maxY()),
                         pixels(field.size.width), pixels(field.size.height)};
    // Set before input starts, so that the input method knows the place from the beginning.
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void Window::stopTextInput() {
    // Drops a half-composed word, so that it does not linger into the next field.
    SDL_ClearComposition();
    SDL_StopTextInput();
}

}  // namespace engine
