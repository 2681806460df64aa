#include "engine/media/Typesetter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <ranges>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

/// Sizes come in quarter pixels: at this resolution, that is what a point measures.
constexpr int kStepsPerPixel = 4;
constexpr int kDotsPerInch = 72 / kStepsPerPixel;

/// How much of each pixel the letters cover.
struct Coverage {
    int width;
    int height;
    std::vector<std::uint8_t> values = std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height);

    std::uint8_t& at(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }

    /// Widens every stroke by `radius` pixels to each side; fractions count.
    void thicken(float radius) {
        for (; radius > 0; --radius) {
            const float weight = std::min(radius, 1.f);
            Coverage thin = *this;
            for (int y = 1; y < height - 1; ++y) {
                for (int x = 1; x < width - 1; ++x) {
                    const int nearby = std::max(
                        {thin.at(x - 1, y), thin.at(x + 1, y), thin.at(x, y - 1), thin.at(x, y + 1)});
                    at(x, y) += static_cast<std::uint8_t>(static_cast<float>((255 - at(x, y)) * nearby) *
                                                          weight / 255);
                }
            }
        }
    }
};

}  // namespace

/// A font file at one size. A missing one measures and draws nothing.
class Typesetter::Face {
public:
    Face(const std::filesystem::path& file, int steps)
        : font_(TTF_OpenFontDPI(file.c_str(), steps, kDotsPerInch, kDotsPerInch), TTF_CloseFont) {
        if (font_) {
            TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
        } else {
            log::warn("missing font {}", file.string());
        }
    }

    int lineHeight() const {
        return font_ ? std::max(TTF_FontHeight(font_.get()), TTF_FontLineSkip(font_.get())) : 0;
    }

    int width(const std::string& line) const {
        int width = 0;
        if (font_) TTF_SizeUTF8(font_.get(), line.c_str(), &width, nullptr);
        return width;
    }

    char32_t printable(char32_t character) const {
        if (character == U'\n' || has(character)) return character;
        if (character == U'\t' || character == U'\r') return U' ';
        return has(U'□') ? U'□' : U'?';
    }

    /// The length of the first line when `text` wraps at `limit`: up to a space if there is one, else at the
    /// last place where it may be cut that fits, though never before its first character as a reader sees
    /// it. `cuts` are those places, in order, in a text of which this one is the part from `from` on.
    std::size_t firstLineLength(std::u32string_view text, std::span<const std::size_t> cuts, std::size_t from,
                                float limit) const {
        const auto fits = [&](std::size_t length) {
            return static_cast<float>(width(utf8::encode(text.substr(0, length)))) <= limit;
        };
        if (limit <= 0 || fits(text.size())) return text.size();
        const auto within = [&](auto cut) { return cut != cuts.end() && *cut - from < text.size(); };
        auto last = std::ranges::upper_bound(cuts, from);
        if (!within(last)) return text.size();
        while (within(std::next(last)) && fits(*std::next(last) - from)) ++last;
        const std::size_t length = *last - from;
        const std::size_t space = text.rfind(U' ', length);
        return space == text.npos || space == 0 ? length : space;
    }

    void print(const std::string& line, Coverage& page, int left, int top) const {
        if (!font_ || line.empty()) return;
        const auto ink =
            Image::adopt(TTF_RenderUTF8_Blended(font_.get(), line.c_str(), {255, 255, 255, 255}));
        if (!ink) return;
        for (int y = 0; y < std::min(ink->height(), page.height - top); ++y) {
            for (int x = 0; x < std::min(ink->width(), page.width - left); ++x) {
                page.at(left + x, top + y) = std::max(page.at(left + x, top + y), ink->pixel(x, y).a);
            }
        }
    }

private:
    bool has(char32_t character) const {
        return font_ && character >= U' ' && TTF_GlyphIsProvided32(font_.get(), character);
    }

    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font_;
};

Typesetter::Typesetter(std::filesystem::path resources) : resources_(std::move(resources)) {
    TTF_Init();
}

Typesetter::~Typesetter() {
    faces_.clear();
    TTF_Quit();
}

const Typesetter::Face& Typesetter::face(const std::string& font, float pixelSize) {
    const int steps = std::max(kStepsPerPixel, static_cast<int>(std::lround(pixelSize * kStepsPerPixel)));
    auto& face = faces_[{font, steps}];
    if (!face) face = std::make_unique<Face>(resources_ / font, steps);
    return *face;
}

TextLayout Typesetter::layOut(const std::string& text, const TextStyle& style) {
    const Face& font = face(style.font, style.size);
    std::u32string characters = utf8::decode(text);
    // Where a line may end is read from the text as it was written, before missing glyphs are replaced.
    const std::vector<std::size_t> cuts = utf8::cutPoints(characters);
    std::span<const std::size_t> ahead = cuts;
    for (char32_t& character : characters) character = font.printable(character);

    TextLayout layout;
    for (const auto paragraph : characters | std::views::split(U'\n')) {
        std::u32string_view rest(paragraph.begin(), paragraph.end());
        do {
            const auto start = static_cast<std::size_t>(rest.data() - characters.data());
            ahead = ahead.subspan(std::ranges::lower_bound(ahead, start) - ahead.begin());
            const std::size_t length = font.firstLineLength(rest, ahead, start, style.dimensions.width);
            const std::string& line = layout.lines.emplace_back(utf8::encode(rest.substr(0, length)));
            layout.size.width = std::max(layout.size.width, static_cast<float>(font.width(line)));
            layout.size.height += static_cast<float>(font.lineHeight());
            rest.remove_prefix(std::min(rest.find_first_not_of(U' ', length), rest.size()));
        } while (!rest.empty());
    }
    return layout;
}

Image Typesetter::render(const TextLayout& layout, const TextStyle& style, float density) {
    // A drawn stroke looks heavier than its width on letters as dense as Hangul.
    constexpr float kRadiusPerStroke = 0.3f;

    const Face& font = face(style.font, style.size * density);
    int widest = 0;
    for (const std::string& line : layout.lines) widest = std::max(widest, font.width(line));
    const float height = layout.size.height * density;
    Coverage page{widest + 2 * kMargin, static_cast<int>(std::ceil(height)) + 2 * kMargin};

    float top = kMargin;
    for (const std::string& line : layout.lines) {
        const int indent = (widest - font.width(line)) * static_cast<int>(style.align) / 2;
        font.print(line, page, kMargin + indent, static_cast<int>(std::lround(top)));
        top += height / static_cast<float>(layout.lines.size());
    }
    page.thicken(style.outline * density * kRadiusPerStroke);

    Image image(page.width, page.height);
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            image.setPixel(x, y, style.color.withAlpha(page.at(x, y) * style.color.a / 255));
        }
    }
    return image;
}

}  // namespace engine
