/*
 * Works a stage through its own pointer and reports on what the stage lays out. Taps and slides
 * aimed at an element first ask the pointer which control would take the point, so a covered
 * control yields a failure instead of a press. The surveys walk the active elements and return
 * lines of text that name each finding. Those about controls start from the tappable ones and
 * scroll each control or its outer face into view before measuring. Positions mean something only
 * after a layout, and y grows upwards.
 */
#include "support/engine/stage_driver.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "engine/sdl/software_canvas.h"
#include "engine/text/rich_text.h"
#include "engine/text/typesetter.h"

namespace zuvazoved::test {

using engine::Element;
using engine::Rect;
using engine::Vec2;

namespace {

bool IsControl(const Element& element) {
    return element.button || element.toggle || element.slider;
}

// Only a button can be disabled here; a toggle or slider without one counts as enabled.
bool IsEnabled(const Element& control) {
    return !control.button || control.button->interactable;
}

// Searches depth first, so a match deep under the first child wins over a direct second child. The
// scope itself is not compared, and an inactive element hides everything below it.
Element* FindActive(const Element& scope, std::string_view name) {
    for (const auto& child : scope.Children()) {
        if (!child->active) {
            continue;
        }
        if (child->name == name) {
            return child.get();
        }
        if (Element* found = FindActive(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

/// The control that a tap on the element goes to: its own, the first below it, or the nearest around it.
Element* ControlFor(Element& element) {
    if (IsControl(element)) {
        return &element;
    }
    for (const auto& child : element.Children()) {
        if (child->active) {
            if (Element* found = ControlFor(*child)) {
                return found;
            }
        }
    }
    // A null result means that the climb passed the root without meeting a control.
    Element* above = element.Parent();
    while (above && !IsControl(*above)) {
        above = above->Parent();
    }
    return above;
}

// Visits a parent before its children and siblings in their order, which the list of drawings and
// the search for a first text both rely on. An inactive element cuts off its whole branch.
void ForEachActive(const Element& element, const auto& visit) {
    if (!element.active) {
        return;
    }
    visit(element);
    for (const auto& child : element.Children()) {
        ForEachActive(*child, visit);
    }
}

// Gives the text without its markup, so results can be compared with what a player reads.
std::string Plain(const engine::Text& text) {
    return ToUtf8(engine::ParseRichText(text.value, text.color, text.rich).codePoints);
}

/// The part of the element that its masks let through, on the canvas.
Rect VisiblePart(const Element& element) {
    // Bounds are in each element's own space, so the element and every mask go through their own
    // transform before they are intersected. The result is empty when a mask hides the element
    // entirely.
    Rect visible = element.CanvasTransform().Apply(element.Bounds());
    for (const Element* above = element.Parent(); above; above = above->Parent()) {
        if (above->mask) {
            visible = visible.Intersection(above->CanvasTransform().Apply(above->Bounds()));
        }
    }
    return visible;
}

/// Moves each scroll view around the element so that as much of it shows as can. An element below the view comes
/// in at the top, so that the ones after it show too and a walk down a list lays the stage out a few times only.
void ScrollIntoView(Element& element, engine::Stage& stage) {
    for (Element* view = element.Parent(); view; view = view->Parent()) {
        // This also keeps the division by the range below away from zero.
        if (!view->scroll || view->ScrollRange() <= 0) {
            continue;
        }
        // Read afresh for each view, because scrolling an inner view lays the stage out and can
        // move the element within the outer ones.
        const Rect& port = view->Bounds();
        const Rect& box = element.Bounds();
        float& position = view->scroll->position;
        // An element that sticks out at either end is aligned by its top edge. With a port from 0
        // to 100, a box from -30 to -10 and a range of 200, the shift is -110 and the position
        // drops by 0.55, say from 1 to 0.45. A box wholly inside gives 0 and stays put.
        const float shift = box.max.y > port.max.y || box.min.y < port.min.y ? box.max.y - port.max.y : 0;
        const float moved = std::clamp(position + shift / view->ScrollRange(), 0.0f, 1.0f);
        // Laying the stage out again costs as much as a frame; a view that stays put needs none.
        if (moved != position) {
            position = moved;
            stage.Layout();
        }
    }
}

}  // namespace

Element* StageDriver::Find(std::string_view path) const {
    Element* found = &stage.Root();
    // Each name may lie at any depth below the one before it. The first match for a name is final:
    // if the next name is not under it, the result is null even when a later element of the same
    // name would have led there.
    for (const std::string_view name : Split(path, '/')) {
        found = found ? FindActive(*found, name) : nullptr;
    }
    return found;
}

testing::AssertionResult StageDriver::Tap(std::string_view path) {
    stage.Layout();
    Element* element = Find(path);
    if (!element) {
        return testing::AssertionFailure() << "nothing active is at " << path;
    }
    return TapLaidOut(*element);
}

testing::AssertionResult StageDriver::Tap(Element& element) {
    stage.Layout();
    return TapLaidOut(element);
}

// Skips the layout that the other taps begin with, so the bounds must still be current, as they
// are right after the controls were listed.
testing::AssertionResult StageDriver::TapListed(Element& control) {
    return TapLaidOut(control);
}

testing::AssertionResult StageDriver::TapLaidOut(Element& element) {
    Element* control = ControlFor(element);
    if (!control) {
        return testing::AssertionFailure() << element.Path() << " has no control";
    }
    if (!IsEnabled(*control)) {
        return testing::AssertionFailure() << control->Path() << " is disabled";
    }
    // Has to come before the visible part is taken, since scrolling changes both the position and
    // what the masks let through.
    ScrollIntoView(*control, stage);
    const Rect visible = VisiblePart(*control);
    const Vec2 point = visible.Center();
    // The press goes to a point and not to an element, so this confirms that the point belongs to
    // the expected control. An inner control lying over the centre of an outer one makes the tap
    // on the outer one fail.
    Element* taker = stage.GetPointer().ControlAt(point);
    if (visible.IsEmpty() || taker != control) {
        const Element* top = stage.GetPointer().ElementAt(point);
        return testing::AssertionFailure()
               << control->Path() << " is covered by " << (top ? top->Path() : std::string("nothing"));
    }
    stage.GetPointer().Press(point);
    stage.GetPointer().Release(point);
    return testing::AssertionSuccess();
}

// Presses whatever is at the point and does not report whether anything took it.
void StageDriver::TapAt(Vec2 point) {
    stage.Layout();
    stage.GetPointer().Press(point);
    stage.GetPointer().Release(point);
}

void StageDriver::Drag(Vec2 from, Vec2 to) {
    constexpr int Steps = 8;
    stage.Layout();
    engine::Pointer& pointer = stage.GetPointer();
    pointer.Press(from);
    // Dragging from x = 0 to x = 80 moves to 10, 20 and so on up to 80, so the last move lands on
    // the end point before the release. The layout after each move lets the next one meet elements
    // where the drag has put them.
    for (int step = 1; step <= Steps; ++step) {
        const float done = static_cast<float>(step) / Steps;
        pointer.Move(from + (to - from) * done);
        stage.Layout();
    }
    pointer.Release(to);
}

testing::AssertionResult StageDriver::Slide(std::string_view path, float value) {
    stage.Layout();
    Element* element = Find(path);
    Element* slider = element ? element->FindWith(&engine::ElementProperties::slider) : nullptr;
    if (!slider) {
        return testing::AssertionFailure() << "no active slider at " << path;
    }
    const Rect& box = slider->Bounds();
    // The value is a share of the slider's width: with a box from 100 to 300, a value of 0.25 taps
    // at 150, halfway up. Unlike a tap by path, this scrolls nothing, so the slider must already
    // be showing.
    const Vec2 point = slider->CanvasTransform().Apply(Vec2{box.min.x + box.Width() * value, box.Center().y});
    if (stage.GetPointer().ControlAt(point) != slider) {
        return testing::AssertionFailure() << slider->Path() << " is covered";
    }
    TapAt(point);
    return testing::AssertionSuccess();
}

std::vector<Element*> StageDriver::TappableControls() {
    stage.Layout();
    std::vector<Element*> controls;
    // The candidates are gathered before any is tested, because the test scrolls and lays the
    // stage out, which should not happen in the middle of the walk.
    ForEachActive(stage.Root(), [&](const Element& element) {
        if (IsControl(element) && IsEnabled(element)) {
            controls.push_back(const_cast<Element*>(&element));
        }
    });
    // Keeps a control only if it can be reached at its visible centre. The scroll views stay where
    // the last tested control left them, which is why callers scroll again before they measure.
    std::erase_if(controls, [this](Element* control) {
        ScrollIntoView(*control, stage);
        const Rect visible = VisiblePart(*control);
        return visible.IsEmpty() || stage.GetPointer().ControlAt(visible.Center()) != control;
    });
    return controls;
}

std::vector<std::string> StageDriver::SmallControls(float least) {
    constexpr float Step = 1;
    std::vector<std::string> small;
    for (Element* control : TappableControls()) {
        ScrollIntoView(*control, stage);
        const Vec2 centre = VisiblePart(*control).Center();
        // Steps outwards from the centre until the point leaves the canvas or belongs to another
        // control or none. It stops at the wanted size, so a reported size can be smaller than the
        // real one on a long side.
        const auto reach = [&](Vec2 direction) {
            float distance = 0;
            while (distance < least) {
                const Vec2 point = centre + direction * (distance + Step);
                if (!engine::CanvasRect.Contains(point) || stage.GetPointer().ControlAt(point) != control) {
                    break;
                }
                distance += Step;
            }
            return distance;
        };
        // The extra step stands for the centre sample, which neither direction counts: 19 to the
        // left and 20 to the right make 40.
        const float width = reach({-1, 0}) + reach({1, 0}) + Step;
        const float height = reach({0, -1}) + reach({0, 1}) + Step;
        // A sample a unit apart may fall just outside a box whose edge float sums have moved by a hair.
        if (width + Step < least || height + Step < least) {
            small.push_back(fmt::format("{}: {:.0f} x {:.0f}", control->Path(), width, height));
        }
    }
    return small;
}

namespace {

/// How far apart the samples of an area are: a strip narrower than this is no target for a fingertip.
constexpr float SampleStep = 4;

// Strict: an element is not below itself.
bool IsBelow(const Element& element, const Element& above) {
    for (const Element* up = element.Parent(); up; up = up->Parent()) {
        if (up == &above) {
            return true;
        }
    }
    return false;
}

// Half a unit of slack on each side absorbs rounding, so an outer edge at 10.4 still holds an
// inner one at 10.
bool Holds(const Rect& outer, const Rect& inner) {
    constexpr float Slack = 0.5f;
    return outer.min.x <= inner.min.x + Slack && outer.min.y <= inner.min.y + Slack &&
           outer.max.x + Slack >= inner.max.x && outer.max.y + Slack >= inner.max.y;
}

// The search begins at the parent of the first element, so the result is neither of the two, even
// when one lies inside the other. It is null if they share nothing above them.
const Element* CommonAncestor(const Element& one, const Element& other) {
    const Element* above = one.Parent();
    while (above && !IsBelow(other, *above)) {
        above = above->Parent();
    }
    return above;
}

/// Calls `visit` with the centre of each sample of the area, row by row from the bottom.
void ForEachSample(const Rect& area, const auto& visit) {
    // An area from 0 to 10 is sampled at 2 and 6. One no more than 2 units wide or high gets no
    // sample at all.
    for (float y = area.min.y + SampleStep / 2; y < area.max.y; y += SampleStep) {
        for (float x = area.min.x + SampleStep / 2; x < area.max.x; x += SampleStep) {
            visit(Vec2{x, y});
        }
    }
}

struct Drawing {
    const Element* element;
    Rect part;
};

/// What draws on the canvas and where, in drawing order: a text only where its lines are.
std::vector<Drawing> Drawings(engine::Stage& stage) {
    engine::Typesetter& typesetter = stage.Assets().GetTypesetter();
    std::vector<Drawing> drawings;
    ForEachActive(stage.Root(), [&](const Element& element) {
        // An image with neither a sprite nor a visible colour draws nothing and is left out, so
        // what lies under it is found instead.
        const bool fills = element.image && (element.image->sprite || element.image->color.a > 0);
        const bool outlines = element.outline && element.outline->color.a > 0;
        if (fills || outlines) {
            drawings.push_back({&element, VisiblePart(element)});
        } else if (element.text && !element.text->value.empty()) {
            const Rect& box = element.Bounds();
            const Vec2 size = typesetter.Shape(element.text->value, *element.text, box.Size())->size;
            // The free space is split by the alignment: a text 40 wide in a box of 100 with a
            // fraction of 0.5 starts 30 from the left.
            const Vec2 corner = box.min + (box.Size() - size) * engine::ToFraction(element.text->alignment);
            const Rect lines = element.CanvasTransform().Apply(Rect{corner, corner + size});
            drawings.push_back({&element, lines.Intersection(VisiblePart(element))});
        }
    });
    return drawings;
}

}  // namespace

std::vector<std::string> StageDriver::MarginsOverOthers() {
    std::vector<std::string> found;
    for (Element* control : TappableControls()) {
        const engine::Insets& margin = control->hitMargin;
        if (margin.top <= 0 && margin.right <= 0 && margin.bottom <= 0 && margin.left <= 0) {
            continue;
        }
        ScrollIntoView(*control, stage);
        const Rect own = control->CanvasTransform().Apply(control->Bounds());
        // The margins are added on the canvas, after the transform. The top one raises the
        // maximum, since y grows upwards.
        const Rect reach{{own.min.x - margin.left, own.min.y - margin.bottom},
                         {own.max.x + margin.right, own.max.y + margin.top}};
        // Taken anew for each control, as the scrolling just above may have moved everything.
        std::vector<Drawing> near = Drawings(stage);
        std::erase_if(near, [&](const Drawing& drawing) { return drawing.part.Intersection(reach).IsEmpty(); });
        // A layer that fills something the control lies on, such as a slot's highlight, is part of that.
        const auto ownsOrBears = [&](const Element& seen, const Rect& part) {
            const Element* ground = CommonAncestor(seen, *control);
            // Not a neighbour: the control itself, what it contains or is contained in, anything
            // that lies under or over its whole box, a layer filling their shared ancestor, and a
            // backdrop as large as the canvas.
            return &seen == control || IsBelow(seen, *control) || IsBelow(*control, seen) || Holds(part, own) ||
                   (ground && Holds(part, VisiblePart(*ground))) || Holds(part, engine::CanvasRect);
        };
        std::vector<const Element*> over;
        ForEachSample(reach, [&](Vec2 point) {
            // Only the margin counts, and only where the control really takes the tap; points won
            // by another control do no harm to it.
            if (own.Contains(point) || stage.GetPointer().ControlAt(point) != control) {
                return;
            }
            // Searched from the back, because later entries draw over earlier ones. Only the
            // topmost drawing at the point is judged.
            const auto seen = std::find_if(near.rbegin(), near.rend(),
                                           [&](const Drawing& drawing) { return drawing.part.Contains(point); });
            if (seen == near.rend() || ownsOrBears(*seen->element, seen->part)) {
                return;
            }
            // One line for an element and whatever it holds.
            const bool known = std::ranges::any_of(over, [&](const Element* other) {
                return other == seen->element || IsBelow(*seen->element, *other) || IsBelow(*other, *seen->element);
            });
            if (!known) {
                over.push_back(seen->element);
                found.push_back(fmt::format("{} over {}", control->Path(), seen->element->Path()));
            }
        });
    }
    return found;
}

std::vector<std::string> StageDriver::InnerControlsOver(float share) {
    struct Nest {
        Element* outer;
        std::vector<Element*> inners;
    };
    std::vector<Nest> nests;
    for (Element* control : TappableControls()) {
        // Stops at the nearest control around it, so with three nested controls the innermost
        // counts against the middle one and the middle one against the outermost.
        Element* outer = control->Parent();
        while (outer && !IsControl(*outer)) {
            outer = outer->Parent();
        }
        if (!outer) {
            continue;
        }
        // The outer control need not be in the tappable list itself: one whose centre is covered
        // by an inner control was dropped from it, and that is a case worth measuring.
        auto nest = std::ranges::find(nests, outer, &Nest::outer);
        if (nest == nests.end()) {
            nest = nests.insert(nest, {outer, {}});
        }
        nest->inners.push_back(control);
    }
    std::vector<std::string> found;
    // Each outer face is sampled once for all the controls on it.
    for (const Nest& nest : nests) {
        ScrollIntoView(*nest.outer, stage);
        const Rect face = VisiblePart(*nest.outer);
        // A shade that closes its popup holds all of it.
        if (Holds(face, engine::CanvasRect)) {
            continue;
        }
        int samples = 0;
        std::vector<int> taken(nest.inners.size());
        ForEachSample(face, [&](Vec2 point) {
            ++samples;
            // Points taken by the outer control, by a stranger or by nothing match no entry and
            // add to the total only.
            const auto taker = std::ranges::find(nest.inners, stage.GetPointer().ControlAt(point));
            if (taker != nest.inners.end()) {
                ++taken[taker - nest.inners.begin()];
            }
        });
        for (std::size_t index = 0; index < nest.inners.size(); ++index) {
            // With 200 samples, 120 of them taken and a share of 0.5, 120 exceeds 100 and the line
            // says 60 %. A face without samples compares 0 with 0 and is passed over, so the
            // division below does not meet a zero.
            if (static_cast<float>(taken[index]) > share * static_cast<float>(samples)) {
                found.push_back(fmt::format("{}: {} % of {}", nest.inners[index]->Path(), 100 * taken[index] / samples,
                                            nest.outer->Path()));
            }
        }
    }
    return found;
}

// The whole box, neither scrolled into view nor cut by masks, so it may reach beyond what is
// visible.
std::optional<Rect> StageDriver::CanvasBox(std::string_view path) {
    stage.Layout();
    const Element* element = Find(path);
    if (!element) {
        return std::nullopt;
    }
    return element->CanvasTransform().Apply(element->Bounds());
}

std::string StageDriver::TextOf(std::string_view path) const {
    const Element* element = Find(path);
    std::string text;
    if (element) {
        ForEachActive(*element, [&](const Element& below) {
            // Keeps the first text that is not blank, at the element or below it. An empty result
            // can mean a missing element as well as one without text.
            if (below.text && text.empty()) {
                text = Plain(*below.text);
            }
        });
    }
    return text;
}

// Active is enough to be listed: a text that is scrolled away, masked or covered is included.
std::vector<std::string> StageDriver::VisibleTexts() const {
    std::vector<std::string> texts;
    ForEachActive(stage.Root(), [&](const Element& element) {
        if (element.text && !element.text->value.empty()) {
            texts.push_back(Plain(*element.text));
        }
    });
    return texts;
}

bool StageDriver::ShowsText(std::string_view fragment) const {
    const std::vector<std::string> texts = VisibleTexts();
    // The fragment must lie within one element's text; words spread over two elements do not
    // match.
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) { return Contains(text, fragment); });
}

namespace {

// Shapes each text that is not empty against its own box and lists those for which the predicate
// holds. The layout comes first because the wrapping depends on the box size.
std::vector<std::string> TextsWhere(engine::Stage& stage, const auto& fault) {
    stage.Layout();
    engine::Typesetter& typesetter = stage.Assets().GetTypesetter();
    std::vector<std::string> found;
    ForEachActive(stage.Root(), [&](const Element& element) {
        if (element.text && !element.text->value.empty()) {
            const Vec2 box = element.Bounds().Size();
            const auto shaped = typesetter.Shape(element.text->value, *element.text, box);
            if (fault(*shaped, box)) {
                found.push_back(fmt::format("{}: {}", element.Path(), Plain(*element.text)));
            }
        }
    });
    return found;
}

}  // namespace

std::vector<std::string> StageDriver::OverflowingTexts() {
    return TextsWhere(stage, [](const engine::ShapedText& shaped, Vec2 box) {
        // In a box 100 wide, a text of 100.4 passes and one of 100.6 is listed.
        constexpr float Slack = 0.5f;
        return shaped.size.x > box.x + Slack || shaped.size.y > box.y + Slack;
    });
}

std::vector<std::string> StageDriver::TruncatedTexts() {
    return TextsWhere(stage, [](const engine::ShapedText& shaped, Vec2) { return shaped.truncated; });
}

namespace {

/// At most this many characters between brackets make a group that one line should hold, such as [75金] or 【盾击】.
constexpr std::size_t ShortBracket = 6;
// Both strings must keep the same order, because the place of an opener here selects its closer
// below.
constexpr std::u32string_view Openers = U"[【（(「《〔";
constexpr std::u32string_view Closers = U"]】）)」》〕";

/// Counts the characters of the line, leaving out white space, punctuation and the joiners of emoji.
int CharactersIn(std::u32string_view line) {
    return static_cast<int>(std::count_if(line.begin(), line.end(), [](char32_t codePoint) {
        // The variation selector and the zero-width joiner only modify emoji around them, and
        // codes below the space include the line break.
        return !IsWhiteSpace(codePoint) && !IsPunctuation(codePoint) && codePoint != U'\uFE0F' &&
               codePoint != U'\u200D' && codePoint >= U' ';
    }));
}

/// "[75" / "金]" or "3 " / "回合": a number ends the line and the unit or word that it counts begins the next; or
/// "+" / "15%": a sign ends it and its number begins the next.
bool SplitsANumber(std::u32string_view text, std::size_t start) {
    // Needs a start of at least 1, which the caller ensures by skipping a line at the beginning of
    // the text. For "3 回合" broken at 2, the end moves back from 2 to 1 and finds the digit.
    std::size_t end = start;
    while (end > 1 && text[end - 1] == U' ') {
        --end;
    }
    const bool signSplit = (text[start - 1] == U'+' || text[start - 1] == U'-') && IsDecimalDigit(text[start]);
    return signSplit || (IsDecimalDigit(text[end - 1]) && IsLetterOrDigit(text[start]));
}

/// Whether a line starts between a bracket and its closing one, with at most `ShortBracket` characters in between.
bool SplitsAShortBracket(std::u32string_view text, std::size_t start) {
    // Looks back over at most seven characters, room for an opener and six more: a start of 10
    // gives the characters from 3 to 9.
    const std::size_t from = start > ShortBracket ? start - ShortBracket - 1 : 0;
    const std::u32string_view before = text.substr(from, start - from);
    const std::size_t opener = before.find_last_of(Openers);
    // Any closer after the last opener ends the group, whether or not it is of the same kind.
    if (opener == std::u32string_view::npos || before.find_first_of(Closers, opener) != std::u32string_view::npos) {
        return false;
    }
    const std::size_t inside = before.size() - opener - 1;
    const char32_t closer = Closers[Openers.find(before[opener])];
    // What is already used before the break shortens the search after it. For "[75" and "金]", two
    // characters are inside, so the next five are searched and the closer is found second.
    return text.substr(start, ShortBracket - inside + 1).find(closer) != std::u32string_view::npos;
}

// Each line runs up to the next start and keeps its trailing spaces and line break. The lines are
// views, so the text must outlive them.
std::vector<std::u32string_view> LinesOf(std::u32string_view text, const std::vector<int>& lineStarts) {
    std::vector<std::u32string_view> lines;
    for (std::size_t row = 0; row < lineStarts.size(); ++row) {
        const std::size_t end = row + 1 < lineStarts.size() ? lineStarts[row + 1] : text.size();
        lines.push_back(text.substr(lineStarts[row], end - lineStarts[row]));
    }
    return lines;
}

bool IsBadlyWrapped(std::u32string_view text, const std::vector<std::u32string_view>& lines) {
    for (std::size_t row = 0; row < lines.size(); ++row) {
        // Works only if the lines are views into this very text, as the offset comes from the two
        // pointers.
        const std::size_t start = lines[row].data() - text.data();
        // The first line of a paragraph is where the author put it.
        if (start == 0 || text[start - 1] == U'\n') {
            continue;
        }
        const bool endsParagraph = row + 1 == lines.size() || lines[row].back() == U'\n';
        // A paragraph whose last line holds a single character, or just punctuation, counts as
        // badly wrapped.
        if ((endsParagraph && CharactersIn(lines[row]) <= 1) || SplitsANumber(text, start) ||
            SplitsAShortBracket(text, start)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> StageDriver::BadlyWrappedTexts() {
    stage.Layout();
    engine::Typesetter& typesetter = stage.Assets().GetTypesetter();
    std::vector<std::string> found;
    ForEachActive(stage.Root(), [&](const Element& element) {
        if (!element.text || element.text->value.empty()) {
            return;
        }
        const auto shaped = typesetter.Shape(element.text->value, *element.text, element.Bounds().Size());
        // The line starts index the characters without markup, so the markup has to be parsed away
        // before the text is cut into lines.
        const std::u32string text =
            engine::ParseRichText(element.text->value, element.text->color, element.text->rich).codePoints;
        const std::vector<std::u32string_view> lines = LinesOf(text, shaped->lineStarts);
        if (IsBadlyWrapped(text, lines)) {
            std::vector<std::string> shown;
            for (const std::u32string_view line : lines) {
                shown.emplace_back(Trim(ToUtf8(line)));
            }
            found.push_back(fmt::format("{}: {}", element.Path(), Join(shown, " / ")));
        }
    });
    return found;
}

std::string StageDriver::MissingGlyphs(std::string_view text) const {
    std::u32string missing;
    for (const char32_t codePoint : ToCodePoints(text)) {
        // These are not drawn as glyphs of their own, so a font without them is not reported. Any
        // other missing character is listed once, in order of first appearance.
        const bool takesNoGlyph =
            codePoint < U' ' || IsWhiteSpace(codePoint) || codePoint == U'\uFE0F' || codePoint == U'\u200D';
        if (!takesNoGlyph && !stage.Assets().GetTypesetter().HasGlyph(codePoint) &&
            missing.find(codePoint) == std::u32string::npos) {
            missing.push_back(codePoint);
        }
    }
    return ToUtf8(missing);
}

void StageDriver::SavePng(const std::filesystem::path& file, int width, int height) {
    engine::SaveStagePng(stage, file, width, height);
}

}  // namespace zuvazoved::test
