/*
 * Builds the skill tree page for the selected class, with one page template for the active skills
 * and another for the passives. Where the template nests the real page inside wrappers, the copy
 * is flattened first; then the header, the tabs and the loadout slots are bound, and last the
 * cards of the open tab. Active cards are made afresh from a card template, while passive cards
 * are those already in the page template. Taps call skill commands, or change the state and render
 * again.
 */
#include "ui/pages/skill_tree_page.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/collections.h"
#include "base/log.h"
#include "content/palette.h"
#include "core/character/skill_commands.h"
#include "core/navigation.h"
#include "rules/character/class_stats.h"
#include "rules/character/skill_learning.h"
#include "rules/character/skill_lists.h"
#include "rules/character/skill_upgrades.h"
#include "ui/binding/code_built.h"
#include "ui/binding/controls.h"
#include "ui/binding/lookup.h"
#include "ui/pages/page_instance.h"

namespace zuvazoved::ui {

namespace {

// These names serve twice: for the copy placed on screen and for recognising a page nested inside
// its template.
constexpr std::string_view ActivePageName = "SkillTreeActivePage";
constexpr std::string_view PassivePageName = "SkillTreePassivePage";

constexpr Color LockedDescColor{142, 121, 103, 255};
constexpr Color CostColor{204, 178, 124, 255};
constexpr Color LockedOutlineColor{77, 69, 61, 255};

void FindDeepestSkillTreePagePayload(Element* current, int depth, Element*& best, int& bestDepth) {
    // The name alone is not enough, because a wrapper can carry it too: a page counts when the top
    // bar and the viewport are its direct children. The strict comparison keeps the first of two
    // pages at the same depth.
    const bool isPage = current->name == ActivePageName || current->name == PassivePageName;
    if (isPage && FindDirectChild(current, "SkillTopBar") && FindDirectChild(current, "SkillViewport") &&
        depth > bestDepth) {
        best = current;
        bestDepth = depth;
    }
    for (const auto& child : current->Children()) {
        FindDeepestSkillTreePagePayload(child.get(), depth + 1, best, bestDepth);
    }
}

/// The button of a card sits on the named element itself; its caption is the first text below it.
void BindSkillCardButton(Element& card, std::string_view name, bool shown, bool interactable, std::string_view caption,
                         std::function<void()> action) {
    Element* holder = FindDescendant(&card, name);
    // A card whose template lacks this button is left as it is.
    if (!holder || !holder->button) {
        return;
    }
    holder->active = shown;
    holder->button->interactable = interactable;
    holder->button->onClick = std::move(action);
    for (const auto& child : holder->Children()) {
        if (Element* label = child->FindWith(&engine::ElementProperties::text)) {
            SetTextComponent(label, caption);
            break;
        }
    }
}

// The first match decides: locked comes before equipped, and equipped before level. An unlocked
// skill outside the loadout is soft gold at level 0, green below the maximum and gold at it.
Color SkillCardOutline(const Game& game, bool unlocked, bool equipped, int level) {
    if (!unlocked) {
        return LockedOutlineColor;
    }
    if (equipped) {
        return GetSelectedClassOption(game).Accent;
    }
    return level == 0 ? palette::goldSoft : level < MaxSkillLevel ? palette::green : palette::gold;
}

void ApplySkillEquipSlotPrefabState(const Game& game, Element& slot, int slotIndex) {
    SetPrefabObjectActive(&slot, "SlotSelectedHighlight", slotIndex == game.character.selectedEquipSlotIndex);
}

void BindSkillSlot(Game& game, Element& slot, int index) {
    // `index` is not checked here, so the caller must pass one inside the loadout.
    const SkillName skill = game.character.equippedSkills[index];
    SetPrefabText(&slot, "SlotText", skill ? skill.Text() : "空", skill ? palette::textMain : palette::textDim);
    ApplySkillEquipSlotPrefabState(game, slot, index);
    if (slot.button) {
        slot.button->onClick = [&game, index] {
            game.character.selectedEquipSlotIndex = index;
            // Slots count from 0 in the code but from 1 for the player, so index 2 is reported as
            // slot 3. Index 0 can be selected too, but its message says that the basic skill
            // stays.
            game.shell.footerMessage =
                index == 0 ? "槽位 1 为基础技能位，不能替换，但你仍然可以查看当前构成。"
                           : fmt::format("已选中槽位 {}，现在可以把任意已解锁主动技能装备到这里。", index + 1);
            game.host.Render();
        };
    }
    Element* remove = FindDescendant(&slot, "Remove");
    Element* removeButton = remove ? remove->FindWith(&engine::ElementProperties::button) : nullptr;
    if (removeButton) {
        // Empty slots and slot 0 offer no removal. The handler reads the slot at the tap, so it
        // removes the skill that is there then.
        removeButton->active = skill && index != 0;
        removeButton->button->onClick = [&game, index] { UnequipSkill(game, game.character.equippedSkills[index]); };
    }
}

/// Placeholder cards of the template go too.
void ClearActiveSkillCardRows(Element& content) {
    // The list is gathered before the first card goes, since destroying cards during the search
    // would change the children being walked.
    const std::vector<Element*> cards = FindDescendantsByName(&content, "SkillCard");
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        (*card)->Destroy();
    }
}

void SwitchSkillTab(Game& game, SkillTab tab, std::string_view message) {
    // Tab and message are set before the render, which draws from them.
    game.shell.currentSkillTab = tab;
    game.shell.footerMessage = message;
    game.host.Render();
}

}  // namespace

