/*
 * Turns the skill effects and floating texts queued in a battle into running animations on the
 * combat page's cards. A target key becomes a card name, the card is looked up under the root, and
 * DrainIntoSlots starts each event on a numbered slot under the card's anchor. The queues live in
 * game.battle and are emptied here, so an event plays at most once. Apart from that, two functions
 * lay out a card's four text slots, in rows or in given places, and both work through
 * FindFloatSlots and PlaceFloatSlot.
 */
#include "ui/combat/combat_presentation.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "rules/character/mercenary_stats.h"
#include "ui/binding/lookup.h"
#include "ui/combat/effect_slot_views.h"

namespace zuvazoved::ui {

namespace {

// Enemy slots count from 0 but the names from 1: index 2 gives "cb_enemy_3".
constexpr std::array<std::string_view, MaxEnemySlots> EnemyCardNames = {"cb_enemy_1", "cb_enemy_2", "cb_enemy_3"};

/// The place among the fighting mercenaries, or -1.
int GetFightingPosition(const Game& game, int rosterIndex) {
    // The result is a place in this list, not a roster index: when roster indexes 0 and 2 fight,
    // index 2 gives 1, and so "CombatMercCard1".
    const CombatMercenaryIndexes active = GetActiveCombatMercenaryIndexes(game);
    const auto found = std::find(active.begin(), active.end(), rosterIndex);
    return found == active.end() ? -1 : static_cast<int>(found - active.begin());
}

Element* FindCombatPresentationAnchor(const Game& game, const Element* root, CombatTargetKey target,
                                      std::string_view anchorName) {
    const std::optional<std::string> cardName = GetCombatFloatingTextCardName(game, target);
    if (!cardName) {
        return nullptr;
    }
    Element* card = FindDescendant(root, *cardName);
    // A hidden card yields no anchor, so events aimed at it are dropped instead of started out of
    // sight.
    return card && card->IsActiveInHierarchy() ? FindDirectChild(card, anchorName) : nullptr;
}

/// Hands each event the next free slot of its card, in the order in which they were queued.
template <typename Event, typename PlayOn>
void DrainIntoSlots(Game& game, const Element* root, std::vector<Event>& queue, std::string_view anchorName,
                    std::string_view slotPrefix, int slotsPerTarget, PlayOn play) {
    // Without a root this returns before the clear at the end, so the events stay queued.
    if (!root || queue.empty()) {
        return;
    }
    // Slots handed out per target during this call alone; the next call begins again at slot 0.
    std::vector<std::pair<CombatTargetKey, int>> used;
    for (const Event& event : queue) {
        Element* anchor = FindCombatPresentationAnchor(game, root, event.TargetKey, anchorName);
        if (!anchor) {
            continue;
        }
        auto entry = std::find_if(used.begin(), used.end(), [&](const auto& e) { return e.first == event.TargetKey; });
        if (entry == used.end()) {
            entry = used.insert(used.end(), {event.TargetKey, 0});
        }
        const int slotNumber = entry->second;
        if (slotNumber >= slotsPerTarget) {
            continue;
        }
        // The number is spent before the slot is looked up, so an event whose slot is missing is
        // lost and the next one moves on to the following number. With four slots, a target's
        // fifth event is dropped by the check above.
        ++entry->second;
        if (Element* slot = FindDirectChild(anchor, fmt::format("{}{}", slotPrefix, slotNumber))) {
            play(*slot, event);
        }
    }
    // Dropped events go along with the played ones; left in the queue, they would all be tried
    // again on the next call.
    queue.clear();
}

/// In pitches from the card's middle. An odd row begins in the middle, so that a lone text stands over the icon,
/// and goes on left, then right; an even row shares the middle.
float PlaceInRow(int place, int across) {
    if (across % 2 == 0) {
        // Four across gives -1.5, -0.5, 0.5 and 1.5.
        return static_cast<float>(place) - static_cast<float>(across - 1) / 2;
    }
    // Three across gives 0, -1 and 1 for places 0, 1 and 2.
    const int step = (place + 1) / 2;
    return static_cast<float>(place % 2 == 1 ? -step : step);
}

using FloatSlots = std::array<Element*, CombatFloatingTextSlotsPerTarget>;

/// The card's four text slots, or none when one is missing.
std::optional<FloatSlots> FindFloatSlots(const Element* card) {
    const Element* anchor = FindDirectChild(card, "CombatFloatAnchor");
    FloatSlots slots{};
    for (std::size_t k = 0; k < slots.size(); ++k) {
        slots[k] = FindDirectChild(anchor, fmt::format("FloatSlot{}", k));
        // Callers dereference all four slots without a check, so one missing slot voids the whole
        // set.
        if (!slots[k]) {
            return std::nullopt;
        }
    }
    return slots;
}

void PlaceFloatSlot(Element& slot, engine::Vec2 position, float width) {
    slot.placement.Set(position, {width, slot.placement.SizeDelta().y});
    // A crit pops from its slot's bottom and middle, so that at the width of its pop it stays within the slot.
    const auto* view = slot.GetBehaviour<CombatFloatingTextSlotView>();
    // The test on critPopScale also guards the division. A slot 130 wide with a pop of 1.3 gets a
    // crit text 100 wide, which fills the 130 at its largest.
    if (Element* crit = slot.FindChild("CritText"); crit && view && view->critPopScale > 0) {
        crit->placement.SetSizeDelta({width / view->critPopScale, crit->placement.SizeDelta().y});
    }
}

}  // namespace

std::optional<std::string> GetCombatFloatingTextCardName(const Game& game, CombatTargetKey target) {
    switch (target.side) {
        case CombatTargetKey::Side::Player:
            return "CombatPlayerCard";
        case CombatTargetKey::Side::Enemy:
            if (target.index >= 0 && target.index < MaxEnemySlots) {
                return std::string(EnemyCardNames[static_cast<std::size_t>(target.index)]);
            }
            return std::nullopt;
        case CombatTargetKey::Side::Mercenary:
            if (const int position = GetFightingPosition(game, target.index); position >= 0) {
                return fmt::format("CombatMercCard{}", position);
            }
            return std::nullopt;
    }
    return std::nullopt;
}

Element* FindCombatFloatingTextAnchor(const Game& game, const Element* root, CombatTargetKey target) {
    return FindCombatPresentationAnchor(game, root, target, "CombatFloatAnchor");
}

Element* FindCombatSkillEffectAnchor(const Game& game, const Element* root, CombatTargetKey target) {
    return FindCombatPresentationAnchor(game, root, target, "CombatSkillEffectAnchor");
}

void StandFloatingTextsSideBySide(const Element* card, int across, float maxSlotWidth) {
    const std::optional<FloatSlots> slots = FindFloatSlots(card);
    if (!slots || across < 2) {
        return;
    }
    // The slots must still stand in their column here. The first two heights tell which way it
    // reads, and once this function has placed them in one row those heights are equal. Sorting
    // loses the order too, so the direction is taken before it.
    std::array<float, CombatFloatingTextSlotsPerTarget> rows{};
    std::transform(slots->begin(), slots->end(), rows.begin(),
                   [](const Element* slot) { return slot->placement.AnchoredPosition().y; });
    // The first row stands where the column begins: on top when it reads downwards, else at the bottom.
    const bool readsDownwards = rows[0] > rows[1];
    std::sort(rows.begin(), rows.end());
    // Heights of 200, 150, 100 and 50 read downwards, so the first row goes to 100 and the second
    // to 50. The same heights in rising order put the first row at 50.
    const float firstRow = readsDownwards ? rows[1] : rows[0];
    const float secondRow = readsDownwards ? rows[0] : rows[1];
    const float slotWidth = std::min((*slots)[0]->placement.SizeDelta().x, maxSlotWidth);
    const float pitch = slotWidth + FloatingTextGap;
    // Two across with slots 150 wide makes a pitch of 166: slots 0 and 1 stand at -83 and 83, and
    // slots 2 and 3 do the same one row on.
    for (int k = 0; k < CombatFloatingTextSlotsPerTarget; ++k) {
        PlaceFloatSlot(*(*slots)[static_cast<std::size_t>(k)],
                       {PlaceInRow(k % across, across) * pitch, k < across ? firstRow : secondRow}, slotWidth);
    }
}

void StandFloatingTexts(const Element* card, float cardWidth,
                        const std::array<FloatingTextPlace, CombatFloatingTextSlotsPerTarget>& places) {
    const std::optional<FloatSlots> slots = FindFloatSlots(card);
    if (!slots) {
        return;
    }
    for (std::size_t k = 0; k < places.size(); ++k) {
        // On a card 330 wide, a place from 0 to 110 gives (0 + 110 - 330) / 2 = -110 and a slot
        // width of 110.
        const FloatingTextPlace& place = places[k];
        // A slot stands on the bottom of the card, from its middle.
        PlaceFloatSlot(*(*slots)[k], {(place.left + place.right - cardWidth) / 2, place.bottom},
                       place.right - place.left);
    }
}

void BindCombatSkillEffectsPrefab(Game& game, const Element* root) {
    DrainIntoSlots(game, root, game.battle.pendingCombatSkillEffects, "CombatSkillEffectAnchor", "SkillEffectSlot",
                   CombatSkillEffectSlotsPerTarget, [](Element& slot, const CombatSkillEffectEvent& event) {
                       // The slot is switched on only when it has a view, since it is the view's
                       // Finish that switches it off again.
                       if (auto* view = slot.GetBehaviour<CombatSkillEffectSlotView>()) {
                           slot.active = true;
                           view->Play(event.Kind.Text());
                       }
                   });
}

void BindCombatFloatingTextsPrefab(Game& game, const Element* root) {
    DrainIntoSlots(game, root, game.battle.pendingCombatFloatingTexts, "CombatFloatAnchor", "FloatSlot",
                   CombatFloatingTextSlotsPerTarget, [](Element& slot, const CombatFloatingTextEvent& event) {
                       if (auto* view = slot.GetBehaviour<CombatFloatingTextSlotView>()) {
                           slot.active = true;
                           view->Play(event.Value, event.Kind.Text());
                       }
                   });
}

}  // namespace zuvazoved::ui
