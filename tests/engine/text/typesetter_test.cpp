/*
 * Checks how text is broken into lines, aligned, shrunk, cut and turned into glyph bitmaps. Most
 * tests measure a sample text first and derive the box from it, so they do not depend on exact
 * glyph widths. Shape returns placed glyphs and line starts for a box, Measure only the size, and
 * both must break lines alike. The tests share one typesetter, while the last one builds its own
 * in a child process with no fonts configured.
 */
#include "engine/text/typesetter.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/asset_error.h"
#include "engine/text/rich_text.h"
#include "support/base/temporary_folder.h"

namespace zuvazoved::engine {
namespace {

// The order of fallback.
constexpr int Cjk = 0;
// These numbers are compared with the font index of a glyph, so they have to change if the
// typesetter tries its fonts in another order.
constexpr int Symbols = 1;
constexpr int Emoji = 2;

// One typesetter serves the whole suite and keeps its remembered results from test to test, so a
// test must not count on starting with an empty cache.
class TypesetterTest : public testing::Test {
protected:
    static void SetUpTestSuite() { typesetter = new Typesetter(); }
    static void TearDownTestSuite() {
        delete typesetter;
        typesetter = nullptr;
    }

    // Sets only the size and the alignment. The tests also lean on the defaults of TextStyle,
    // which wrap lines and read colour tags.
    static TextStyle Style(float size = 40) {
        TextStyle style;
        style.size = size;
        style.alignment = Alignment::UpperLeft;
        return style;
    }

    static std::shared_ptr<const ShapedText> Shape(std::string_view text, const TextStyle& style, Vec2 box) {
        return typesetter->Shape(text, style, box);
    }

    /// The glyphs of each line, by baseline.
    static std::vector<std::vector<PlacedGlyph>> Lines(const ShapedText& shaped) {
        // The map sorts by y, which grows downwards, so the lines come out from top to bottom.
        // Glyphs count as one line only if their baselines are exactly equal.
        std::map<float, std::vector<PlacedGlyph>> byBaseline;
        for (const PlacedGlyph& glyph : shaped.glyphs) {
            byBaseline[glyph.origin.y].push_back(glyph);
        }
        std::vector<std::vector<PlacedGlyph>> lines;
        for (auto& [baseline, glyphs] : byBaseline) {
            lines.push_back(glyphs);
        }
        return lines;
    }

