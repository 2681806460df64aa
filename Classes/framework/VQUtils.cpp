/*
 * Puts the engine's sound, clock, random numbers and scenes, together with text and geometry
 * helpers, behind plain functions. Nothing is kept here between calls: audio, time, chance and the
 * front scene are fetched from the Director when needed. Some functions build on others: the price
 * on toComma(), the clear time on Rounding(), the toast on labelSystemDefinition().
 */
#include "framework/VQUtils.h"

#include <fmt/core.h>

#include <random>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "framework/AppManager.h"

using namespace engine;

namespace VQUtils {
namespace {

Audio& audio() {
    return Director::instance().audio();
}

// A factor of 2 keeps the box as it is and a larger one shrinks it: 100 x 60 with factor 4 becomes
// 50 x 30.
Rect shrunk(const Rect& box, float factor) {
    const Size size{2 * box.size.width / factor, 2 * box.size.height / factor};
    return {box.centre() - size.centre(), size};
}

float toastBottom(ToastPos position) {
    switch (position) {
        case ToastPos::TOP: return screen::height() - screen::height() / 5;
        case ToastPos::MIDDLE: return screen::height() / 2;
        default: return screen::height() / 5;
    }
}

}  // namespace

std::uint32_t playEffect(const std::string& path, bool loop) {
    return audio().playEffect(path, loop);
}
void preloadEffect(const std::string& path) {
    audio().preloadEffect(path);
}
void stopEffect(std::uint32_t id) {
    audio().stopEffect(id);
}
void stopAllEffects() {
    audio().stopAllEffects();
}
void pauseAllEffects() {
    audio().setEffectsPaused(true);
}
void resumeAllEffects() {
    audio().setEffectsPaused(false);
}
void playBackgroundMusic(const std::string& path, bool loop) {
    audio().playMusic(path, loop);
}
void preloadBackgroundMusic(const std::string& path) {
    audio().preloadMusic(path);
}
void stopBackgroundMusic() {
    audio().stopMusic();
}
void pauseBackgroundMusic() {
    audio().setMusicPaused(true);
}
void resumeBackgroundMusic() {
    audio().setMusicPaused(false);
}
bool isBackgroundMusicPlaying() {
    return audio().isMusicPlaying();
}

std::int64_t getCurrentTimeInMilli() {
    return Director::instance().clock().millisecondsSinceEpoch();
}

int getArc4random(int n, int offset) {
    return std::abs(static_cast<int>(Director::instance().random().next() % static_cast<unsigned>(n)) +
                    offset);
}

// A new generator is seeded with the whole second and asked for one number. At 1000 ms and at 1999
// ms the seed is 1 and the draw 48271, so n = 10 gives 1 both times.
int getRandom(int n) {
    return static_cast<int>(std::minstd_rand(getCurrentTimeInMilli() / 1000)()) % n;
}

int getRandom(int min, int n) {
    return min + getRandom(n);
}

std::string toComma(const std::string& text) {
    std::string grouped = text;
    const std::ptrdiff_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Working from the right leaves the positions still to come unmoved: "1234567" takes a comma
    // at 4, then at 1. The signed size lets short texts skip the loop, and firstDigit keeps "-123"
    // from becoming "-,123".
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) grouped.insert(at, 1, ',');
    return grouped;
}

std::string getCommaToBMFontWon(int value) {
    // Widened first, because the absolute value of the lowest int does not fit an int. The sign is
    // dropped: -1500 gives "1,500w".
    return toComma(to_string(std::abs(std::int64_t{value}))) + "w";
}

double Rounding(double x, int digits) {
    const double factor = std::pow(10.0, digits);
    return std::floor(x * factor + 0.5) / factor;
}