// Lifts the nested page's children up to the root and removes the wrappers. With one wrapper
// around a page of four parts, the root briefly has five children and ends with the four. Nothing
// happens when no page is found or the root already is the page.
void NormalizeSkillTreePagePrefabInstance(Element& root) {
    Element* candidate = nullptr;
    // Starting at -1 lets the root itself, at depth 0, win when there is no deeper page.
    int candidateDepth = -1;
    FindDeepestSkillTreePagePayload(&root, 0, candidate, candidateDepth);
    if (!candidate || candidate == &root) {
        return;
    }
    // Collected first, because `SetParent` takes children out of the collection being walked.
    std::vector<Element*> payload;
    for (const auto& child : candidate->Children()) {
        payload.push_back(child.get());
    }
    // Counted before the move. The old children are then taken to hold the first `wrappers`
    // positions, which relies on the moved ones being appended after them.
    const int wrappers = Count(root.Children());
    for (Element* child : payload) {
        child->SetParent(root);
    }
    // Going from the back keeps the remaining indices valid as children are removed. The emptied
    // page goes with the wrapper around it.
    for (int index = wrappers - 1; index >= 0; --index) {
        root.Children()[index]->Destroy();
    }
}

std::string BuildSkillTreeHeaderText(const Game& game) {
    return fmt::format("技能点: {}", game.character.availableSkillPoints);
}

std::vector<Element*> GetSkillEquipSlots(const Element* root) {
    std::vector<Element*> slots = FindDescendantsByName(FindDescendant(root, "EquipObj"), "Slot");
    // The order comes from the number at the end of the name, not from the place in the template;
    // equal numbers keep the order in which they were found.
    std::ranges::stable_sort(slots, {}, [](const Element* slot) { return ExtractTrailingIndex(slot->name); });
    return slots;
}

void BindSkillEquipGridPrefab(Game& game, const Element* root) {
    const bool activeTab = game.shell.currentSkillTab == SkillTab::Active;
    SetPrefabText(root, "EquipHint",
                  activeTab ? "装备槽 (战斗中使用的技能)" : "被动天赋解锁后立即生效，不占用上方主动技能装备槽。",
                  palette::textDim);
    Element* grid = FindDescendant(root, "EquipObj");
    if (!grid) {
        // Only the active tab needs the grid, so its absence on the passive page is not reported.
        if (activeTab) {
            LogError(
                "SkillTreeActivePage prefab is missing EquipObj. Add the selected battle loadout slots under "
                "EquipObj.");
        }
        return;
    }
    grid->active = activeTab;
    for (Element* slot : GetSkillEquipSlots(root)) {
        const int index = ExtractTrailingIndex(slot->name);
        // A slot whose number falls outside the loadout is hidden and never bound, which bounds
        // the index that `BindSkillSlot` uses.
        const bool inLoadout = index >= 0 && index < SkillSlotCount;
        slot->active = inLoadout && activeTab;
        if (slot->active) {
            BindSkillSlot(game, *slot, index);
        }
    }
}

void BindActiveSkillCardsPrefab(PageContext& context, const Element* root) {
    Game& game = context.game;
    const std::vector<SkillEntry>& skills = GetCurrentActiveSkills(game);
    Element* content = FindDescendant(root, "SkillContent");
    if (!content) {
        LogError("{} lacks its card container SkillContent.", context.prefabs.skillTreeActivePagePrefab);
        return;
    }
    // Clearing comes before the template lookup, so a missing card template leaves an empty list
    // rather than placeholder cards.
    ClearActiveSkillCardRows(*content);
    const Element* cardPrefab = ResolvePrefab(context.assets, context.prefabs.skillCardPrefab);
    if (!cardPrefab) {
        LogError("The skill card template is missing and must be assigned to skillCardPrefab.");
        return;
    }
    for (int i = 0; i < Count(skills); ++i) {
        // The template was checked above, and the copy is null only without one, so it can be
        // dereferenced here.
        Element& card = *InstantiateRuntimePrefab(cardPrefab, *content);
        card.name = fmt::format("SkillCard{}", i);
        // Places the cards at the front in skill order, ahead of anything else in the container.
        card.SetSiblingIndex(i);
        BindActiveSkillCardPrefab(game, card, skills[i]);
    }
}