    static inline Typesetter* typesetter = nullptr;
};

TEST_F(TypesetterTest, EachCodePointFallsBackToTheFirstFontThatHasIt) {
    const ShapedText shaped = *Shape("中A✦➹⌁➜↵😀", Style(), {});
    std::vector<int> fonts;
    std::vector<bool> emoji;
    for (const PlacedGlyph& glyph : shaped.glyphs) {
        fonts.push_back(glyph.font);
        emoji.push_back(glyph.isColorEmoji);
    }
    EXPECT_THAT(fonts, testing::ElementsAre(Cjk, Cjk, Symbols, Symbols, Symbols, Symbols, Symbols, Emoji));
    EXPECT_THAT(emoji, testing::ElementsAre(false, false, false, false, false, false, false, true));
    for (const PlacedGlyph& glyph : shaped.glyphs) {
        EXPECT_NE(glyph.glyphIndex, 0u) << "a glyph fell back to the empty box";
    }
    EXPECT_TRUE(typesetter->HasGlyph(U'↵'));
    EXPECT_FALSE(typesetter->HasGlyph(U'\U000E0000'));
}

TEST_F(TypesetterTest, AnEmojiSelectorTakesNoWidthAndPicksTheColourGlyph) {
    const TextStyle style = Style();
    EXPECT_EQ(typesetter->Measure("😀\uFE0F", style, 0), typesetter->Measure("😀", style, 0));
    // The selector takes no width even after a character that is not an emoji.
    EXPECT_EQ(typesetter->Measure("中\uFE0F", style, 0), typesetter->Measure("中", style, 0));

    const ShapedText swords = *Shape("⚔\uFE0F转职", style, {});
    // Four code points give three glyphs, as the selector is absorbed by the sign before it.
    // Without it, the same sign is not drawn as a colour glyph.
    ASSERT_EQ(swords.glyphs.size(), 3u);
    EXPECT_TRUE(swords.glyphs[0].isColorEmoji);
    EXPECT_EQ(Shape("⚔", style, {})->glyphs.at(0).isColorEmoji, false);
}

TEST_F(TypesetterTest, WrapsBetweenChineseCharactersButNeverBeforeClosingPunctuation) {
    const TextStyle style = Style(40);
    const float oneCharacter = typesetter->Measure("一", style, 0).x;

    // Four characters fit into 4.5 widths, and the spare half keeps rounding from deciding the
    // break. A height of 0 sets no limit.
    const ShapedText plain = *Shape("一二三四五六", style, {oneCharacter * 4.5f, 0});
    EXPECT_EQ(plain.lineCount, 2);
    EXPECT_EQ(Lines(plain).at(0).size(), 4u);

    // "，" would start the second line: the character before it goes along.
    const ShapedText punctuated = *Shape("一二三，四", style, {oneCharacter * 3.5f, 0});
    ASSERT_EQ(punctuated.lineCount, 2);
    // Three characters would fit into 3.5 widths, but the comma may not start a line, so the lines
    // hold 2 and 3 glyphs instead of 3 and 2.
    EXPECT_EQ(Lines(punctuated).at(0).size(), 2u);
    EXPECT_EQ(Lines(punctuated).at(1).size(), 3u);
    EXPECT_LE(punctuated.size.x, oneCharacter * 3.5f);

    // The box is exactly as wide as the first two words, so this also checks that a line which
    // just fits is not broken.
    const ShapedText latin = *Shape("hello world again", style, {typesetter->Measure("hello world", style, 0).x, 0});
    EXPECT_EQ(latin.lineCount, 2);

    EXPECT_EQ(Shape("上\n下", style, {})->lineCount, 2);
    EXPECT_FLOAT_EQ(typesetter->Measure("上\n下", style, 0).y, 2 * 40 * style.lineSpacing);
}

/// The lines of a text laid out in a box, without their colour tags and the white space that ends them.
std::vector<std::string> LineTexts(std::string_view text, const ShapedText& shaped) {
    // The line starts count code points after the tags are taken out, so the text has to go
    // through the same parser before it is cut.
    const std::u32string codePoints = ParseRichText(text, {}, true).codePoints;
    std::vector<std::string> lines;
    for (std::size_t row = 0; row < shaped.lineStarts.size(); ++row) {
        // A line ends where the next one starts, and the last one at the end of the text.
        const int end =
            row + 1 < shaped.lineStarts.size() ? shaped.lineStarts[row + 1] : static_cast<int>(codePoints.size());
        // The space or line feed at a break belongs to the line before it. In "购买时停沙漏 [75金]" the
        // second line starts at code point 7, and the first is trimmed from seven code points to
        // six.
        lines.emplace_back(
            Trim(ToUtf8(std::u32string_view(codePoints).substr(shaped.lineStarts[row], end - shaped.lineStarts[row]))));
    }
    return lines;
}

TEST_F(TypesetterTest, KeepsNumbersWithTheirUnitsAndShortBracketsWholeAndLeavesNoCharacterAlone) {
    struct Case {
        const char* what;
        std::string text;
        /// The box is as wide as this text, and a little more.
        std::string width;
        std::vector<std::string> lines;
    };
    // The width texts mostly end inside a group: "[75" would fit but "[75金]" does not, so the
    // whole bracket moves down. For the lone character, thirteen of fifteen fit and "击。" would be
    // left over, so the break goes back to the pause after the tenth. In "甲乙丙。" carrying 乙 down
    // would need three places where only two fit, so the line stays as it is.
    const Case cases[] = {
        {"a price in brackets", "购买时停沙漏 [75金]", "购买时停沙漏 [75", {"购买时停沙漏", "[75金]"}},
        {"a number with a sign and a per cent sign",
         "造成伤害×150%，无视防御",
         "造成伤害×1",
         {"造成伤害", "×150%，无", "视防御"}},
        {"a number with a unit of two characters",
         "持续时间+1回合，可叠加",
         "持续时间+1回",
         {"持续时间", "+1回合，", "可叠加"}},
        {"a number with a unit of one character", "到达第15层后解锁", "到达第15", {"到达第", "15层后", "解锁"}},
        {"a short bracket", "习得技能【盾击】", "习得技能【盾", {"习得技能", "【盾击】"}},
        {"a short bracket inside the text",
         "习得【盾击】技能书一本",
         "习得【盾",
         {"习得", "【盾击】", "技能书", "一本"}},
        {"a number set off from its unit by a space",
         "并使目标中毒 3 回合，效果很好",
         "并使目标中毒 3",
         {"并使目标中毒", "3 回合，效果", "很好"}},
        {"a group wider than the line still breaks", "【盾击】", "【盾", {"【盾", "击】"}},
        {"a lone last character balances the lines at a pause",
         "钢铁防线，以盾护队、以力反击。",
         "钢铁防线，以盾护队、以力反",
         {"钢铁防线，以盾护队、", "以力反击。"}},
        {"without a pause in reach it carries one character",
         "钢铁防线以盾护队以力反击。",
         "钢铁防线以盾护队以力反",
         {"钢铁防线以盾护队以力", "反击。"}},
        {"an emoji with its selector is one character", "获得奖励⚔️", "获得奖励", {"获得奖", "励⚔️"}},
        {"carrying down would overflow", "甲乙丙。", "甲乙", {"甲乙", "丙。"}},
        {"carrying down would leave the line before alone", "甲乙丙", "甲乙", {"甲乙", "丙"}},
        {"a line end is the author's", "甲乙丙丁\n戊。", "甲乙丙丁", {"甲乙丙丁", "戊。"}},
        {"colour tags take no room",
         "钢铁防线，以盾护队、以力<color=#FF6B6B>反击</color>。",
         "钢铁防线，以盾护队、以力反",
         {"钢铁防线，以盾护队、", "以力反击。"}},
        {"colour tags around a price",
         "购买时停沙漏 [<color=#FFD700>75</color>金]",
         "购买时停沙漏 [75",
         {"购买时停沙漏", "[75金]"}},
    };
    const TextStyle style = Style(40);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The 5 absorbs rounding and is too little to let another character into the line.
        const float width = typesetter->Measure(test.width, style, 0).x + 5;
        const ShapedText shaped = *Shape(test.text, style, {width, 0});
        EXPECT_THAT(LineTexts(test.text, shaped), testing::ElementsAreArray(test.lines));
        EXPECT_LE(shaped.size.x, width);
        EXPECT_EQ(typesetter->Measure(test.text, style, width), shaped.size) << "the measure breaks alike";
    }
}

TEST_F(TypesetterTest, AWordTooLongForALineIsSplitRatherThanSpilling) {
    const TextStyle style = Style(40);
    // Ten letters are about two lines long, so twenty need at least four. Letters differ in width,
    // which is why the count is only a lower bound.
    const float width = typesetter->Measure("abcdefghij", style, 0).x / 2;
    const ShapedText shaped = *Shape("abcdefghijklmnopqrst", style, {width, 0});
    EXPECT_GE(shaped.lineCount, 4);
    EXPECT_LE(shaped.size.x, width);
    // One glyph for each letter: splitting loses none and adds no hyphen.
    EXPECT_EQ(shaped.glyphs.size(), 20u);
}

TEST_F(TypesetterTest, PlacesTheTextAtEachOfTheNineAlignments) {
    const Vec2 box{600, 300};
    TextStyle style = Style(40);
    const Vec2 size = typesetter->Measure("对齐", style, 0);
    // The room a line has beyond the font size is split evenly above and below. With a line height
    // of 48, the baseline would be at 35.2 + 4 = 39.2 from the top of the text.
    const float ascent = 0.88f * 40 + (size.y - 40) / 2;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Relies on the nine values of Alignment running row by row from the upper left, so
            // that row 1 and column 1 give 4, the middle centre. Reordering the enum breaks this.
            style.alignment = static_cast<Alignment>(row * 3 + column);
            const ShapedText shaped = *Shape("对齐", style, box);
            ASSERT_FALSE(shaped.glyphs.empty());
            const Vec2 origin = shaped.glyphs.front().origin;
            // The free space is multiplied by 0, 0.5 or 1: a text 80 wide in this box starts at 0,
            // 260 or 520.
            EXPECT_NEAR(origin.x, (box.x - size.x) * 0.5f * column, 0.5f) << "column " << column;
            EXPECT_NEAR(origin.y, (box.y - size.y) * 0.5f * row + ascent, 0.5f) << "row " << row;
        }
    }
}

