#pragma once

#include <array>
#include <string_view>

#include "ui/combat/slot_motion.h"

namespace zuvazoved::ui {

inline constexpr int EffectKindCount = 15;

/// "slash" for a kind that is not one of the fifteen, "none" and the empty text included.
std::string_view NormalizeSkillEffectSlotKind(std::string_view kind);

/// The two accent graphics of a burst, by its main kind.
std::array<std::string_view, 2> GetAccentEffects(std::string_view kind);

/// A burst of one main graphic and two accents over a card. The graphics are the slot's children named after their
/// kind ("SlashEffect", "FireEffect"...) unless `Configure` names others.
class CombatSkillEffectSlotView final : public engine::Behaviour {
public:
    static constexpr std::string_view TypeName = "CombatSkillEffectSlotView";
    static constexpr int BurstSize = 3;

    float duration = 0.65f;
    float riseDistance = 18;
    float popScale = 1.2f;
    float burstDistance = 12;
    float spinDegrees = 135;

    /// The slot, the element whose alpha fades it and the fifteen graphics in the order of the kinds.
    void Configure(Element* slotRoot, Element* canvasGroup, const std::array<Element*, EffectKindCount>& effects);

    void Play(std::string_view kind);

    bool IsAnimating() const override { return motion.playing; }
    void Update(float deltaTime) override;

    bool IsPlaying() const { return motion.playing; }
    /// The graphics of the running burst: main, accent A, accent B; null where the slot has none.
    Element* ActiveEffect(int index) const { return active[static_cast<std::size_t>(index)].rect.Get(); }

private:
    struct ActiveGraphic {
        SlotReference rect;
        Vec2 startPosition;
        Vec2 startScale{1, 1};
        float startRotation = 0;
        Vec2 ownPosition;
        Vec2 ownScale{1, 1};
        float ownRotation = 0;
        Vec2 direction{0, 1};
        float spin = 0;
    };

    void EnsureReferences();
    Element* GetEffect(std::string_view kind) const;
    void PlayEffectCluster(std::string_view kind);
    void ActivateEffect(Element* graphic, int index, Vec2 offset, float scale, float rotation, Vec2 direction,
                        float spin);
    void UpdateActiveEffects(float t, float eased);
    void ResetActiveEffectTransforms();
    void ClearActiveEffects();
    void HideAllEffects();
    void Finish();

    SlotMotion motion;
    std::array<SlotReference, EffectKindCount> effects;
    SlotFlag referencesConfigured;
    std::array<ActiveGraphic, BurstSize> active;
};

}  // namespace zuvazoved::ui
