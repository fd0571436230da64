#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/sdl/software_canvas.h"
#include "engine/text/typesetter.h"

namespace zuvazoved::engine {
namespace {

constexpr Color Stone = Color::FromRgb(0x2A2622);
constexpr Color Gold = Color::FromRgb(0xE0B85A);
constexpr Color Ink = Color::FromRgb(0xEDE6D6);

/// A busy page: a backdrop, a list of cards, each with a rounded panel, an outline, a title, two lines of
/// description and a button with its label: about three hundred draws, most of them Chinese text.
DrawList BusyScreen(Typesetter& typesetter) {
    DrawList draws;
    const auto add = [&draws](Rect box, auto content) { draws.push_back({box, {}, CanvasRect, 1, content}); };
    add(CanvasRect, Image{.color = Color::FromRgb(0x16130F), .gradient = Color::FromRgb(0x0B0A08)});
    const auto text = [&](Rect box, const std::string& value, float size, Color color, Alignment alignment) {
        TextStyle style;
        style.size = size;
        style.color = color;
        style.alignment = alignment;
        add(box, TextDraw{typesetter.Shape(value, style, box.Size()), style});
    };
    for (int card = 0; card < 48; ++card) {
        const float column = static_cast<float>(card % 2) * 530;
        const float top = 2300 - static_cast<float>(card / 2) * 95;
        const Rect panel{{20 + column, top - 90}, {530 + column, top}};
        add(panel, Image{.color = Stone, .radius = 18, .shade = 0.25f});
        add(panel, OutlineDraw{Outline{Gold.WithAlpha(160), 2}, 18});
        text({{40 + column, top - 40}, {380 + column, top - 4}}, fmt::format("第{}层 · 精英遭遇", card + 1), 30, Gold,
             Alignment::MiddleLeft);
        text({{40 + column, top - 86}, {380 + column, top - 40}},
             fmt::format("击败敌人获得 <color=#FF6B6B>{}</color> 金币与装备", card * 37), 24, Ink,
             Alignment::MiddleLeft);
        const Rect button{{390 + column, top - 75}, {515 + column, top - 15}};
        add(button, Image{.color = Gold, .radius = 12, .shade = 0.3f});
        text(button, card % 3 == 0 ? "⚔️ 挑战" : "✦ 查看", 28, Stone, Alignment::MiddleCenter);
    }
    return draws;
}

void PaintBusyScreenInSoftware(benchmark::State& state) {
    Typesetter typesetter;
    const DrawList draws = BusyScreen(typesetter);
    SoftwareCanvas canvas(540, 1170, typesetter);
    canvas.Paint(draws);
    for (auto _ : state) {
        canvas.Paint(draws);
    }
    state.counters["draws"] = static_cast<double>(draws.size());
}
BENCHMARK(PaintBusyScreenInSoftware)->Unit(benchmark::kMillisecond);

/// The first frame of a screen: every glyph is drawn into the atlas first.
void PaintBusyScreenWithAnEmptyAtlas(benchmark::State& state) {
    Typesetter typesetter;
    const DrawList draws = BusyScreen(typesetter);
    for (auto _ : state) {
        SoftwareCanvas canvas(540, 1170, typesetter);
        canvas.Paint(draws);
    }
}
BENCHMARK(PaintBusyScreenWithAnEmptyAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zuvazoved::engine