TEST_F(TypesetterTest, AnUnwrappedLineTooLongEndsInAnEllipsis) {
    TextStyle style = Style(40);
    style.wrap = false;
    const ShapedText cut = *Shape("这是一行很长很长的说明文字", style, {300, 60});
    EXPECT_TRUE(cut.truncated);
    EXPECT_EQ(cut.lineCount, 1);
    EXPECT_LE(cut.size.x, 300);
    // The lower limit catches a cut that drops more characters than the box requires.
    EXPECT_GT(cut.size.x, 250);
    const ShapedText whole = *Shape("短句", style, {300, 60});
    EXPECT_FALSE(whole.truncated);

    style.wrap = true;
    // With wrapping on, the same text continues on further lines and gets no ellipsis.
    EXPECT_FALSE(Shape("这是一行很长很长的说明文字", style, {300, 60})->truncated);
}

TEST_F(TypesetterTest, AnEllipsisFollowsTheLastCharacterRatherThanASpace) {
    TextStyle style = Style(40);
    style.wrap = false;
    style.alignment = Alignment::UpperRight;
    const float shown = typesetter->Measure("说明", style, 0).x;
    const float ellipsis = typesetter->Measure("…", style, 0).x;
    // Room for the two characters, the space and the ellipsis, but not for the next character.
    const float width = typesetter->Measure("说明 ", style, 0).x + ellipsis + 5;
    const ShapedText cut = *Shape("说明 很长很长的文字", style, {width, 60});
    ASSERT_TRUE(cut.truncated);
    // The space before the cut is dropped although it would fit, so the width is that of the two
    // characters and the ellipsis alone.
    EXPECT_NEAR(cut.size.x, shown + ellipsis, 0.5f);
    EXPECT_NEAR(cut.glyphs.back().origin.x, width - ellipsis, 0.5f) << "right aligned, the ellipsis ends at the edge";
}

