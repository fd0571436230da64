#include <fstream>

#include <gtest/gtest.h>

#include "engine/asset_library.h"
#include "engine/sdl/software_canvas.h"
#include "engine/stage.h"
#include "engine/text/typesetter.h"
#include "support/base/temporary_folder.h"
#include "support/engine/test_assets.h"

namespace zuvazoved::engine {
namespace {

// 540 x 1170 pixels show the canvas at half a pixel a unit, so pixel (x, y) shows unit (2x, 2340 - 2y).
constexpr int Width = 540;
constexpr int Height = 1170;
constexpr std::uint32_t Letterbox = 0x0B0B0EFF;

constexpr std::uint32_t Rgba(Color color) {
    return static_cast<std::uint32_t>(color.r) << 24 | static_cast<std::uint32_t>(color.g) << 16 |
           static_cast<std::uint32_t>(color.b) << 8 | color.a;
}

/// A pixel's channels, for approximate comparisons.
struct Channels {
    int r, g, b;
    explicit Channels(std::uint32_t rgba)
        : r(static_cast<int>(rgba >> 24)),
          g(static_cast<int>(rgba >> 16 & 0xFF)),
          b(static_cast<int>(rgba >> 8 & 0xFF)) {}
};

class PainterTest : public testing::Test {
protected:
    static void SetUpTestSuite() { typesetter = new Typesetter(); }
    static void TearDownTestSuite() {
        delete typesetter;
        typesetter = nullptr;
    }

    /// A draw over the whole screen's clip, from units.
    static Draw Box(Rect box, Color color, float radius = 0) {
        return {box, {}, CanvasRect, 1, Image{.color = color, .radius = radius}};
    }

    std::uint32_t At(float unitX, float unitY) const {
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
    EXPECT_EQ(At(104, 1396), Letterbox) << "a rounded box leaves its corner";
    const Channels top(At(300, 1390));
    const Channels bottom(At(300, 1010));
    EXPECT_GT(top.r, 230);
    EXPECT_GT(bottom.b, 230);
    EXPECT_LT(bottom.r, 25);
    EXPECT_EQ(At(560, 1200), Letterbox);
}

TEST_F(PainterTest, AnOutlineThinnerThanAPixelStillShowsOne) {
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
    std::get<Image>(filled.content).fillAmount = 0.25f;
    // A tall bar turned a quarter round its centre lies flat.
    Draw turned = Box({{780, 500}, {820, 900}}, Red);
    turned.transform = Transform::Around({800, 700}, {1, 1}, 90);
    canvas.Paint({clipped, faded, filled, turned});

    EXPECT_EQ(At(100, 200), Rgba(Red));
    EXPECT_EQ(At(300, 200), Letterbox);
    const Channels half(At(600, 100));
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
    canvas.Paint({{box, {}, CanvasRect, 1, TextDraw{typesetter->Shape("一😀", style, box.Size()), style}}});

    // The stroke of 一 runs across the middle of its em.
    int blue = 0;
    for (float x = 120; x < 280; x += 2) {
        for (float y = 1820; y < 1920; y += 2) {
            blue += At(x, y) == Rgba(Blue);
        }
    }
    EXPECT_GT(blue, 20);
    int warm = 0;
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
    std::ofstream(sprite.file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20">)"
                               << R"(<rect width="10" height="20" fill="#00ff00"/></svg>)";
    Draw contained = Box({{0, 0}, {400, 200}}, Color::FromRgb(0xFFFFFF));
    std::get<Image>(contained.content).sprite = &sprite;
    Draw tinted = Box({{500, 0}, {700, 400}}, Color::FromRgb(0x808080));
    std::get<Image>(tinted.content).sprite = &sprite;
    canvas.Paint({contained, tinted});

    EXPECT_EQ(At(200, 100), 0x00FF00FFu);
    EXPECT_EQ(At(120, 100), Letterbox) << "a tall sprite in a wide box keeps its shape";
    const Channels grey(At(600, 200));
    EXPECT_NEAR(grey.g, 0x80, 2);
    EXPECT_EQ(grey.r, 0);
}

TEST(StagePng, SavesWhatAStageShowsWithoutAWindow) {
    const test::TemporaryFolder folder;
    Stage stage(test::SharedTestLibrary());
    Element& panel = stage.Canvas().AddChild("Panel");
    panel.image = Image{.color = Red};
    const std::filesystem::path file = folder.Path() / "shots" / "red.png";
    SaveStagePng(stage, file, 108, 234);

    std::ifstream png(file, std::ios::binary);
    char signature[4] = {};
    png.read(signature, 4);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    SoftwareCanvas canvas(108, 234, stage.Assets().GetTypesetter());
    canvas.Paint(stage.Draws());
    EXPECT_EQ(canvas.PixelAt(50, 100), Rgba(Red));
}

}  // namespace
}  // namespace zuvazoved::engine
