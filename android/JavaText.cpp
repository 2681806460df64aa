/*
 * Converts text between the program's UTF-8 and Java's UTF-16, going through whole code points.
 * Characters from 0x10000 up become two surrogate units on the way out and are joined again on the
 * way in.
 */
#include "android/JavaText.h"

#include <vector>

#include "engine/core/Utf8.h"

namespace android {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateRange = 0x400;
constexpr char32_t kFirstPaired = 0x10000;

bool isAmong(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + kSurrogateRange;
}

}  // namespace

jstring toJava(JNIEnv& env, const std::string& text) {
    std::u16string units;
    for (const char32_t character : engine::utf8::decode(text)) {
        if (character < kFirstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            // For U+1F600 the offset is 0xF600; divided by 0x400 it gives 0x3D, with remainder
            // 0x200, so the units are 0xD83D and 0xDE00.
            units += static_cast<char16_t>(kHighSurrogates + (character - kFirstPaired) / kSurrogateRange);
            units += static_cast<char16_t>(kLowSurrogates + (character - kFirstPaired) % kSurrogateRange);
        }
    }
    // The length is passed along, so a zero character inside the text does not cut it short.
    return env.NewString(reinterpret_cast<const jchar*>(units.c_str()), static_cast<jsize>(units.size()));
}

std::string fromJava(JNIEnv& env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    if (env.ExceptionCheck()) return {};

    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // The bound is tested before the next unit is read. A pair uses up both units, through the
        // ++i below.
        if (isAmong(kHighSurrogates, unit) && i + 1 < units.size() && isAmong(kLowSurrogates, units[i + 1])) {
            characters +=
                kFirstPaired + (unit - kHighSurrogates) * kSurrogateRange + (units[++i] - kLowSurrogates);
        } else {
            // A lone half becomes one replacement character and the next unit is judged by itself:
            // 0xD83D, 0x0041 gives the replacement, then A.
            const bool unpaired = isAmong(kHighSurrogates, unit) || isAmong(kLowSurrogates, unit);
            characters += unpaired ? engine::utf8::kReplacement : unit;
        }
    }
    return engine::utf8::encode(characters);
}

}  // namespace android