std::string clearTimeString(std::int64_t milliseconds) {
    constexpr double kMostMinutes = 60;
    // Rounded before it is split, so that 59.996 seconds carry into the minutes.
    const double time = Rounding(static_cast<float>(milliseconds) / 1000.f, 2);
    const double minutes = std::trunc(time / 60);
    if (minutes > kMostMinutes) return fmt::format("{}분0초", kMostMinutes);
    // 123456 ms rounds to 123.46 s, which is 2 minutes and 3.46. The g format hides the tiny error
    // that the subtraction leaves.
    return fmt::format("{}분{:g}초", minutes, time - minutes * 60);
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty text is found at every position, so the loop below would not end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so replacing "a" by "aa" ends too.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Each character of `delimiters` separates by itself: "a, b" split at ", " gives "a" and "b". For
// the last piece `end` may be npos, which makes substr() run to the end of the text and the next
// search fail.
std::vector<std::string> Split(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(delimiters); start != text.npos;) {
        const auto end = text.find_first_of(delimiters, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return pieces;
}

double getDistance(Vec2 a, Vec2 b) {
    return std::hypot(double{a.x - b.x}, double{a.y - b.y});
}

double getAngle(double x1, double y1, double x2, double y2) {
    return std::atan2(y2 - y1, x2 - x1) * 180 / std::numbers::pi;
}

bool areSpritesColliding(Sprite* first, Sprite* second, bool pixelPerfect) {
    if (!first->boundingBox().intersects(second->boundingBox())) return false;
    if (!pixelPerfect) return true;
    // The loops run over the size of the first image and read both at the same x and y, so the two
    // portraits must cover the same area.
    const Image red = Director::instance().portrait(*first);
    const Image green = Director::instance().portrait(*second);
    for (int y = 0; y < red.height(); ++y) {
        for (int x = 0; x < red.width(); ++x) {
            if (red.pixel(x, y).r != 0 && green.pixel(x, y).g != 0) return true;
        }
    }
    return false;
}

bool intersectsSprite(const Sprite* first, const Sprite* second, float factor1, float factor2) {
    return shrunk(first->boundingBox(), factor1).intersects(shrunk(second->boundingBox(), factor2));
}

// Call it once per label: a second call would double the style again, while the scale is set to
// 0.5 and not halved further. A size of 19 becomes 38 at half scale.
void labelSystemDefinition(Label* label, bool doubleWidth, bool doubleHeight) {
    const AppManager& metrics = *AppManager::getInstance();
    if (!label || metrics.frameWidth <= metrics.designWidth) return;
    TextStyle style = label->style();
    style.size *= 2;
    style.outline *= 2;
    if (doubleWidth) style.dimensions.width *= 2;
    if (doubleHeight) style.dimensions.height *= 2;
    label->setStyle(style);
    label->setScale(0.5f);
}

void showToast(const std::string& text, ToastPos position) {
    constexpr float kHeight = 46;
    constexpr int kBarOpacity = 230;
    const auto flash = [](int opacity) {
        return act::sequence(act::fadeTo(0.1, opacity), act::delay(2), act::fadeOut(0.3));
    };

    auto* bar = make<ColorLayer>(Color{35, 35, 35, 0}, Size{screen::width(), kHeight});
    auto* line = bar->add(make<ColorLayer>(Color{150, 150, 150, 0}, Size{screen::width(), 1}),
                          {.at = Vec2{0, kHeight}});
    auto* label =
        bar->add(Label::create(text, {.size = 19, .align = Align::Centre, .valign = VAlign::Centre}),
                 {.at = bar->size().centre(), .opacity = 0});
    labelSystemDefinition(label);
    // The bar, its line and its label each fade by themselves, to their own opacity, for 2.4
    // seconds in all. Only the bar removes itself, as the other two are its children.
    bar->run(act::sequence(flash(kBarOpacity), act::removeSelf()));
    line->run(flash(kBarOpacity));
    label->run(flash(255));
    // A reply may fail in the frame that opens its screen, and its toast is for that screen.
    Director::instance().sceneInFront()->add(bar, {.at = Vec2{0, toastBottom(position)}, .z = kTopmost});
}

}  // namespace VQUtils
