/*
 * Finds, for the game object's redraw, the function that builds a page and the name that its error
 * log prints. The lookup walks a constant table built at compile time. The main menu has no entry,
 * because the redraw binds it separately.
 */
#include "app/page_binders.h"

#include <array>
#include <string>

#include "ui/combat/combat_page.h"
#include "ui/pages/class_select_page.h"
#include "ui/pages/floor_event_page.h"
#include "ui/pages/growth_pages.h"
#include "ui/pages/main_city_page.h"
#include "ui/pages/reincarnate_result_page.h"
#include "ui/pages/skill_tree_page.h"
#include "ui/pages/talent_pages.h"

namespace zuvazoved::app {

namespace {

// One line a page.
constexpr auto Binders = std::to_array<PageBinderEntry>({
    {ScreenPage::MainCity, ui::TryBuildMainCityPageFromPrefab},
    {ScreenPage::Growth, ui::TryBuildGrowthPageFromPrefab},
    {ScreenPage::TalentEnhance, ui::TryBuildTalentEnhancePageFromPrefab},
    {ScreenPage::Talent, ui::TryBuildTalentPageFromPrefab},
    {ScreenPage::TalentConfirm, ui::TryBuildTalentConfirmPageFromPrefab},
    {ScreenPage::ClassSelect, ui::TryBuildClassSelectPageFromPrefab},
    {ScreenPage::FloorEvent, ui::TryBuildFloorEventPageFromPrefab},
    {ScreenPage::ReincarnateResult, ui::TryBuildReincarnateResultPageFromPrefab},
    {ScreenPage::SkillTree, ui::TryBuildSkillTreePageFromPrefab},
    {ScreenPage::Combat, ui::TryBuildCombatPageFromPrefab},
});

}  // namespace

// Searches from the top and returns the first match, so a second entry for the same page would
// never be reached. Null means no entry; the caller must test for it before calling, as
// BindCurrentPage does.
ui::PageBinder FindPageBinder(ScreenPage page) {
    for (const PageBinderEntry& entry : Binders) {
        if (entry.page == page) {
            return entry.binder;
        }
    }
    return nullptr;
}

// The switch has no default, so compilers that check enumeration switches can warn when a new page
// lacks a name. Such a page, or a stray value, falls through to its number: 42 gives "42".
std::string ScreenPageName(ScreenPage page) {
    switch (page) {
        case ScreenPage::MainMenu:
            return "MainMenu";
        case ScreenPage::MainCity:
            return "MainCity";
        case ScreenPage::Growth:
            return "Growth";
        case ScreenPage::TalentEnhance:
            return "TalentEnhance";
        case ScreenPage::Talent:
            return "Talent";
        case ScreenPage::TalentConfirm:
            return "TalentConfirm";
        case ScreenPage::ClassSelect:
            return "ClassSelect";
        case ScreenPage::FloorEvent:
            return "FloorEvent";
        case ScreenPage::ReincarnateResult:
            return "ReincarnateResult";
        case ScreenPage::SkillTree:
            return "SkillTree";
        case ScreenPage::Combat:
            return "Combat";
    }
    // A value outside the enumeration is named by its number, as the enumeration itself would print it.
    return std::to_string(static_cast<int>(page));
}

}  // namespace zuvazoved::app
