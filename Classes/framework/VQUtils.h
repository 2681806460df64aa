#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

enum class ToastPos { TOP, MIDDLE, BOTTOM };

/// The toast for any request that did not get through.
inline constexpr auto kNetworkErrorText = "통신중 오류가 발생하였습니다. 재시도 해주세요.";

/// The toolbox of every screen and stage.
namespace VQUtils {

// Sound. Safe on any thread.

std::uint32_t playEffect(const std::string& path, bool loop = false);
void preloadEffect(const std::string& path);
void stopEffect(std::uint32_t id);
void stopAllEffects();
void pauseAllEffects();
void resumeAllEffects();
void playBackgroundMusic(const std::string& path, bool loop = false);
void preloadBackgroundMusic(const std::string& path);
void stopBackgroundMusic();
void pauseBackgroundMusic();
void resumeBackgroundMusic();
bool isBackgroundMusicPlaying();

// Time and chance.

std::int64_t getCurrentTimeInMilli();
/// One of the `n` numbers from `offset` up; n is at least 1.
int getArc4random(int n, int offset = 0);
/// Like getArc4random, but the same all through one second of the clock.
int getRandom(int n);
int getRandom(int min, int n);

// Text.

using std::to_string;
/// Puts a comma after every three digits from the right.
std::string toComma(const std::string& text);
/// A price for a bitmap font, whose "w" is the currency sign.
std::string getCommaToBMFontWon(int value);
/// Rounds half up to that many decimals.
double Rounding(double x, int digits);
/// As in "2분3.46초"; 61 minutes and more read as 60.
std::string clearTimeString(std::int64_t milliseconds);
std::string replaceAll(std::string text, const std::string& from, const std::string& to);
/// Empty pieces are dropped.
std::vector<std::string> Split(const std::string& text, const std::string& delimiters);

// Geometry.

double getDistance(engine::Vec2 a, engine::Vec2 b);
/// In degrees counter-clockwise from the x axis.
double getAngle(double x1, double y1, double x2, double y2);
/// Pixel-perfect means that red of the first and green of the second fall on one pixel.
bool areSpritesColliding(engine::Sprite* first, engine::Sprite* second, bool pixelPerfect);
/// Tests the bounding boxes, each shrunk about its centre to 2 / factor of its size.
bool intersectsSprite(const engine::Sprite* first, const engine::Sprite* second, float factor1,
                      float factor2);

// On screen.

/// On frames wider than 480 pixels, doubles a label's font, and the chosen dimensions, and halves its scale.
void labelSystemDefinition(engine::Label* label, bool doubleWidth = false, bool doubleHeight = false);
/// Shows a line over the running scene for a moment.
void showToast(const std::string& text, ToastPos position = ToastPos::BOTTOM);

}  // namespace VQUtils
