#pragma once

#include <string>
#include <vector>

#include "content/skill_trees.h"
#include "ui/page_context.h"

// The run's skill tree: learning, upgrading and equipping the class's active skills into the six battle slots,
// and unlocking its passives, with the run's skill points. Each tab has a template of its own.
namespace zuvazoved::ui {

bool TryBuildSkillTreePageFromPrefab(PageContext& context);

/// Lifts the content of a page that its template wraps in further page roots up to `root`.
void NormalizeSkillTreePagePrefabInstance(engine::Element& root);

std::string BuildSkillTreeHeaderText(const Game& game);

/// The slots below "EquipObj", in slot order.
std::vector<engine::Element*> GetSkillEquipSlots(const engine::Element* root);
void BindSkillEquipGridPrefab(Game& game, const engine::Element* root);

void BindActiveSkillCardsPrefab(PageContext& context, const engine::Element* root);
void BindActiveSkillCardPrefab(Game& game, engine::Element& card, const SkillEntry& entry);
void BindPassiveSkillCardsPrefab(Game& game, const engine::Element* root);

/// Levels 0 and 1 both read "Lv.1".
std::string BuildSkillLevelText(int level);
std::string BuildResolvedSkillCostText(const Game& game, const SkillEntry& entry);
std::string BuildResolvedSkillCooldownText(const Game& game, const SkillEntry& entry);
/// The next upgrade of a learned skill, or what stands between the player and learning it.
std::string BuildSkillCardHint(const Game& game, SkillName skillName, bool unlocked, bool canLearn);

}  // namespace zuvazoved::ui
