#pragma once

#include <array>
#include <string_view>

#include "engine/asset_library.h"
#include "engine/element.h"

// The two views that animate on a combat card: a burst of three effect graphics, and a text that rises and fades.
// Each sits on one slot of the combat page and animates itself in scaled time, so both stand still at time scale 0.
// Once its animation ends a slot is back where it started, and inactive.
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

inline constexpr int EffectKindCount = 15;
inline constexpr int FloatingTextKindCount = 5;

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

/// Adds both views to the types that templates may name, with their timings as attributes.
void AddCombatBehaviourTypes(engine::BehaviourTypes& types);

}  // namespace zuvazoved::ui
