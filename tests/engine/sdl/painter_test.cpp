/*
 * Paints draws into a SoftwareCanvas and reads pixels back to check shapes, clips, text, sprites
 * and blending. Most tests share a fixture whose helpers build a draw from canvas units and look
 * up the pixel that shows a given unit. Colours are compared exactly where a pixel must be fully
 * covered and with a tolerance where blending rounds. One further test uses a fractional scale to
 * look for seams and doubled lines, and the last goes from a whole Stage to a PNG file.
 */
#include <array>
#include <fstream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/asset_library.h"
#include "engine/sdl/software_canvas.h"
#include "engine/sdl/viewport.h"
#include "engine/stage.h"
#include "engine/text/typesetter.h"
#include "support/base/temporary_folder.h"
#include "support/engine/test_assets.h"

namespace zuvazoved::engine {
namespace {

// 540 x 1170 pixels show the canvas at half a pixel a unit, so pixel (x, y) shows unit (2x, 2340 - 2y).
constexpr int Width = 540;
constexpr int Height = 1170;
// A pixel that no draw covers reads back as this colour, so the tests use it to mean that nothing
// was painted there.
constexpr std::uint32_t Letterbox = 0x0B0B0EFF;

// Packs red into the top byte and alpha into the lowest, the layout PixelAt returns: opaque red is
// 0xFF0000FF. The channels are widened before shifting because 255 << 24 does not fit a signed
// int.
constexpr std::uint32_t Rgba(Color color) {
    return static_cast<std::uint32_t>(color.r) << 24 | static_cast<std::uint32_t>(color.g) << 16 |
           static_cast<std::uint32_t>(color.b) << 8 | color.a;
}

/// A pixel's channels, for approximate comparisons.
struct Channels {
    int r, g, b;
    // Alpha is dropped. The channels are signed ints, so they compare directly with the plain
    // numbers in the tolerance checks.
    explicit Channels(std::uint32_t rgba)
        : r(static_cast<int>(rgba >> 24)),
          g(static_cast<int>(rgba >> 16 & 0xFF)),
          b(static_cast<int>(rgba >> 8 & 0xFF)) {}
};

class PainterTest : public testing::Test {
protected:
    // One typesetter serves the whole suite. It has to exist before any fixture is built, because
    // the canvas member dereferences the pointer during construction.
    static void SetUpTestSuite() { typesetter = new Typesetter(); }
    static void TearDownTestSuite() {
        delete typesetter;
        typesetter = nullptr;
    }

    /// A draw over the whole screen's clip, from units.
    static Draw Box(Rect box, Color color, float radius = 0) {
        // The fields are the box, no transform, a clip of the full canvas, full alpha and the
        // image. Tests then change a single field for the effect they examine.
        return {box, {}, CanvasRect, 1, Image{.color = color, .radius = radius}};
    }

    std::uint32_t At(float unitX, float unitY) const {
        // Units count upward and pixels downward, so y is flipped before halving. Unit (800, 1200)
        // is read at pixel (400, 570).
        return canvas.PixelAt(static_cast<int>(unitX / 2), static_cast<int>((CanvasSize.y - unitY) / 2));
    }

