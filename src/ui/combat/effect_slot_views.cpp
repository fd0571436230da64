/*
 * Registers one factory for each of the two combat slot views, which builds the view from a
 * template's attributes and hands it to the element as its behaviour.
 */
#include "ui/combat/effect_slot_views.h"

#include <string>
#include <utility>

namespace zuvazoved::ui {

void AddCombatBehaviourTypes(engine::BehaviourTypes& types) {
    // The key is the class's own TypeName, so that is the name a template has to give.
    types[std::string(CombatSkillEffectSlotView::TypeName)] = [](Element& element,
                                                                 engine::BehaviourSettings& settings) {
        CombatSkillEffectSlotView view;
        // The field's initial value goes along as the default, which keeps the defaults in the
        // class alone. No references are set here: Play sees to them through EnsureReferences.
        view.duration = settings.Number("duration", view.duration);
        view.riseDistance = settings.Number("riseDistance", view.riseDistance);
        view.popScale = settings.Number("popScale", view.popScale);
        view.burstDistance = settings.Number("burstDistance", view.burstDistance);
        view.spinDegrees = settings.Number("spinDegrees", view.spinDegrees);
        element.SetBehaviour(std::move(view));
    };
    types[std::string(CombatFloatingTextSlotView::TypeName)] = [](Element& element,
                                                                  engine::BehaviourSettings& settings) {
        CombatFloatingTextSlotView view;
        view.duration = settings.Number("duration", view.duration);
        view.riseDistance = settings.Number("riseDistance", view.riseDistance);
        view.fadeStart = settings.Number("fadeStart", view.fadeStart);
        view.critPopScale = settings.Number("critPopScale", view.critPopScale);
        element.SetBehaviour(std::move(view));
    };
}

}  // namespace zuvazoved::ui
