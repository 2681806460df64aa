#pragma once

#include <string>

#include "engine/host/View.h"

struct SDL_Window;

namespace engine {

/// A view on the desktop, drawn on the GPU where there is one and in software where there is none.
class Window final : public View {
public:
    /// Shrinks `frame` in proportion if the display is too small. Throws if there is no display.
    Window(const std::string& title, Size frame);

    void startTextInput(const Rect& field) override;
    void stopTextInput() override;

private:
    explicit Window(const std::shared_ptr<SDL_Window>& window);
};

}  // namespace engine