    static inline Typesetter* typesetter = nullptr;
    SoftwareCanvas canvas{Width, Height, *typesetter};
};

constexpr Color Red = Color::FromRgb(0xFF0000);
constexpr Color Blue = Color::FromRgb(0x0000FF);

TEST_F(PainterTest, RoundedBoxesKeepTheirCornersAndGradientsRunDownward) {
    Draw shaded = Box({{100, 1000}, {500, 1400}}, Red, 80);
    std::get<Image>(shaded.content).gradient = Blue;
    canvas.Paint({Box({{600, 1000}, {1000, 1400}}, Red), shaded});

    EXPECT_EQ(At(800, 1200), Rgba(Red));
    EXPECT_EQ(At(602, 1398), Rgba(Red)) << "a square box fills its corner";
    // The point lies 76 units from the corner circle's centre on each axis, about 107 away, which
    // is beyond the radius of 80.
    EXPECT_EQ(At(104, 1396), Letterbox) << "a rounded box leaves its corner";
    // The image's own colour belongs at the top and the gradient colour at the bottom. Both
    // samples sit 10 units inside the box, so they are nearly but not wholly pure.
    const Channels top(At(300, 1390));
    const Channels bottom(At(300, 1010));
    EXPECT_GT(top.r, 230);
    EXPECT_GT(bottom.b, 230);
    EXPECT_LT(bottom.r, 25);
    EXPECT_EQ(At(560, 1200), Letterbox);
}

TEST_F(PainterTest, BoxesWhoseEdgesFallBetweenPixelsLeaveNoSeamInside) {
    // Each box is cut into corners, sides and a middle; none of their edges lies on a whole pixel here.
    const std::array<Draw, 4> boxes{Box({{41.3f, 1001.1f}, {1033.7f, 1201.5f}}, Red, 40),
                                    Box({{55.1f, 1251.3f}, {1057.3f, 1301.7f}}, Red),
                                    Box({{33.3f, 1401.7f}, {1021.9f, 1603.3f}}, Color{0, 0, 255, 128}, 36),
                                    Box({{47.5f, 1701.3f}, {1029.9f, 1751.1f}}, Color{0, 0, 255, 128})};
    for (const Draw& unshifted : boxes) {
        for (const float shift : {0.0f, 0.4f, 0.9f, 1.3f, 2.7f}) {
            Draw box = unshifted;
            // The two corners move by different amounts, so the size changes along with the
            // position and each edge meets the pixel grid at its own fraction.
            box.box = {box.box.min + Vec2{shift, shift}, box.box.max + Vec2{shift * 3, shift * 2}};
            canvas.Paint({box});
            const Rect& area = box.box;
            // Staying the radius plus 4 units away from the ends keeps the samples off the rounded
            // corners and the softened edge pixels.
            const float inset = std::get<Image>(box.content).radius + 4;
            // The centre serves as the reference colour. In the half-transparent boxes, pieces
            // that overlap would come out stronger and pieces with a gap weaker, so both faults
            // differ from it.
            const std::uint32_t middle = At(area.Center().x, area.Center().y);
            for (float x = area.min.x + 4; x < area.max.x - 4; x += 2) {
                for (float y = area.min.y + inset; y < area.max.y - inset; y += 2) {
                    ASSERT_EQ(At(x, y), middle) << "at unit " << x << ", " << y;
                }
            }
            // The first pass covers the full width between the corner rows; this one follows the
            // top and bottom strips between the corner columns.
            for (float x = area.min.x + inset; x < area.max.x - inset; x += 2) {
                for (const float y : {area.min.y + 4, area.max.y - 4}) {
                    ASSERT_EQ(At(x, y), middle) << "at unit " << x << ", " << y;
                }
            }
        }
    }
}

// At 486 pixels across a unit is 0.45 pixels, so that edges fall anywhere between pixels and some exactly halfway.
TEST(PainterAtAFractionalScale, ABorderedBoxShowsItsLineOncePerSideAndNoSeam) {
    Typesetter typesetter;
    SoftwareCanvas canvas(486, 1053, typesetter);
    const Viewport viewport = Viewport::Fitting(486, 1053);
    constexpr Color Line = Red;
    // A dot is background, 'o' is exactly the line's colour and 'f' is anything else. A line pixel
    // blended with its surroundings therefore counts as 'f' and fails the expected pattern.
    const auto kind = [&](int x, int y) {
        const std::uint32_t pixel = canvas.PixelAt(x, y);
        return pixel == Letterbox ? '.' : pixel == Rgba(Line) ? 'o' : 'f';
    };
    // The pixels of a row or column, with each run of one kind told once and the outline's runs told in full.
    const auto across = [&](int from, int to, auto at) {
        // Fill and background collapse to one letter per run, but each line pixel is kept. A clean
        // cut reads ".ofo.", while a line two pixels thick on the left would read ".oofo.".
        std::string runs;
        for (int step = from; step <= to; ++step) {
            const char seen = at(step);
            if (seen == 'o' || runs.empty() || runs.back() != seen) {
                runs += seen;
            }
        }
        return runs;
    };
    struct Shape {
        Vec2 size;
        float radius;
    };
    // A small button and a card that fills the width: each starts where the seam and the double line showed.
    for (const auto& [size, radius] : {Shape{{130, 120}, 20}, Shape{{1000, 570}, 24}}) {
        for (float shift = 0; shift < 6; shift += 0.37f) {
            // The vertical shift grows 1.7 times as fast as the horizontal one, so the two axes go
            // through different pixel fractions.
            const Vec2 start{40 + shift, 270 + shift * 1.7f};
            const Rect box{start, start + size};
            const Draw fill{
                box, {}, CanvasRect, 1, Image{.color = Color::FromRgb(0x5A4026), .radius = radius, .shade = 0.3f}};
            // The line is 2 units wide, which is 0.9 of a pixel at this scale, yet each side must
            // show exactly one full pixel of it.
            canvas.Paint({fill, {box, {}, CanvasRect, 1, OutlineDraw{Outline{Line, 2}, radius}}});

            // Pixel rows count downward, so the upper left pixel comes from the box's largest y.
            const Vec2 upperLeft = viewport.ToPixels({box.min.x, box.max.y});
            const Vec2 lowerRight = viewport.ToPixels({box.max.x, box.min.y});
            const Vec2 middle = viewport.ToPixels(box.Center());
            // Starting and ending two pixels outside the box guarantees background at both ends of
            // the scan.
            const auto left = static_cast<int>(upperLeft.x) - 2;
            const auto right = static_cast<int>(lowerRight.x) + 2;
            const auto top = static_cast<int>(upperLeft.y) - 2;
            const auto bottom = static_cast<int>(lowerRight.y) + 2;
            const std::string where = fmt::format(" for the box from unit {}, {}, {} wide", start.x, start.y, size.x);
            EXPECT_EQ(across(left, right, [&](int x) { return kind(x, static_cast<int>(middle.y)); }), ".ofo.")
                << "across the middle" << where;
            EXPECT_EQ(across(top, bottom, [&](int y) { return kind(static_cast<int>(middle.x), y); }), ".ofo.")
                << "down the middle" << where;
            // Down the sides, where the corners meet the straight parts.
            const float corner = radius * viewport.scale;
            // With a radius of 20 units the corner is 9 pixels. In the column 4.5 pixels in, the
            // arc lies about 1.2 pixels below the top, so a start at 2.7 is already past the line.
            // From there on the column must be a single run of fill.
            const auto firstRow = static_cast<int>(upperLeft.y + corner * 0.3f);
            const auto lastRow = static_cast<int>(lowerRight.y - corner * 0.3f);
            for (const float side : {upperLeft.x + corner / 2, lowerRight.x - corner / 2}) {
                EXPECT_EQ(across(firstRow, lastRow, [&](int y) { return kind(static_cast<int>(side), y); }), "f")
                    << "down the side at pixel " << side << where;
            }
        }
    }
}

TEST_F(PainterTest, AnOutlineThinnerThanAPixelStillShowsOne) {
    // Half a unit is a quarter of a pixel. The line must be raised to one full pixel in the pure
    // colour, and the sample at y 206 shows that it grows no thicker.
    canvas.Paint({{{{200, 200}, {600, 600}}, {}, CanvasRect, 1, OutlineDraw{Outline{Red, 0.5f}, 0}}});
    EXPECT_EQ(At(400, 201), Rgba(Red));
    EXPECT_EQ(At(201, 400), Rgba(Red));
    EXPECT_EQ(At(400, 400), Letterbox);
    EXPECT_EQ(At(400, 206), Letterbox);
}

TEST_F(PainterTest, ClipsFadesFillsAndTurns) {
    Draw clipped = Box({{0, 0}, {400, 400}}, Red);
    clipped.clip = {{0, 0}, {200, 2340}};
    Draw faded = Box({{500, 0}, {700, 200}}, Color::FromRgb(0xFFFFFF));
    faded.alpha = 0.5f;
    Draw filled = Box({{0, 600}, {400, 700}}, Blue);
    // A quarter of 400 units fills up to x 100, so x 50 is blue and x 150 is bare.
    std::get<Image>(filled.content).fillAmount = 0.25f;
    // A tall bar turned a quarter round its centre lies flat.
    Draw turned = Box({{780, 500}, {820, 900}}, Red);
    // The bar is 40 by 400. Turned about its centre it covers x 600 to 1000 and y 680 to 720, so
    // (650, 700) becomes red and (800, 860), inside it before the turn, becomes bare.
    turned.transform = Transform::Around({800, 700}, {1, 1}, 90);
    canvas.Paint({clipped, faded, filled, turned});

    EXPECT_EQ(At(100, 200), Rgba(Red));
    EXPECT_EQ(At(300, 200), Letterbox);
    const Channels half(At(600, 100));
    // Half white over the background's 0x0B gives about 133. The tolerance allows for rounding.
    EXPECT_NEAR(half.r, (255 + 0x0B) / 2, 3);
    EXPECT_EQ(At(50, 650), Rgba(Blue));
    EXPECT_EQ(At(150, 650), Letterbox);
    EXPECT_EQ(At(650, 700), Rgba(Red));
    EXPECT_EQ(At(800, 860), Letterbox);
}

TEST_F(PainterTest, TextIsDrawnInItsColourAndEmojiKeepTheirOwn) {
    TextStyle style;
    style.size = 200;
    style.color = Blue;
    style.alignment = Alignment::UpperLeft;
    const Rect box{{100, 1600}, {1000, 2000}};
    // The text is shaped by the same typesetter that the canvas was built with.
    canvas.Paint({{box, {}, CanvasRect, 1, TextDraw{typesetter->Shape("一😀", style, box.Size()), style}}});

    // The stroke of 一 runs across the middle of its em.
    int blue = 0;
    // At size 200 the first character fills x 100 to 300 and y 1800 to 2000, and the window is set
    // around the middle of that em. Only pixels in the pure text colour count, so softened edges
    // are left out.
    for (float x = 120; x < 280; x += 2) {
        for (float y = 1820; y < 1920; y += 2) {
            blue += At(x, y) == Rgba(Blue);
        }
    }
    EXPECT_GT(blue, 20);
    int warm = 0;
    // The emoji comes next, from about x 300. High red and green with little blue can't come from
    // the blue text colour, so a tinted emoji would score nothing.
    for (float x = 320; x < 520; x += 2) {
        for (float y = 1700; y < 1960; y += 2) {
            const Channels pixel(At(x, y));
            warm += pixel.r > 180 && pixel.g > 120 && pixel.b < 100;
        }
    }
    EXPECT_GT(warm, 200) << "the emoji is yellow, not tinted blue";
}

TEST_F(PainterTest, VectorSpritesAreDrawnAtTheirShownSizeAndFitTheirBox) {
    const test::TemporaryFolder folder;
    const Sprite sprite{"square", folder.Path() / "square.svg"};
    // The stream is a temporary, so the file is closed at the end of this statement and complete
    // before painting reads it.
    std::ofstream(sprite.file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20">)"
                               << R"(<rect width="10" height="20" fill="#00ff00"/></svg>)";
    // A 10 by 20 picture in a box 400 by 200 is limited by the height: it shows 100 wide, from x
    // 150 to 250, which leaves x 120 bare.
    Draw contained = Box({{0, 0}, {400, 200}}, Color::FromRgb(0xFFFFFF));
    std::get<Image>(contained.content).sprite = &sprite;
    // This box has the picture's own proportions, so it is filled. The tint multiplies the
    // sprite's colour: full green times 0x80 gives 0x80, and red stays zero.
    Draw tinted = Box({{500, 0}, {700, 400}}, Color::FromRgb(0x808080));
    std::get<Image>(tinted.content).sprite = &sprite;
    canvas.Paint({contained, tinted});

    EXPECT_EQ(At(200, 100), 0x00FF00FFu);
    EXPECT_EQ(At(120, 100), Letterbox) << "a tall sprite in a wide box keeps its shape";
    const Channels grey(At(600, 200));
    EXPECT_NEAR(grey.g, 0x80, 2);
    EXPECT_EQ(grey.r, 0);
}

TEST_F(PainterTest, AFadedSpriteBlendsByItsOpacityAndLeavesTheOpaqueOneAlone) {
    const test::TemporaryFolder folder;
    const Sprite sprite{"square", folder.Path() / "square.svg"};
    std::ofstream(sprite.file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                               << R"(<rect width="10" height="10" fill="#00ff00"/></svg>)";
    // The draw keeps a pointer to the sprite, so the sprite has to outlive painting.
    const auto sprited = [&sprite](Rect box, float alpha) {
        Draw draw = Box(box, Color::FromRgb(0xFFFFFF));
        std::get<Image>(draw.content).sprite = &sprite;
        draw.alpha = alpha;
        return draw;
    };
    // The same sprite at one size, faded by two amounts and not at all: each keeps its own opacity.
    canvas.Paint({Box({{0, 0}, {1080, 400}}, Red), sprited({{0, 0}, {200, 200}}, 0.35f),
                  sprited({{400, 0}, {600, 200}}, 0.7f), sprited({{800, 0}, {1000, 200}}, 1)});

    const Channels faint(At(100, 100));
    EXPECT_NEAR(faint.g, 0.35 * 255, 2);
    EXPECT_NEAR(faint.r, 0.65 * 255, 2);
    const Channels strong(At(500, 100));
    EXPECT_NEAR(strong.g, 0.7 * 255, 2);
    EXPECT_NEAR(strong.r, 0.3 * 255, 2);
    EXPECT_EQ(At(900, 100), 0x00FF00FFu);
}

TEST(StagePng, SavesWhatAStageShowsWithoutAWindow) {
    const test::TemporaryFolder folder;
    Stage stage(test::SharedTestLibrary());
    Element& panel = stage.Canvas().AddChild("Panel");
    panel.image = Image{.color = Red};
    // The temporary folder has no "shots" folder yet, so saving has to create it.
    const std::filesystem::path file = folder.Path() / "shots" / "red.png";
    SaveStagePng(stage, file, 108, 234);

    std::ifstream png(file, std::ios::binary);
    char signature[4] = {};
    png.read(signature, 4);
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of
    // one.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    // Painting the stage's current draw list onto a canvas of the same size shows what the picture
    // holds without decoding the file.
    SoftwareCanvas canvas(108, 234, stage.Assets().GetTypesetter());
    canvas.Paint(stage.Draws());
    EXPECT_EQ(canvas.PixelAt(50, 100), Rgba(Red));
}

}  // namespace
}  // namespace zuvazoved::engine
