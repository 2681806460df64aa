#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/media/Image.h"

namespace engine {

/// The face of texts that name none.
inline constexpr auto kSystemFont = "fonts/system.ttf";

enum class Align { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct TextStyle {
    std::string font = kSystemFont;
    float size = 12;
    Color color = kWhite;
    /// The width of a stroke along the letters' edges, in the letters' own colour.
    float outline = 0;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    /// The box that the text wraps and aligns in; a side of 0 fits the text.
    Size dimensions;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines, measured in design units.
struct TextLayout {
    std::vector<std::string> lines;
    Size size;
};

/// Breaks UTF-8 text into lines and turns it into pixels.
class Typesetter {
public:
    explicit Typesetter(std::filesystem::path resources);
    ~Typesetter();

    /// Invalid bytes and characters that the face lacks become a placeholder.
    TextLayout layOut(const std::string& text, const TextStyle& style);
    /// Renders at `density` pixels to the unit, with kMargin clear pixels all round.
    Image render(const TextLayout& layout, const TextStyle& style, float density);

    static constexpr int kMargin = 3;

private:
    class Face;
    const Face& face(const std::string& font, float pixelSize);

    std::filesystem::path resources_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces_;
};

}  // namespace engine