TEST_F(TypesetterTest, ShrinksAsFarAsTheMinimumSizeToFit) {
    TextStyle style = Style(40);
    style.wrap = false;
    style.minSize = 20;
    const std::string text = "十个字的一行说明文字";
    const float natural = typesetter->Measure(text, style, 0).x;

    const ShapedText shrunk = *Shape(text, style, {natural * 0.7f, 100});
    EXPECT_LT(shrunk.fontSize, 40);
    // The text needs 0.7 of its natural width, so a size of about 28. The bound of 27 leaves a
    // little for the steps in which the size is searched, but fails if it shrinks much too far.
    EXPECT_GE(shrunk.fontSize, 27);
    EXPECT_LE(shrunk.size.x, natural * 0.7f);
    EXPECT_FALSE(shrunk.truncated);

    // Fitting would take a size of 12, below the minimum, so the size stops at 20 and the rest is
    // cut.
    const ShapedText floored = *Shape(text, style, {natural * 0.3f, 100});
    EXPECT_EQ(floored.fontSize, 20);
    EXPECT_TRUE(floored.truncated);

    // A box with room to spare does not enlarge the text.
    EXPECT_EQ(Shape(text, style, {natural * 2, 100})->fontSize, 40);

    // Wrapped text shrinks until its lines fit the height.
    style.wrap = true;
    // Thirty characters fill three lines at size 40, twice the height of the box or more. A
    // smaller size helps twice, with lower lines and more characters in each.
    const ShapedText wrapped = *Shape(text + text + text, style, {natural, 60});
    EXPECT_LE(wrapped.size.y, 60);
    EXPECT_LT(wrapped.fontSize, 40);
}

TEST_F(TypesetterTest, TagsColourTheirGlyphsOnlyInRichText) {
    TextStyle style = Style();
    style.color = Color::FromRgb(0x112233);
    const ShapedText rich = *Shape("普通<color=#FF6B6B>伤害</color>", style, {});
    // Only the four characters give glyphs, none of the tag does, so index 2 is the first coloured
    // one.
    ASSERT_EQ(rich.glyphs.size(), 4u);
    EXPECT_EQ(rich.glyphs[1].color, style.color);
    EXPECT_EQ(rich.glyphs[2].color, Color::FromRgb(0xFF6B6B));

    style.rich = false;
    // With rich text off the tags are drawn as text: 15 characters, then 2, then 8.
    EXPECT_EQ(Shape("<color=#FF6B6B>伤害</color>", style, {})->glyphs.size(), 25u);
}

