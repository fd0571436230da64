#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/element.h"

// What the two combat slot views share: the elements they work on, kept so that a copy of a view finds its own, and
// the slot's rest and clock.
namespace zuvazoved::ui {

using engine::Element;
using engine::Vec2;

/// A reference to another element that a copy of the view does not share: the copy finds its own.
class SlotReference {
public:
    SlotReference() = default;
    SlotReference(const SlotReference&) {}
    SlotReference& operator=(const SlotReference&) { return *this; }

    Element* Get() const { return handle.Get(); }
    void Set(Element* element) { handle = element; }

private:
    engine::ElementHandle handle;
};

/// Whether the references have been looked up; a copy looks them up again.
class SlotFlag {
public:
    SlotFlag() = default;
    SlotFlag(const SlotFlag&) {}
    SlotFlag& operator=(const SlotFlag&) { return *this; }

    explicit operator bool() const { return value; }
    void Set() { value = true; }

private:
    bool value = false;
};

/// What both views keep of the slot they move: where it rests, and the clock of its animation.
struct SlotMotion {
    SlotReference slotRoot;
    /// The element whose alpha fades the slot.
    SlotReference canvasGroup;
    Vec2 basePosition;
    Vec2 baseScale{1, 1};
    float elapsed = 0;
    bool playing = false;

    /// Remembers where the slot rests and starts the clock. Null, and nothing starts, when there is no slot.
    Element* Start();
    /// Shows the started slot where it rests, at the given scale, and the view's own element with it.
    void Show(Element& owner, Vec2 scale);
    /// The slot, once the clock has moved on; null while nothing plays.
    Element* Advance(float deltaTime);
    /// Puts the slot back where it rests, hidden, and stops the clock.
    void Stop();
};

/// The elements a slot view works on: the slot, the element whose alpha fades it, and one part for each kind.
template <std::size_t KindCount>
void ConfigureSlotReferences(SlotMotion& motion, std::array<SlotReference, KindCount>& parts, SlotFlag& configured,
                             Element* slot, Element* group, const std::array<Element*, KindCount>& kinds) {
    motion.slotRoot.Set(slot);
    motion.canvasGroup.Set(group);
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        parts[kind].Set(kinds[kind]);
    }
    configured.Set();
}

/// The view's own element stands in for a missing slot or group; unless they were configured, the parts are its
/// children of the given names.
template <std::size_t KindCount>
void EnsureSlotReferences(Element& own, SlotMotion& motion, std::array<SlotReference, KindCount>& parts,
                          SlotFlag& configured, const std::array<std::string_view, KindCount>& childNames) {
    if (!motion.slotRoot.Get()) {
        motion.slotRoot.Set(&own);
    }
    if (!motion.canvasGroup.Get()) {
        motion.canvasGroup.Set(&own);
    }
    if (!configured) {
        for (std::size_t kind = 0; kind < parts.size(); ++kind) {
            parts[kind].Set(own.FindChild(childNames[kind]));
        }
        configured.Set();
    }
}

/// A scale that has collapsed to nothing counts as the identity.
Vec2 UsableScale(Vec2 scale);

/// The part of the animation done, from 0 to 1; a duration of 0 or less is done at once.
float AnimationProgress(float elapsed, float duration);

/// Clamped to 0 to 1; a null group is left alone.
void SetGroupAlpha(Element* group, float alpha);

}  // namespace zuvazoved::ui
