// From a tap on a skill to the combat page rebuilt from its template and laid out, in a crowded fight.
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/navigation.h"
#include "rules/character/bag.h"
#include "support/core/run_fixture.h"
#include "support/ui/page_harness.h"
#include "ui/combat/combat_page.h"
#include "ui/pages/title_menu.h"

namespace zuvazoved::test {
namespace {

// Sets up the run, then the fight, then the bag, and only then shows and lays out the page, so
// that the first layout already holds the whole crowd.
struct CrowdedFight : PageHarness {
    CrowdedFight() {
        ui::SetMainMenuTemplateVisible(pageRootTemplateRoot, false);
        StartRunWithClass(game, 1);
        for (const char* name : {"猩红典狱官", "毒影师"}) {
            MercenaryUnit& mercenary = game.character.hiredMercenaries.emplace_back();
            mercenary.classId = "vampire";
            mercenary.name = name;
            mercenary.quality = "orange";
            mercenary.currentHp = 999'999'999;
        }
        TryNavigate(game, ScreenPage::Combat);
        // Nobody falls: every tap plays a whole round and the fight goes on.
        const CombatNumber endless = CombatNumber::TryParse("1" + std::string(180, '0')).value();
        // Done after the navigation to combat, on the battle as it then stands. Each slot gets a
        // name and HP, so none stays empty.
        for (EnemySlot& enemy : game.battle.enemies) {
            enemy.name = "死灵之王·艾尔文";
            enemy.maxHp = enemy.hp = endless;
            enemy.atk = 1;
        }
        game.character.playerHp = game.character.playerMaxHp = endless;
        for (const CombatItem& item : BuildAllConsumableItems(game)) {
            AddBagItem(game, item.Name, 99);
        }
        Show(ui::TryBuildCombatPageFromPrefab);
        stage.Layout();
    }
};

void TapASkillToTheLaidOutCombatPage(benchmark::State& state) {
    CrowdedFight fight;
    // Only the point is kept, not the element, because each tap rebuilds the page that the element
    // belongs to.
    const engine::Vec2 skill = fight.driver.Find("Action0")->Bounds().Center();
    for (auto _ : state) {
        fight.driver.TapAt(skill);
        fight.stage.Layout();
    }
    // Guards against a meaningless fast time: taps that hit nothing would leave the log short.
    if (fight.game.battle.combatEnded || fight.game.battle.combatLog.size() < 10) {
        state.SkipWithError("the taps did not play rounds of a running fight");
    }
}
// Five repetitions are run, and only their aggregates, such as mean and median, are printed.
BENCHMARK(TapASkillToTheLaidOutCombatPage)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
}  // namespace zuvazoved::test
