/*
 * Checks that parsing rich text removes well-formed colour tags, keeps malformed ones as visible
 * text and gives each remaining code point its colour. A table pairs each input with the text left
 * over and a string of colour letters, which the test expands before comparing.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace zuvazoved::engine {
namespace {

constexpr Color Base{10, 20, 30, 255};
constexpr Color Red = Color::FromRgb(0xFF0000);
constexpr Color Green = Color::FromRgb(0x00FF00);

struct Case {
    const char* text;
    bool rich;
    const char* shown;
    /// The colour of each shown code point: b for the base, r for red, g for green, t for translucent blue.
    const char* colors;
};

// Letters without a case of their own, b among them, give the base colour.
Color ColorOf(char letter) {
    switch (letter) {
        case 'r':
            return Red;
        case 'g':
            return Green;
        case 't':
            return Color{0, 0, 255, 0x80};
        default:
            return Base;
    }
}

TEST(RichText, ColourTagsNestAndMalformedOnesStayLiteral) {
    // In the second case the inner closing tag returns to red and not to the base, hence "rgr". An
    // opening tag that is not closed colours the rest of the text, but a closing tag without an
    // opening one stays visible.
    const Case cases[] = {
        {"a<color=#FF0000>b</color>c", true, "abc", "brb"},
        {"<color=#ff0000>红<color=#00FF00>绿</color>红</color>", true, "红绿红", "rgr"},
        {"<color=#0000FF80>x</color>", true, "x", "t"},
        {"<color=red>x</color>", true, "<color=red>x</color>", "bbbbbbbbbbbbbbbbbbbb"},
        {"<color=#FF00>x", true, "<color=#FF00>x", "bbbbbbbbbbbbbb"},
        {"<color=#FF0000", true, "<color=#FF0000", "bbbbbbbbbbbbbb"},
        {"a</color>b", true, "a</color>b", "bbbbbbbbbb"},
        {"<color=#FF0000>开", true, "开", "r"},
        {"<color=#FF0000>x</color>", false, "<color=#FF0000>x</color>", "bbbbbbbbbbbbbbbbbbbbbbbb"},
        {"<b>粗</b>", true, "<b>粗</b>", "bbbbbbbb"},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.text);
        const ColoredCodePoints parsed = ParseRichText(example.text, Base, example.rich);
        EXPECT_EQ(ToUtf8(parsed.codePoints), example.shown);
        std::vector<Color> expected;
        // There is one letter for each code point, not for each byte, so "红绿红" needs three.
        for (const char* letter = example.colors; *letter; ++letter) {
            expected.push_back(ColorOf(*letter));
        }
        EXPECT_EQ(parsed.colors, expected);
    }
}

}  // namespace
}  // namespace zuvazoved::engine
