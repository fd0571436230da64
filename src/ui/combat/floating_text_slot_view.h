#pragma once

#include <array>
#include <string_view>

#include "ui/combat/slot_motion.h"

namespace zuvazoved::ui {

inline constexpr int FloatingTextKindCount = 5;

/// A number or a word that rises above a card and fades. Each of the five kinds has its own styled text, the slot's
/// child "DamageText", "CritText", "HealText", "ShieldText" or "DodgeText", unless `Configure` names others.
class CombatFloatingTextSlotView final : public engine::Behaviour {
public:
    static constexpr std::string_view TypeName = "CombatFloatingTextSlotView";

    float duration = 1;
    float riseDistance = 50;
    /// The part of the duration after which the text fades.
    float fadeStart = 0.6f;
    float critPopScale = 1.3f;

    /// The slot, the element whose alpha fades it and the texts of damage, crit, heal, shield and dodge.
    void Configure(Element* slotRoot, Element* canvasGroup, const std::array<Element*, FloatingTextKindCount>& texts);

    /// A kind that is not one of the five shows no text, yet the slot still rises and fades.
    void Play(std::string_view value, std::string_view kind);

    bool IsAnimating() const override { return motion.playing; }
    void Update(float deltaTime) override;

    bool IsPlaying() const { return motion.playing; }

private:
    void EnsureReferences();
    void Finish();

    SlotMotion motion;
    std::array<SlotReference, FloatingTextKindCount> texts;
    SlotFlag referencesConfigured;
    bool playingCrit = false;
};

}  // namespace zuvazoved::ui
