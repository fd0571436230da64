/*
 * Checks the text, colour and regex helpers against literal inputs, mostly at their edges: broken
 * UTF-8, full-width spaces, empty fields, integer limits and malformed notations.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include "base/color.h"
#include "base/regex.h"

namespace zuvazoved {
namespace {

using testing::ElementsAre;

TEST(Text, WorksByCodePoint) {
    EXPECT_EQ(ToCodePoints("塔⚔️"), U"塔\u2694\uFE0F");
    // E5 A1 starts a three-byte sequence whose last byte is absent, and each of the two bytes
    // becomes its own U+FFFD.
    EXPECT_EQ(ToCodePoints("a\xE5\xA1"), U"a\uFFFD\uFFFD");
    EXPECT_EQ(ToUtf8(U"塔🎲"), "塔🎲");
    EXPECT_FALSE(IsValidUtf8("\xFF"));
    EXPECT_EQ(Trim("\u3000 冒 险\t\n"), "冒 险");
    EXPECT_TRUE(IsBlank("\u3000 "));
}

TEST(Text, SplitKeepsEmptyFields) {
    EXPECT_THAT(Split("|a||b", '|'), ElementsAre("", "a", "", "b"));
    EXPECT_EQ(Join(Split("|a||b", '|'), "/"), "/a//b");
}

TEST(Text, NumbersParseWholeOrNotAtAll) {
    EXPECT_EQ(TryParseInt(" +12 "), 12);
    EXPECT_EQ(TryParseInt("-2147483648"), INT32_MIN);
    // 2147483648 is one above INT32_MAX, so overflow has to give no value instead of a wrapped
    // one.
    for (const char* text : {"", "+", "+-1", "2147483648", "1.0", "1x"}) {
        EXPECT_EQ(TryParseInt(text), std::nullopt) << text;
    }
    EXPECT_EQ(TryParseFloat("-0.25"), -0.25f);
    EXPECT_EQ(TryParseFloat("nan"), std::nullopt);
}

TEST(Text, StripsTheIconThatLeadsALabel) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"🎲 全押！", "全押！"},   {"⚔️ 迎战", "迎战"}, {"（免费）休息", "（免费）休息"},
        {"[A] 选项", "[A] 选项"}, {"3 金币", "3 金币"},      {"", ""},
    };
    for (const auto& [label, stripped] : cases) {
        EXPECT_EQ(StripUiIconPrefix(label), stripped) << label;
    }
}

TEST(Color, ParsesHexWithOptionalAlpha) {
    EXPECT_EQ(Color::TryParse("#d8A540"), Color::FromRgb(0xD8A540));
    EXPECT_EQ(Color::TryParse("#01020304"), (Color{1, 2, 3, 4}));
    for (const char* text : {"", "D8A540", "#D8A54", "#D8A54G", "#-8A540"}) {
        EXPECT_EQ(Color::TryParse(text), std::nullopt) << text;
    }
}

TEST(Regex, KnowsUnicodeClassesAndGrowsItsResult) {
    const Regex letters(R"((?<!你)\p{L})");
    const std::string filler(200, '-');
    // 你 matches, 好 is skipped because 你 stands before it, and 塔 matches after the space. Two
    // 200-byte fillers make the result far longer than the 10-byte input.
    EXPECT_EQ(letters.Replace("你好 塔", filler + "$0"), filler + "你好 " + filler + "塔");
    // Input that is not valid UTF-8 comes back unchanged, although its "a" would match.
    EXPECT_EQ(letters.Replace("a\xFF", "x"), "a\xFF");
}

}  // namespace
}  // namespace zuvazoved
