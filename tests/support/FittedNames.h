#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

/// Names as a server may send them, Hangul and Latin, of 1 to 60 letters; no two start alike.
inline std::vector<std::string> namesOfManyLengths() {
    const std::u32string hangulStarts = U"가나다라마바사아자차카타파하";
    const std::u32string latinStarts = U"ABCDEFGHIJKLMN";
    constexpr int kLengths[] = {1, 2, 4, 6, 8, 9, 10, 12, 16, 20, 24, 30, 45, 60};
    std::vector<std::string> names;
    for (const auto& [starts, rest] : {std::pair{hangulStarts, std::u32string(U"탈옥왕 김씨의 대모험 ")},
                                       std::pair{latinStarts, std::u32string(U"reat prison escape ")}}) {
        for (std::size_t name = 0; name < std::size(kLengths); ++name) {
            std::u32string letters(1, starts[name]);
            while (letters.size() < static_cast<std::size_t>(kLengths[name]))
                letters += rest[(letters.size() - 1) % rest.size()];
            names.push_back(engine::utf8::encode(letters));
        }
    }
    return names;
}

/// Expects a label that was given `text` to fit it between `left` and `right` of the scene: whole, at `size`,
/// if it fits; at no less than four fifths of that if it must shrink; and, if even that is too wide, cut at
/// four fifths, with "…" after a start of the text that ends between two letters.
inline void expectFitted(const engine::Label& label, const std::string& text, float left, float right,
                         float size) {
    constexpr float kSlack = 0.01f;
    constexpr float kReadable = 0.8f;
    const engine::Rect box = label.toScene().bounds({{}, label.size()});
    const float shownSize = label.style().size * box.size.height / label.size().height;
    const float wholeWidth =
        engine::Director::instance().typesetter().layOut(text, label.style()).size.width * size /
        label.style().size;
    EXPECT_GE(box.minX(), left - kSlack) << text;
    EXPECT_LE(box.maxX(), right + kSlack) << text;
    EXPECT_GE(shownSize, size * kReadable - kSlack) << text;

    if (wholeWidth <= right - left) {
        EXPECT_EQ(label.text(), text);
        EXPECT_FLOAT_EQ(shownSize, size) << text;
    } else if (wholeWidth * kReadable <= right - left) {
        EXPECT_EQ(label.text(), text);
    } else {
        ASSERT_TRUE(label.text().ends_with("…")) << label.text();
        const std::string kept = label.text().substr(0, label.text().size() - std::string_view("…").size());
        EXPECT_TRUE(text.starts_with(kept)) << label.text();
        EXPECT_EQ(engine::utf8::decode(kept).find(engine::utf8::kReplacement), std::u32string::npos) << kept;
        EXPECT_FLOAT_EQ(shownSize, size * kReadable) << text;
    }
}
