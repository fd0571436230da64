/*
 * Gathers the words of the game's content catalogues and of its templates' text elements, and asks
 * the stage driver whether any character in them lacks a glyph. CatalogueTexts and
 * CollectTemplateTexts fill one flat list, which the single test then checks entry by entry. No
 * game is started: the catalogues come from free functions and the templates from the shared asset
 * library, so a text counts even if no page is showing it.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "content/bosses.h"
#include "content/classes.h"
#include "content/enemies.h"
#include "content/events.h"
#include "content/growth.h"
#include "content/items.h"
#include "content/mercenaries.h"
#include "content/skill_trees.h"
#include "content/talents.h"
#include "support/engine/stage_driver.h"
#include "support/ui/page_harness.h"

namespace zuvazoved::test {
namespace {

// Visits the parent before its children, depth first, and appends to the caller's list without
// clearing it. Visibility is not asked, so text in a hidden element counts as well.
void CollectTemplateTexts(const engine::Element& element, std::vector<std::string>& texts) {
    if (element.text) {
        texts.push_back(element.text->value);
    }
    for (const auto& child : element.Children()) {
        CollectTemplateTexts(*child, texts);
    }
}

std::vector<std::string> CatalogueTexts() {
    std::vector<std::string> texts;
    // The text is copied into an owned string before the call returns, so a getter may hand back a
    // temporary: it lives until the end of the statement.
    const auto add = [&texts](std::string_view text) { texts.emplace_back(text); };
    for (const auto* pool : {&HiddenTalents(), &NormalTalentPool(), &AdvancedTalents(), &UtilityTalents()}) {
        for (const TalentOption& talent : *pool) {
            add(talent.Name), add(talent.Description), add(talent.Icon), add(talent.Rarity.Text());
        }
    }
    for (const ClassOption& option : ClassOptions()) {
        add(option.Name), add(option.Icon), add(option.Description), add(option.PlaystyleHint);
    }
    for (const PromotionClassDef& promotion : GetPromotionClasses()) {
        add(promotion.Option.Name), add(promotion.Option.Icon), add(promotion.Option.Description);
        add(promotion.PassiveDesc), add(promotion.PassiveName.Text());
        for (const SkillEntry* skill : {&promotion.SkillA, &promotion.SkillB}) {
            add(skill->Name.Text()), add(skill->Description), add(skill->CostText), add(skill->UpgradeText);
        }
    }
    for (const auto* skills :
         {&WarriorActiveSkills(), &MageActiveSkills(), &RangerActiveSkills(), &PriestActiveSkills()}) {
        for (const SkillEntry& skill : *skills) {
            add(skill.Name.Text()), add(skill.Description), add(skill.CostText), add(skill.CooldownText);
            add(skill.UpgradeText);
        }
    }
    for (const auto* passives : {&WarriorPassiveSkills(), &MagePassiveSkills(), &RangerPassiveSkills(),
                                 &PriestPassiveSkills(), &AssassinPassiveSkills()}) {
        for (const PassiveSkillEntry& passive : *passives) {
            add(passive.Name.Text()), add(passive.Icon), add(passive.Description);
        }
    }
    // The shop event is built by a function of its own, so it joins a local copy of the pool to
    // pass through the same loop.
    std::vector<TowerEventData> events = BuildTowerEventPool();
    events.push_back(CreateItemShopEvent());
    for (const TowerEventData& event : events) {
        add(event.Name), add(event.Icon), add(event.Text);
        for (const TowerEventOption& option : event.Options) {
            add(option.Text), add(option.Desc);
        }
    }
    for (const GrowthEntry& entry : GrowthTree()) {
        add(entry.Name), add(entry.Description);
    }
    for (const EnemyTemplateDef& enemy : GetEnemyTemplates()) {
        add(enemy.Name), add(enemy.Icon);
    }
    for (const BossTemplateDef& boss : GetBossTemplates()) {
        add(boss.Name), add(boss.Icon);
    }
    for (const ItemDrop& item : ItemDropTable()) {
        // Icon and description are looked up by the item's name, so they are covered for the names
        // in the drop table.
        add(item.Name.Text()), add(GetItemIcon(item.Name.Text())), add(GetBagItemDescription(item.Name.Text()));
    }
    for (const MercQualityDef& quality : MercQualityDefs()) {
        add(quality.displayName), add(quality.bonusText);
    }
    for (const ClassId classId : MercClassOrder()) {
        add(GetMercClassName(classId.Text())), add(GetMercClassIcon(classId.Text()));
        for (const std::string_view name : GetMercNamePool(classId.Text())) {
            add(name);
        }
    }
    return texts;
}

TEST(Glyphs, EveryCharacterOfTheTemplatesAndCataloguesHasAGlyph) {
    engine::Stage stage(GameAssetLibrary());
    const StageDriver driver(stage);
    std::vector<std::string> texts = CatalogueTexts();
    for (const std::string& name : GameAssetLibrary().TemplateNames()) {
        CollectTemplateTexts(*GameAssetLibrary().FindTemplate(name), texts);
    }
    // An empty list would pass the loop below without checking anything. The bound catches a
    // catalogue or template walk that has gone quiet; exactly 1000 texts would still fail.
    ASSERT_GT(texts.size(), 1000U);
    for (const std::string& text : texts) {
        // An empty answer means that nothing is missing. The check does not stop the test, so one
        // run names each text that has a gap.
        EXPECT_EQ(driver.MissingGlyphs(text), "") << text;
    }
}

}  // namespace
}  // namespace zuvazoved::test
