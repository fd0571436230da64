/*
 * Plays a burst of three graphics on one slot: the graphic of the requested kind and two accents
 * chosen by that kind. Play restores whatever an earlier burst moved, then records each graphic's
 * own placement in the active array and shifts it to its starting one. Update works out every
 * frame from those records and from the motion's base values, never from the current placement.
 * Finish puts the graphics back, hides them and switches the slot off.
 */
#include "ui/combat/skill_effect_slot_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "state/presentation.h"

namespace zuvazoved::ui {
namespace {

// GetEffect indexes the effects with a kind's position in SkillEffectKindTable::Names, so this
// list must keep the order of that table.
constexpr std::array<std::string_view, EffectKindCount> EffectChildNames = {
    "SlashEffect",  "ArrowEffect",  "PierceEffect", "ImpactEffect",    "MagicEffect",
    "FireEffect",   "PoisonEffect", "FrostEffect",  "LightningEffect", "HolyEffect",
    "ShadowEffect", "BloodEffect",  "ShieldEffect", "BuffEffect",      "StunEffect",
};

struct AccentRow {
    std::string_view kind;
    std::string_view accentA;
    std::string_view accentB;
};

// A kind never has itself or the same accent twice in its row. If one graphic filled two places of
// a burst, the second record would take the already shifted placement for the graphic's own, and
// the reset would leave it there. "slash" has no row and gets the fallback pair of
// GetAccentEffects.
constexpr std::array<AccentRow, 14> AccentTable = {{
    {"impact", "slash", "blood"},
    {"shield", "holy", "frost"},
    {"shadow", "blood", "poison"},
    {"buff", "holy", "magic"},
    {"arrow", "pierce", "holy"},
    {"fire", "impact", "magic"},
    {"holy", "shield", "magic"},
    {"poison", "shadow", "buff"},
    {"stun", "lightning", "impact"},
    {"magic", "lightning", "holy"},
    {"frost", "magic", "shield"},
    {"lightning", "magic", "holy"},
    {"blood", "shadow", "impact"},
    {"pierce", "slash", "impact"},
}};

/// Where the three graphics of a burst start, and how they travel and turn.
struct Placement {
    // The offset and rotation are added to the graphic's own, and the scale multiplies its own.
    // The direction is brought to length 1, so its length does not affect the distance travelled,
    // and spin is a share of spinDegrees.
    Vec2 offset;
    float scale;
    float rotation;
    Vec2 direction;
    float spin;
};

// The main graphic goes straight up and turns 0.35 * 135 = 47.25 degrees by default. The smaller
// accents start on either side, drift up and outwards, and turn the full 135 degrees in opposite
// directions.
constexpr std::array<Placement, CombatSkillEffectSlotView::BurstSize> BurstPlacements = {{
    {{0, 0}, 1, 0, {0, 1}, 0.35f},
    {{-16, -2}, 0.58f, -28, {-0.65f, 0.5f}, -1},
    {{16, 4}, 0.5f, 32, {0.72f, 0.45f}, 1},
}};

int FindKind(std::string_view kind) {
    const auto& names = SkillEffectKindTable::Names;
    const auto found = std::find(std::begin(names), std::end(names), kind);
    return found == std::end(names) ? -1 : static_cast<int>(found - std::begin(names));
}

Vec2 UnitDirection(Vec2 direction) {
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // Exactly zero means straight up, while a tiny length gives no travel at all, which avoids
    // dividing by a value close to zero. Otherwise {3, 4} becomes {0.6, 0.8}.
    if (length == 0) {
        return {0, 1};
    }
    if (length <= 1e-5f) {
        return {0, 0};
    }
    return direction * (1 / length);
}

void SetActive(Element* element, bool active) {
    if (element) {
        element->active = active;
    }
}

}  // namespace

std::string_view NormalizeSkillEffectSlotKind(std::string_view kind) {
    const int index = FindKind(kind);
    // Hands back the table's own text rather than the argument, so the result does not depend on
    // how long the caller's text lives.
    return index < 0 ? std::string_view("slash") : SkillEffectKindTable::Names[index];
}

std::array<std::string_view, 2> GetAccentEffects(std::string_view kind) {
    for (const AccentRow& row : AccentTable) {
        if (row.kind == kind) {
            return {row.accentA, row.accentB};
        }
    }
    return {"impact", "pierce"};
}

void CombatSkillEffectSlotView::Configure(Element* slot, Element* group,
                                          const std::array<Element*, EffectKindCount>& graphics) {
    ConfigureSlotReferences(motion, effects, referencesConfigured, slot, group, graphics);
}

void CombatSkillEffectSlotView::EnsureReferences() {
    EnsureSlotReferences(Owner(), motion, effects, referencesConfigured, EffectChildNames);
}

Element* CombatSkillEffectSlotView::GetEffect(std::string_view kind) const {
    const int index = FindKind(kind);
    // An unknown kind falls back to the first graphic. Play normalizes the kind beforehand, so the
    // index stays valid either way.
    return effects[static_cast<std::size_t>(index < 0 ? 0 : index)].Get();
}

void CombatSkillEffectSlotView::Play(std::string_view kind) {
    EnsureReferences();
    if (!motion.Start()) {
        return;
    }
    PlayEffectCluster(NormalizeSkillEffectSlotKind(kind));
    motion.Show(Owner(), motion.baseScale * popScale);
}

void CombatSkillEffectSlotView::PlayEffectCluster(std::string_view kind) {
    // Must come before the activations below. When a burst is replaced while it runs, its graphics
    // are still displaced, and ActivateEffect would record that as their own placement.
    ResetActiveEffectTransforms();
    HideAllEffects();
    ClearActiveEffects();
    const std::array<std::string_view, 2> accents = GetAccentEffects(kind);
    const std::array<Element*, BurstSize> graphics = {GetEffect(kind), GetEffect(accents[0]), GetEffect(accents[1])};
    for (int index = 0; index < BurstSize; ++index) {
        const Placement& placement = BurstPlacements[static_cast<std::size_t>(index)];
        ActivateEffect(graphics[static_cast<std::size_t>(index)], index, placement.offset, placement.scale,
                       placement.rotation, placement.direction, placement.spin);
    }
}

void CombatSkillEffectSlotView::ActivateEffect(Element* graphic, int index, Vec2 offset, float scale, float rotation,
                                               Vec2 direction, float spin) {
    // A missing graphic leaves its entry cleared, so the burst runs with fewer graphics and the
    // updates skip that place.
    if (index < 0 || index >= BurstSize || !graphic) {
        return;
    }
    ActiveGraphic& entry = active[static_cast<std::size_t>(index)];
    engine::Placement& placement = graphic->placement;
    entry.rect.Set(graphic);
    // The own values are read before the placement is changed further down, because the reset
    // relies on them to undo the burst.
    entry.ownPosition = placement.AnchoredPosition();
    entry.ownScale = UsableScale(placement.scale);
    entry.ownRotation = placement.rotation;
    entry.startPosition = entry.ownPosition + offset;
    entry.startScale = entry.ownScale * scale;
    entry.startRotation = entry.ownRotation + rotation;
    entry.direction = UnitDirection(direction);
    entry.spin = spin;
    placement.SetAnchoredPosition(entry.startPosition);
    placement.scale = entry.startScale;
    placement.rotation = entry.startRotation;
    graphic->active = true;
}

void CombatSkillEffectSlotView::Update(float deltaTime) {
    Element* slot = motion.Advance(deltaTime);
    if (!slot) {
        return;
    }
    const float t = AnimationProgress(motion.elapsed, duration);
    const float eased = 1 - (1 - t) * (1 - t);
    slot->placement.SetAnchoredPosition(motion.basePosition + Vec2{0, riseDistance * eased});
    // The slot shrinks from popScale to its base scale in the first half and then holds it: with
    // 1.2, t = 0.25 gives 1.1 and t = 0.5 gives 1.
    slot->placement.scale = motion.baseScale * (popScale + (1 - popScale) * std::min(1.0f, 2 * t));
    UpdateActiveEffects(t, eased);
    SetGroupAlpha(motion.canvasGroup.Get(), 1 - t);
    if (motion.elapsed >= duration) {
        Finish();
    }
}

void CombatSkillEffectSlotView::UpdateActiveEffects(float t, float eased) {
    // A graphic swells a little first and ends at 0.72 of its start scale.
    const float swell = 1 + 0.3f * std::sin(std::numbers::pi_v<float> * t);
    // At t = 0.5 the swell is 1.3 and the factor 1.3 - 0.58 * 0.5 = 1.01. At t = 1 the sine is
    // back at 0, which leaves exactly the end value.
    const float factor = swell + (0.72f - swell) * t;
    for (ActiveGraphic& entry : active) {
        if (Element* rect = entry.rect.Get()) {
            rect->placement.SetAnchoredPosition(entry.startPosition + entry.direction * (burstDistance * eased));
            rect->placement.scale = entry.startScale * factor;
            rect->placement.rotation = entry.startRotation + entry.spin * spinDegrees * t;
        }
    }
}

void CombatSkillEffectSlotView::ResetActiveEffectTransforms() {
    for (ActiveGraphic& entry : active) {
        if (Element* rect = entry.rect.Get()) {
            rect->placement.SetAnchoredPosition(entry.ownPosition);
            rect->placement.scale = entry.ownScale;
            rect->placement.rotation = entry.ownRotation;
        }
    }
    // Forgetting the graphics makes a second reset harmless: the one at the next Play finds
    // nothing to write after Finish has already restored them.
    ClearActiveEffects();
}

void CombatSkillEffectSlotView::ClearActiveEffects() {
    for (ActiveGraphic& entry : active) {
        // Once the reference is gone the graphic can no longer be restored, so a displaced one has
        // to be reset first.
        entry.rect.Set(nullptr);
        entry.startPosition = entry.ownPosition = {0, 0};
        entry.startScale = entry.ownScale = {1, 1};
        entry.startRotation = entry.ownRotation = 0;
        entry.direction = {0, 1};
        entry.spin = 0;
    }
}

void CombatSkillEffectSlotView::HideAllEffects() {
    // Goes over all the graphics, not just the three of the burst, so one that was already showing
    // does not mix into the next burst.
    for (const SlotReference& effect : effects) {
        SetActive(effect.Get(), false);
    }
}

void CombatSkillEffectSlotView::Finish() {
    motion.Stop();
    ResetActiveEffectTransforms();
    HideAllEffects();
    Owner().active = false;
}

}  // namespace zuvazoved::ui
