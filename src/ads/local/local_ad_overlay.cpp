/*
 * Builds the placeholder ad as a tree of elements in the stage's overlay and keeps handles to its
 * root and its countdown text. Show replaces whatever ad is up, SetSecondsLeft rewrites the
 * countdown, and Close destroys the root with all that hangs from it. The overlay does not count
 * time or decide on a reward: a tap on the close button only runs the callback given to Show.
 */
#include "ads/local/local_ad_overlay.h"

#include <fmt/core.h>

namespace zuvazoved::ads {
namespace {

using engine::Alignment;
using engine::Element;
using engine::Vec2;

// The game's own colours, so that the placeholder looks like part of it.
constexpr Color Shade = Color::FromRgb(0x0B0805).WithAlpha(235);
constexpr Color Panel = Color::FromRgb(0x291F17);
constexpr Color Picture = Color::FromRgb(0x211E1B);
constexpr Color Gold = Color::FromRgb(0xD8A540);
constexpr Color TextMain = Color::FromRgb(0xECE0CF);
constexpr Color TextDim = Color::FromRgb(0xB19F85);

/// Between these fractions of the parent.
void Span(Element& element, Vec2 from, Vec2 to) {
    element.placement.anchorMin = from;
    element.placement.anchorMax = to;
}

/// This size, centred on a point given as fractions of the parent.
void Pin(Element& element, Vec2 anchor, Vec2 size, Vec2 shift = {}) {
    Span(element, anchor, anchor);
    element.placement.Set(shift, size);
}

engine::Image Box(Color color, float radius) {
    engine::Image image;
    image.color = color;
    image.radius = radius;
    return image;
}

Element& AddText(Element& parent, std::string name, std::string value, float size, Color color, bool bold = false) {
    Element& element = parent.AddChild(std::move(name));
    engine::Text& text = element.text.emplace();
    text.value = std::move(value);
    text.size = size;
    text.color = color;
    text.bold = bold;
    text.alignment = Alignment::MiddleCenter;
    return element;
}

// Says that the reward comes in this many seconds, and on a second line that closing early
// forfeits it.
std::string CountdownText(int seconds) {
    return fmt::format("{} 秒后获得奖励\n提前关闭将不会获得奖励", seconds);
}

}  // namespace

void LocalAdOverlay::Show(std::function<void()> closeTapped) {
    // At most one ad screen exists, since the handles below can follow only one.
    Close();
    Element& root = stage.Overlay().AddChild("LocalAdScreen");
    root.image = Box(Shade, 0);  // takes every tap that misses the close button
    screen = &root;

    Element& card = root.AddChild("Card");
    Pin(card, {0.5f, 0.5f}, {900, 1100});
    card.image = Box(Panel, 32);
    card.outline = engine::Outline{.color = Gold, .width = 3};

    Span(AddText(card, "Title", "📺 本地测试广告", 64, Gold, true), {0, 0.82f}, {1, 0.96f});
    Element& picture = card.AddChild("Picture");
    Span(picture, {0.07f, 0.32f}, {0.93f, 0.8f});
    picture.image = Box(Picture, 24);
    AddText(picture, "Note", "广告画面占位\n本机模拟，不联网，仅供测试", 40, TextDim);

    // Stays blank until the first SetSecondsLeft.
    Element& seconds = AddText(card, "Countdown", "", 44, TextMain);
    Span(seconds, {0.05f, 0.06f}, {0.95f, 0.28f});
    countdown = &seconds;

    Element& close = root.AddChild("CloseButton");
    // Anchored to the top right corner. The centre lies 150 in and 115 down, so a 220 by 110
    // button keeps margins of 40 and 60.
    Pin(close, {1, 1}, {220, 110}, {-150, -115});
    // A radius of half the height makes the ends round.
    close.image = Box(Panel, 55);
    close.outline = engine::Outline{.color = TextDim, .width = 2};
    close.button = engine::Button{.onClick = std::move(closeTapped)};
    AddText(close, "Label", "关闭", 40, TextMain);
}

void LocalAdOverlay::SetSecondsLeft(int seconds) {
    // Nothing here resets the handles, so this test and the one in Close rely on a handle turning
    // false once its element is destroyed.
    if (countdown) {
        countdown->text->value = CountdownText(seconds);
    }
}

void LocalAdOverlay::Close() {
    if (screen) {
        screen->Destroy();
    }
}

}  // namespace zuvazoved::ads
