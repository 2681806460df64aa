/*
 * The overlay closes through the same menu that rests while the host works, so a request handed
 * over also holds off closing.
 */
#include "scenes/StoreOverlay.h"

#include "framework/Sounds.h"
#include "framework/VQUtils.h"

using namespace engine;

namespace {
/// Lets the button be seen rising before the host covers it.
constexpr double kReleaseSeconds = 0.1;
}  // namespace

void StoreOverlay::btnCloseCallBack() {
    if (!menu_->isEnabled()) return;
    VQUtils::playEffect(sound::kMenuClick);
    // Leaving the parent may drop the last other reference; this one keeps the overlay alive until
    // onClosed has returned.
    const Ref<StoreOverlay> keep = this;
    removeFromParent();
    onClosed();
}

Label* StoreOverlay::addFitted(Node& parent, const std::string& text, const TextStyle& style, Vec2 left,
                               float right) {
    Label* label = parent.add(Label::create(text, style), {.at = left, .anchor = anchor::kLeft});
    label->fitToWidth(right - left.x);
    return label;
}

void StoreOverlay::handToHost(std::function<void()> request) {
    buttonDisable();
    VQUtils::playEffect(sound::kMenuClick);
    after(kReleaseSeconds, std::move(request));
    after(kHostSeconds, [this] { buttonEnable(); });
}
