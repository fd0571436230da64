/*
 * Holds the rest pose and clock of a combat slot while a view animates it. Start captures the pose
 * that Show and Stop later restore, so it must run before them; Advance moves the clock and hands
 * back the slot for the caller to pose.
 */
#include "ui/combat/slot_motion.h"

#include <algorithm>

namespace zuvazoved::ui {

Vec2 UsableScale(Vec2 scale) {
    // Compares the squared length: a uniform scale of 0.000001 gives 2e-12 and becomes {1, 1},
    // while 0.00001 gives 2e-10 and is kept.
    return scale.x * scale.x + scale.y * scale.y < 1e-10f ? Vec2{1, 1} : scale;
}

float AnimationProgress(float elapsed, float duration) {
    return duration <= 0 ? 1 : std::clamp(elapsed / duration, 0.0f, 1.0f);
}

void SetGroupAlpha(Element* group, float alpha) {
    if (group) {
        group->alpha = std::clamp(alpha, 0.0f, 1.0f);
    }
}

Element* SlotMotion::Start() {
    Element* slot = slotRoot.Get();
    if (!slot) {
        return nullptr;
    }
    basePosition = slot->placement.AnchoredPosition();
    baseScale = UsableScale(slot->placement.scale);
    elapsed = 0;
    playing = true;
    return slot;
}

void SlotMotion::Show(Element& owner, Vec2 scale) {
    SetGroupAlpha(canvasGroup.Get(), 1);
    if (Element* slot = slotRoot.Get()) {
        slot->placement.SetAnchoredPosition(basePosition);
        slot->placement.scale = scale;
    }
    owner.active = true;
}

Element* SlotMotion::Advance(float deltaTime) {
    Element* slot = slotRoot.Get();
    if (!playing || !slot) {
        return nullptr;
    }
    elapsed += deltaTime;
    return slot;
}

void SlotMotion::Stop() {
    playing = false;
    SetGroupAlpha(canvasGroup.Get(), 0);
    if (Element* slot = slotRoot.Get()) {
        slot->placement.SetAnchoredPosition(basePosition);
        slot->placement.scale = baseScale;
    }
}

}  // namespace zuvazoved::ui
