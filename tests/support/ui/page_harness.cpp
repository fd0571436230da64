/*
 * Builds the game's asset library at the first call, handing it the combat behaviour types as it
 * is constructed.
 */
#include "support/ui/page_harness.h"

#include "ui/combat/effect_slot_views.h"

namespace zuvazoved::test {

engine::AssetLibrary& GameAssetLibrary() {
    static engine::AssetLibrary library(engine::FindAssetFolder(), [] {
        engine::BehaviourTypes types;
        ui::AddCombatBehaviourTypes(types);
        return types;
    }());
    return library;
}

}  // namespace zuvazoved::test
