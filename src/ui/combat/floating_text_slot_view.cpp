/*
 * Runs one floating text on its slot. Play shows the text of the given kind and starts the motion,
 * Update moves and fades the slot, and Finish switches it off. Each frame is worked out from the
 * base position and scale kept in the motion, so nothing adds up between frames.
 */
#include "ui/combat/floating_text_slot_view.h"

#include <algorithm>

namespace zuvazoved::ui {
namespace {

// One index means the same kind here, in TextChildNames and in the texts array, so the three must
// keep one order.
constexpr std::array<std::string_view, FloatingTextKindCount> TextKinds = {"damage", "crit", "heal", "shield", "dodge"};
constexpr std::array<std::string_view, FloatingTextKindCount> TextChildNames = {"DamageText", "CritText", "HealText",
                                                                                "ShieldText", "DodgeText"};

}  // namespace

void CombatFloatingTextSlotView::Configure(Element* slot, Element* group,
                                           const std::array<Element*, FloatingTextKindCount>& kindTexts) {
    ConfigureSlotReferences(motion, texts, referencesConfigured, slot, group, kindTexts);
}

void CombatFloatingTextSlotView::EnsureReferences() {
    EnsureSlotReferences(Owner(), motion, texts, referencesConfigured, TextChildNames);
}

void CombatFloatingTextSlotView::Play(std::string_view value, std::string_view kind) {
    EnsureReferences();
    if (!motion.Start()) {
        return;
    }
    // Kept for Update, which is not told the kind.
    playingCrit = kind == "crit";
    for (std::size_t index = 0; index < texts.size(); ++index) {
        Element* text = texts[index].Get();
        if (!text) {
            continue;
        }
        const bool shown = TextKinds[index] == kind;
        text->active = shown;
        if (shown && text->text) {
            text->text->value = value;
        }
    }
    // A crit starts at the scale Update gives it at t = 0, so the pop begins without a jump.
    motion.Show(Owner(), playingCrit ? motion.baseScale * critPopScale : motion.baseScale);
}

void CombatFloatingTextSlotView::Update(float deltaTime) {
    Element* slot = motion.Advance(deltaTime);
    if (!slot) {
        return;
    }
    const float t = AnimationProgress(motion.elapsed, duration);
    // Fast at first, then slower: at t = 0.5 a rise of 50 has already reached 37.5.
    slot->placement.SetAnchoredPosition(motion.basePosition + Vec2{0, riseDistance * (1 - (1 - t) * (1 - t))});
    // With fadeStart at 0.6, t = 0.8 gives 1 - 0.2 / 0.4 = 0.5. The floor of 0.01 keeps the
    // divisor above zero when fadeStart is 1.
    const float fade = t <= fadeStart ? 1 : 1 - (t - fadeStart) / std::max(1 - fadeStart, 0.01f);
    SetGroupAlpha(motion.canvasGroup.Get(), fade);
    if (playingCrit) {
        // A crit shrinks from 1.3 to 1 over the first 0.15 of the duration, passing 1.15 at t =
        // 0.075.
        const float pop = t < 0.15f ? critPopScale + (1 - critPopScale) * (t / 0.15f) : 1;
        slot->placement.scale = motion.baseScale * pop;
    }
    if (motion.elapsed >= duration) {
        Finish();
    }
}

void CombatFloatingTextSlotView::Finish() {
    motion.Stop();
    Owner().active = false;
}

}  // namespace zuvazoved::ui