TEST_F(TypesetterTest, RemembersResultsWithinABound) {
    const TextStyle style = Style();
    const auto first = Shape("缓存", style, {200, 50});
    // Compares the pointers, not the contents, so it passes only if the result was remembered. A
    // box one unit wider counts as a different request.
    EXPECT_EQ(Shape("缓存", style, {200, 50}), first);
    EXPECT_NE(Shape("缓存", style, {201, 50}), first);
    // Enough different texts to push the first result out of the cache.
    for (int i = 0; i < 5000; ++i) {
        Shape(std::to_string(i), style, {200, 50});
    }
    const auto again = Shape("缓存", style, {200, 50});
    // The variable first still holds the old result, so its address cannot have been used again
    // and a different pointer means that the text was shaped anew.
    EXPECT_NE(again, first);
    EXPECT_EQ(*again, *first);
}

TEST_F(TypesetterTest, RasterisesOutlinesAtThePixelSizeAndScalesColourEmoji) {
    const ShapedText shaped = *Shape("田😀", Style(), {});
    ASSERT_EQ(shaped.glyphs.size(), 2u);
    const PlacedGlyph field = shaped.glyphs[0];
    const GlyphBitmap small = typesetter->Rasterize(field.font, field.glyphIndex, 20);
    const GlyphBitmap large = typesetter->Rasterize(field.font, field.glyphIndex, 80);
    EXPECT_FALSE(small.isColor);
    // From 20 to 80 pixels is a factor of 4, which also multiplies the rounding of the small width
    // to whole pixels, hence the tolerance.
    EXPECT_NEAR(large.width, small.width * 4, 6);
    // An uncoloured glyph has one byte for each pixel, the colour emoji below has four.
    EXPECT_EQ(small.pixels.size(), static_cast<std::size_t>(small.width * small.height));
    const GlyphBitmap ring = typesetter->Rasterize(field.font, field.glyphIndex, 20, 2);
    EXPECT_GE(ring.width, small.width + 3);

    const PlacedGlyph face = shaped.glyphs[1];
    const GlyphBitmap emoji = typesetter->Rasterize(face.font, face.glyphIndex, 40);
    EXPECT_TRUE(emoji.isColor);
    EXPECT_NEAR(emoji.height, 40, 12);
    EXPECT_EQ(emoji.pixels.size(), static_cast<std::size_t>(emoji.width * emoji.height * 4));
    int opaque = 0;
    // The fourth byte of each pixel is its alpha, so the loop starts at 3 and counts the fully
    // opaque pixels. An emoji that came out blank or mostly faint would fail the check.
    for (std::size_t i = 3; i < emoji.pixels.size(); i += 4) {
        opaque += emoji.pixels[i] == 255;
    }
    EXPECT_GT(opaque, emoji.width * emoji.height / 3);
}

TEST(TypesetterFonts, AMissingFontIsOneLineNamingIt) {
    // In this style googletest starts the test program again for the child, so fonts already
    // loaded by earlier tests cannot hide the changed configuration.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const test::TemporaryFolder folder;
    const std::filesystem::path config = folder.Path() / "fonts.conf";
    // A configuration without font folders, so that no font is found whatever the machine has
    // installed. The variable pointing to it is set only in the child process.
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    EXPECT_EXIT(
        {
            setenv("FONTCONFIG_FILE", config.c_str(), 1);
            try {
                Typesetter typesetter;
            } catch (const AssetError& error) {
                std::fprintf(stderr, "%s\n", error.what());
                // A code of its own tells the expected error apart from a normal end, which exits
                // with 0. The message must go to stderr, since that is the stream EXPECT_EXIT
                // searches.
                std::exit(3);
            }
            std::exit(0);
        },
        testing::ExitedWithCode(3), "The font Noto Sans CJK SC is missing");
}

}  // namespace
}  // namespace zuvazoved::engine