// The skill's state is read once at the top, so that the texts, the border and the three buttons
// agree with each other.
void BindActiveSkillCardPrefab(Game& game, Element& card, const SkillEntry& entry) {
    const SkillName name = entry.Name;
    const bool unlocked = IsSkillUnlocked(game, name);
    const bool canLearn = CanLearnSkill(game, name);
    const int level = GetSkillLevel(game, name);
    const bool equipped = std::ranges::find(game.character.equippedSkills, name) != game.character.equippedSkills.end();

    SetPrefabObjectActive(&card, "Bg", !unlocked);
    SetPrefabObjectActive(&card, "HighlightImg", unlocked);
    const std::string_view mark = !unlocked ? "🔒 " : equipped ? "✅ " : "☑ ";
    SetPrefabText(&card, "SkillName", fmt::format("{}{}", mark, name), unlocked ? palette::textMain : palette::textDim);
    SetPrefabText(&card, "SkillStars", BuildSkillLevelText(level), unlocked ? palette::gold : palette::textDim);
    SetPrefabText(&card, "SkillDesc", entry.Description, unlocked ? palette::textDim : LockedDescColor);
    SetPrefabText(&card, "Cost", BuildResolvedSkillCostText(game, entry), CostColor);
    SetPrefabText(&card, "Cooldown", BuildResolvedSkillCooldownText(game, entry), palette::blue);
    SetPrefabText(&card, "Upgrade", BuildSkillCardHint(game, name, unlocked, canLearn),
                  unlocked ? palette::green : palette::red);
    CreateBorder(card, SkillCardOutline(game, unlocked, equipped, level));

    const int upgradeCost = GetSkillUpgradeCost(game, name);
    const bool basic = GetSkillPosition(game, name) == BasicSkillPosition;
    // Learning and upgrading exclude each other: the first shows while the skill is locked, the
    // second afterwards. An upgrade needs a level below the maximum and enough points.
    BindSkillCardButton(card, "LearnSkill", !unlocked, canLearn, "学习(1SP)",
                        [&game, name] { LearnSkill(game, name); });
    BindSkillCardButton(card, "UpgradeSkill", unlocked,
                        level < MaxSkillLevel && game.character.availableSkillPoints >= upgradeCost,
                        level < MaxSkillLevel ? fmt::format("强化({}SP)", upgradeCost) : "已满级",
                        [&game, name] { UpgradeSkill(game, name); });
    // The basic skill keeps a visible but disabled button. For the others `equipped` is captured
    // at binding, so the tap does what the caption offered.
    BindSkillCardButton(card, "EquipSkill", unlocked, !basic,
                        basic      ? "固定"
                        : equipped ? "卸下"
                                   : "装备",
                        [&game, name, equipped] {
                            if (equipped) {
                                UnequipSkill(game, name);
                            } else {
                                EquipSkill(game, name);
                            }
                        });
}

// Passives go to cards by position, so the template needs a card for each of them. Surplus cards
// are hidden before `passives[k]` would be read out of range.
void BindPassiveSkillCardsPrefab(Game& game, const Element* root) {
    const std::vector<PassiveSkillEntry>& passives = GetCurrentPassiveSkills(game);
    const std::vector<Element*> cards = FindDescendantsByName(root, "PassiveCard");
    for (int k = 0; k < Count(cards); ++k) {
        Element& card = *cards[k];
        card.active = k < Count(passives);
        if (!card.active) {
            continue;
        }
        const PassiveSkillEntry& passive = passives[k];
        const PassiveName name = passive.Name;
        const bool unlocked = game.character.activatedPassives.contains(name.Text());
        SetPrefabText(&card, "PassiveIcon", passive.Icon, palette::textMain);
        SetPrefabText(&card, "PassiveName", name.Text(), unlocked ? palette::gold : palette::textMain);
        SetPrefabText(&card, "PassiveCost", unlocked ? "已解锁" : fmt::format("{} SP", passive.SpCost),
                      unlocked ? palette::green : palette::textDim);
        SetPrefabText(&card, "PassiveDesc", passive.Description, unlocked ? palette::textMain : palette::textDim);
        // Open only for a passive that is still locked and affordable: with 2 points, one that
        // costs 3 stays closed.
        BindPrefabButton(
            game.host, &card, "UnlockPassive", [&game, name] { ActivatePassive(game, name); },
            !unlocked && game.character.availableSkillPoints >= passive.SpCost);
        CreateBorder(card, unlocked ? palette::gold : palette::goldSoft);
    }
}

// Level 0 reads "Lv.1", the same as level 1.
std::string BuildSkillLevelText(int level) {
    return fmt::format("Lv.{}", std::max(1, level));
}

// Adds the change from upgrades to the base cost: 3 with a change of -1 shows 2, and a reduction
// past zero shows 0.
std::string BuildResolvedSkillCostText(const Game& game, const SkillEntry& entry) {
    const int cost = ParseCost(entry.CostText) + GetSkillUpgradeCostDelta(game, entry.Name);
    return fmt::format("消耗:{}⚡", std::max(0, cost));
}

std::string BuildResolvedSkillCooldownText(const Game& game, const SkillEntry& entry) {
    // The base cooldown is looked up by name in the current class's list, unlike the cost, which
    // is parsed from the entry passed in.
    const int cooldown =
        ParseSkillCooldown(GetCurrentActiveSkills(game), entry.Name) + GetSkillUpgradeCooldownDelta(game, entry.Name);
    return fmt::format("冷却:{}回合", std::max(0, cooldown));
}

// For an unlocked skill this describes the next level, so level 2 gives a text starting with
// "Lv3:". For a locked one it names a single obstacle, the first that applies of character level,
// previous skill and skill points.
std::string BuildSkillCardHint(const Game& game, SkillName skillName, bool unlocked, bool canLearn) {
    if (unlocked) {
        const int level = GetSkillLevel(game, skillName);
        if (level >= MaxSkillLevel) {
            return "已满级";
        }
        return fmt::format("Lv{}: {}", level + 1, GetSkillUpgradeDesc(skillName, level + 1));
    }
    const int position = GetSkillPosition(game, skillName);
    const int required = GetSkillRequiredLevel(position);
    if (game.run.runLevel < required) {
        return fmt::format("需要等级 {}（当前 {}）", required, game.run.runLevel);
    }
    // From position 2 on, the skill just before must be learned: position 3 asks for the one at
    // position 2.
    if (position >= 2) {
        const SkillName previous = GetSkillNameByPosition(game, position - 1);
        if (!IsSkillUnlocked(game, previous)) {
            return fmt::format("需先学习「{}」", previous);
        }
    }
    return canLearn ? "可学习" : "技能点不足（需要 1 SP）";
}

bool TryBuildSkillTreePageFromPrefab(PageContext& context) {
    Game& game = context.game;
    // Read once, so that the template, the page's name and the cards bound at the end belong to
    // the same tab.
    const bool activeTab = game.shell.currentSkillTab == SkillTab::Active;
    Element* page = InstantiatePagePrefab(
        context, activeTab ? context.prefabs.skillTreeActivePagePrefab : context.prefabs.skillTreePassivePagePrefab,
        activeTab ? ActivePageName : PassivePageName);
    if (!page) {
        return false;
    }
    // Has to run before the binding below, since anything bound inside a wrapper would be
    // destroyed with it.
    NormalizeSkillTreePagePrefabInstance(*page);
    const ClassOption& option = GetSelectedClassOption(game);
    SetPrefabText(page, "SkillTitle", "📖 技能树", palette::gold);
    SetPrefabText(page, "ClassLabel", fmt::format("{} {}", option.Icon, option.Name), palette::textDim);
    SetPrefabText(page, "SkillPointLabel", BuildSkillTreeHeaderText(game), palette::gold);

    BindPrefabButton(game.host, page, "SkillBack", [&game] { HandlePageBack(game); });
    BindPrefabButton(
        game.host, page, "ActiveTab",
        [&game] { SwitchSkillTab(game, SkillTab::Active, "已切换到主动技能列表，点击槽位后可直接装备。"); }, true,
        "⚔️ 主动技能");
    BindPrefabButton(
        game.host, page, "PassiveTab",
        [&game] {
            SwitchSkillTab(game, SkillTab::Passive, "已切换到被动天赋列表，可按源码规则消耗技能点解锁本局生效的被动。");
        },
        true, "🔮 被动天赋");

    BindSkillEquipGridPrefab(game, page);
    if (activeTab) {
        BindActiveSkillCardsPrefab(context, page);
    } else {
        BindPassiveSkillCardsPrefab(game, page);
    }
    BindPageFooterMessage(game, *page);
    return true;
}

}  // namespace zuvazoved::ui
