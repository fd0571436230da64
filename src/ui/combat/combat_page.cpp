#include "ui/combat/combat_page.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/core.h>

#include "content/mercenaries.h"
#include "content/palette.h"
#include "rules/battle/battle_end.h"
#include "rules/battle/enemy_slots.h"
#include "rules/battle/presentation_queues.h"
#include "rules/character/class_stats.h"
#include "rules/character/mercenary_stats.h"
#include "ui/binding/code_built.h"
#include "ui/binding/fill.h"
#include "ui/binding/lookup.h"
#include "ui/combat/combat_actions.h"
#include "ui/combat/combat_log_view.h"
#include "ui/combat/combat_presentation.h"
#include "ui/pages/opening_flow.h"
#include "ui/pages/page_instance.h"

namespace zuvazoved::ui {

namespace {

constexpr std::array<std::string_view, MaxEnemySlots> EnemyCardNames = {"cb_enemy_1", "cb_enemy_2", "cb_enemy_3"};
constexpr std::array<std::string_view, 3> PanelNames = {"CombatEnemyPanel", "CombatAllyPanel", "CombatLogPanel"};

bool IsCombatPagePayload(const Element& element) {
    return element.name == "CombatPage" &&
           std::all_of(PanelNames.begin(), PanelNames.end(),
                       [&](std::string_view name) { return FindDirectChild(&element, name) != nullptr; });
}

/// The deepest qualifying element wins; of equally deep ones, the first in visiting order.
void FindDeepestCombatPagePayload(Element& current, int depth, Element*& best, int& bestDepth) {
    if (IsCombatPagePayload(current) && depth > bestDepth) {
        best = &current;
        bestDepth = depth;
    }
    for (const auto& child : current.Children()) {
        FindDeepestCombatPagePayload(*child, depth + 1, best, bestDepth);
    }
}

std::string BarText(const CombatNumber& value, const CombatNumber& maximum) {
    return fmt::format("{}/{}", value, maximum);
}

void BindBar(const Element* card, std::string_view frameName, float ratio, std::string_view text) {
    BindPrefabStatusBarFrame(FindDescendant(card, frameName), ratio, text);
}

void BindPlayerCard(const Game& game, Element* card, const ClassOption& classOption) {
    const CharacterState& character = game.character;
    const BattleState& battle = game.battle;
    card->active = true;
    SetPrefabText(card, "PlayerIcon", classOption.Icon, palette::gold);
    SetPrefabText(card, "PlayerName", "你", palette::green);
    BindCombatSplitStatTexts(card, battle.playerAtk, battle.playerMatk, battle.playerDef);
    SetPrefabText(card, "PlayerHpLabel", "生命", palette::green);
    SetPrefabText(card, "PlayerMpLabel", "魔法", palette::blue);
    BindBar(card, "HPBarFrame", CombatNumber::Ratio01(character.playerHp, character.playerMaxHp),
            BarText(character.playerHp, character.playerMaxHp));
    const float energyRatio = character.playerMaxMp > 0
                                  ? static_cast<float>(character.playerMp) / static_cast<float>(character.playerMaxMp)
                                  : 0.0f;
    BindBar(card, "MPBarFrame", energyRatio, fmt::format("{}/{}", character.playerMp, character.playerMaxMp));
}

/// A card's body is authored at the smallest cell and grows with a larger one, so that its texts and bars keep
/// their proportions and a lone card fills its cell.
void FitCombatAllyCardBody(const Element* card, Vec2 cellSize) {
    if (Element* body = FindDirectChild(card, "CombatCardBody")) {
        const float scale =
            std::min(cellSize.x / CombatAllyGridBaseCellSize.x, cellSize.y / CombatAllyGridBaseCellSize.y);
        body->placement.scale = {scale, scale};
    }
}

using FloatingTextPlaces = std::array<FloatingTextPlace, CombatFloatingTextSlotsPerTarget>;

/// The widest that a text's slot is authored.
constexpr float FloatingTextWidth = 300;
/// Between the rows of texts: a crit, as it pops from the bottom of its slot, outline and all, stays clear of the
/// text above it.
constexpr float FloatingTextPitch = 64;
/// The room above the party in which the texts of a party's cards play: two rows for a party of two, who stand
/// them side by side, and four for the narrow cards of a full party, which have room for one long text across.
/// The page's spacing adds 14; the top row's pop needs a little more than a row.
constexpr float PartyOfTwoTextBand = 114;
constexpr float FullPartyTextBand = PartyOfTwoTextBand + 2 * FloatingTextPitch + 8;

/// Two texts side by side, centred in the span between `left` and `right`.
std::array<FloatingTextPlace, 2> TwoAcross(float left, float right, float bottom) {
    const float width = std::min(FloatingTextWidth, (right - left - FloatingTextGap) / 2);
    const float first = (left + right) / 2 - width - FloatingTextGap / 2;
    const float second = (left + right) / 2 + FloatingTextGap / 2;
    return {FloatingTextPlace{first, first + width, bottom}, FloatingTextPlace{second, second + width, bottom}};
}

/// A lone player's body reads at twice its size, and leaves two bands free of text: right of the name, over the
/// 攻击 row, and right of the 生命 label, between the 防御 row and the figures of the bar. Each holds two texts,
/// the second of which runs past the card's right edge over the bare page beside it, which the centred card
/// leaves 186 wide. The first two texts stand on the card.
FloatingTextPlaces LonePlayerTexts(float cardWidth) {
    const float right = cardWidth + 186 - 12;
    const auto besideTheName = TwoAcross(200, right, 490);
    const auto besideTheHpLabel = TwoAcross(164, right, 186);
    return {besideTheName[0], besideTheHpLabel[0], besideTheName[1], besideTheHpLabel[1]};
}

/// A card of a party of two has no band free of its texts, so its texts play in two rows over it, in the band
/// that the page opens above the party.
FloatingTextPlaces PartyOfTwoTexts(float cardWidth, float cardHeight) {
    const auto low = TwoAcross(8, cardWidth - 8, cardHeight - 4);
    const auto high = TwoAcross(8, cardWidth - 8, cardHeight - 4 + FloatingTextPitch);
    return {low[0], low[1], high[0], high[1]};
}

/// A narrow card of a full party has no room free of its figures for a long text, nor the width for two side by
/// side, so its texts play one above the other over it, in the band that the page opens above the party.
FloatingTextPlaces FullPartyTexts(float cardWidth, float cardHeight) {
    const float margin = (cardWidth - FloatingTextWidth) / 2;
    FloatingTextPlaces places{};
    for (std::size_t row = 0; row < places.size(); ++row) {
        places[row] = {margin, cardWidth - margin, cardHeight - 4 + static_cast<float>(row) * FloatingTextPitch};
    }
    return places;
}

/// Where a hit's texts play on a party's card, off every figure, name and bar value that it shows.
void FitCombatAllyFloatingTexts(const Element* card, Vec2 cellSize) {
    if (cellSize.x >= CombatLoneAllyCellSize.x) {
        StandFloatingTexts(card, cellSize.x, LonePlayerTexts(cellSize.x));
    } else if (cellSize.x > CombatAllyGridBaseCellSize.x) {
        StandFloatingTexts(card, cellSize.x, PartyOfTwoTexts(cellSize.x, cellSize.y));
    } else {
        StandFloatingTexts(card, cellSize.x, FullPartyTexts(cellSize.x, cellSize.y));
    }
}

/// The band above the party's cells in which the texts of a party's cards play; none over a lone player, whose
/// texts play on its card.
void SetCombatAllyTextBand(const Element* root, float height) {
    Element* panel = FindDescendant(root, "CombatAllyPanel");
    if (panel && panel->layout && panel->layout->kind == engine::LayoutKind::Grid) {
        panel->layout->padding.top = height;
    }
}

/// A lone enemy's card spans the panel, and has the width for three texts in a row.
void FitLoneEnemyFloatingTexts(const Element* page) {
    std::vector<const Element*> shown;
    for (const std::string_view name : EnemyCardNames) {
        if (const Element* card = FindDescendant(page, name); card && card->active) {
            shown.push_back(card);
        }
    }
    if (shown.size() == 1) {
        StandFloatingTextsSideBySide(shown.front(), 3);
    }
}

}  // namespace

bool TryBuildCombatPageFromPrefab(PageContext& context) {
    Element* page = InstantiatePagePrefab(context, context.prefabs.combatPagePrefab, "CombatPage");
    if (!page) {
        return false;
    }
    Game& game = context.game;
    NormalizeCombatPagePrefabInstance(*page);
    TryResolveCombatEnd(game);
    const ClassOption& classOption = GetSelectedClassOption(game);

    SetPrefabText(page, "FlowTrail", BuildFlowTrailText(game), palette::textDim);
    for (int slot = 0; slot < MaxEnemySlots; ++slot) {
        BindCombatEnemyCardPrefab(game, page, slot, EnemyCardNames[static_cast<std::size_t>(slot)]);
    }
    FitLoneEnemyFloatingTexts(page);
    const bool ended = game.battle.combatEnded;
    SetPrefabText(page, "ComboText", ended ? BuildCombatResultTitleText(game) : BuildComboBarText(game),
                  game.battle.IsLost() ? palette::red : palette::gold);
    BindCombatPartyPrefab(game, page, classOption);
    BindCombatLogPrefab(game, page);
    BindCombatActionsPrefab(game, page);
    BindCombatSkillEffectsPrefab(game, page);
    BindCombatFloatingTextsPrefab(game, page);
    return true;
}

void NormalizeCombatPagePrefabInstance(Element& root) {
    Element* best = nullptr;
    int bestDepth = -1;
    FindDeepestCombatPagePayload(root, 0, best, bestDepth);
    if (!best || best == &root) {
        return;
    }
    std::vector<Element*> moved;
    while (!best->Children().empty()) {
        Element* child = best->Children().front().get();
        child->SetParent(root);
        moved.push_back(child);
    }
    for (int index = static_cast<int>(root.Children().size()) - 1; index >= 0; --index) {
        Element* child = root.Children()[static_cast<std::size_t>(index)].get();
        if (std::find(moved.begin(), moved.end(), child) == moved.end()) {
            child->Destroy();
        }
    }
}

void BindCombatEnemyCardPrefab(const Game& game, const Element* root, int enemyIndex, std::string_view cardName) {
    Element* card = FindDescendant(root, cardName);
    if (!card) {
        return;
    }
    const EnemySlot& enemy = GetEnemy(game, enemyIndex);
    const bool alive = enemy.hp > 0;
    card->active =
        enemy.maxHp > 0 && !enemy.name.empty() &&
        (alive || game.battle.IsWon() || HasPendingCombatPresentationForTarget(game, GetEnemyTargetKey(enemyIndex)));
    if (!card->active) {
        return;
    }
    const std::string prefix(cardName);
    SetPrefabText(card, prefix + "_Icon", alive ? std::string_view(enemy.icon) : "💀", palette::green);
    SetPrefabText(card, prefix + "_Name", enemy.name, palette::red);
    EnsureCombatCardText(card, prefix + "_Stats", BuildCombatEnemyStatsText(game, enemyIndex), palette::textDim,
                         engine::Alignment::MiddleCenter);
    SetPrefabText(card, prefix + "_HpLabel", "生命", palette::green);
    const std::string shield = alive && enemy.shield > 0 ? fmt::format("🛡{}", enemy.shield) : std::string();
    if (Element* shieldText = SetPrefabText(card, prefix + "_Shield", shield, palette::blue)) {
        shieldText->text->alignment = engine::Alignment::MiddleCenter;
    }
    BindBar(card, "HPBarFrame", CombatNumber::Ratio01(enemy.hp, enemy.maxHp),
            alive ? BarText(enemy.hp, enemy.maxHp) : fmt::format("0/{}", enemy.maxHp));
    // In a boss fight the boss is always the first slot; reinforcements beside it keep the common card.
    SetPrefabObjectActive(card, prefix + "_Boss", enemyIndex == 0 && IsCurrentCombatBoss(game));
}

std::string BuildCombatEnemyStatsText(const Game& game, int enemyIndex) {
    const EnemySlot& enemy = GetEnemy(game, enemyIndex);
    const bool known = enemyIndex >= 0 && enemyIndex < MaxEnemySlots;
    return fmt::format("⚔️{}  🛡️{}  ✦{}", known ? enemy.atk : CombatNumber(0),
                       known ? enemy.def : CombatNumber(0), known ? enemy.spd : 0);
}

Element* EnsureCombatCardText(const Element* scope, std::string_view name, std::string_view value, Color color,
                              engine::Alignment anchor) {
    Element* target = FindDescendant(scope, name);
    if (!target || !target->text) {
        return nullptr;
    }
    SetTextComponent(target, value, color);
    target->text->alignment = anchor;
    return target;
}

std::string BuildComboBarText(const Game& game) {
    return fmt::format("── 第 {} 回合 ──", std::max(1, game.battle.combatTurn));
}

std::string BuildCombatResultTitleText(const Game& game) {
    return game.battle.combatVictory ? "🎉 战斗胜利！" : "💀 你倒下了...";
}

void BindCombatPartyPrefab(Game& game, const Element* root, const ClassOption& classOption) {
    Element* playerCard = FindDescendant(root, "CombatPlayerCard");
    if (playerCard) {
        BindPlayerCard(game, playerCard, classOption);
    }
    std::vector<Element*> mercCards = FindDescendantsByName(root, "CombatMercCard");
    std::stable_sort(mercCards.begin(), mercCards.end(), [](const Element* left, const Element* right) {
        return ExtractTrailingIndex(left->name) < ExtractTrailingIndex(right->name);
    });
    const CombatMercenaryIndexes active = GetActiveCombatMercenaryIndexes(game);
    const int fighting = static_cast<int>(active.size());
    const Vec2 cellSize = GetCombatAllyGridCellSize(fighting);
    SetCombatAllyGridCellSize(root, cellSize);
    SetCombatAllyTextBand(root, fighting == 0 ? 0 : fighting == 1 ? PartyOfTwoTextBand : FullPartyTextBand);
    ResetCombatAllyCardScale(playerCard);
    FitCombatAllyCardBody(playerCard, cellSize);
    FitCombatAllyFloatingTexts(playerCard, cellSize);
    const auto& roster = game.character.hiredMercenaries;
    for (std::size_t k = 0; k < mercCards.size(); ++k) {
        Element* card = mercCards[k];
        ResetCombatAllyCardScale(card);
        FitCombatAllyCardBody(card, cellSize);
        FitCombatAllyFloatingTexts(card, cellSize);
        card->active = static_cast<int>(k) < fighting;
        if (card->active) {
            const int rosterIndex = active.begin()[k];
            BindCombatMercenaryCardPrefab(game, card,
                                          IsValidIndex(roster, rosterIndex) ? &roster[rosterIndex] : nullptr);
        }
    }
}

bool BindCombatSplitStatTexts(const Element* card, const CombatNumber& atk, const CombatNumber& matk,
                              const CombatNumber& def) {
    const bool atkFound = SetPrefabText(card, "PlayerAtkText", atk.ToCompactString(), palette::textDim) != nullptr;
    const bool matkFound = SetPrefabText(card, "PlayerMatkText", matk.ToCompactString(), palette::textDim) != nullptr;
    const bool defFound = SetPrefabText(card, "PlayerDefText", def.ToCompactString(), palette::textDim) != nullptr;
    return atkFound && matkFound && defFound;
}

void BindCombatMercenaryCardPrefab(const Game& game, Element* card, const MercenaryUnit* mercenary) {
    if (!card || !mercenary) {
        return;
    }
    const Color qualityColor = GetMercQualityDef(mercenary->quality).color;
    const BaseStats stats = GetMercenaryFinalStats(game, *mercenary);
    const CombatNumber maximum = Max(1, stats.Hp);
    const CombatNumber current = mercenary->alive ? Clamp(mercenary->currentHp, 0, maximum) : CombatNumber(0);
    const int energy = std::max(1, stats.Energy);

    SetPrefabText(card, "MercIcon", mercenary->alive ? std::string_view(mercenary->icon) : "💀", qualityColor);
    SetPrefabText(card, "MercName", fmt::format("{} Lv.{}", mercenary->name, mercenary->level), qualityColor);
    if (!BindCombatSplitStatTexts(card, stats.Atk, stats.Matk, stats.Def)) {
        SetPrefabText(card, "MercStats", fmt::format("⚔️{}  🔮{}  🛡️{}", stats.Atk, stats.Matk, stats.Def),
                      palette::textDim);
    }
    SetPrefabText(card, "MercHpLabel", "生命", palette::green);
    SetPrefabText(card, "MercMpLabel", "魔法", palette::blue);
    BindBar(card, "HPBarFrame", CombatNumber::Ratio01(current, maximum), BarText(current, maximum));
    BindBar(card, "MPBarFrame", 1, fmt::format("{}/{}", energy, energy));
    CreateBorder(*card, qualityColor);
}

Vec2 GetCombatAllyGridCellSize(int activeMercenaryCount) {
    switch (activeMercenaryCount) {
        case 0:
            return CombatLoneAllyCellSize;
        case 1:
            return {495, 435};
        default:
            return CombatAllyGridBaseCellSize;
    }
}

void SetCombatAllyGridCellSize(const Element* root, Vec2 cellSize) {
    Element* panel = FindDescendant(root, "CombatAllyPanel");
    if (panel && panel->layout && panel->layout->kind == engine::LayoutKind::Grid) {
        panel->layout->cellSize = cellSize;
    }
}

void ResetCombatAllyCardScale(Element* card) {
    if (card) {
        card->placement.scale = {1, 1};
    }
}

bool IsCombatMercenaryActiveByRosterIndex(const Game& game, int rosterIndex) {
    return GetActiveCombatMercenaryIndexes(game).contains(rosterIndex);
}

}  // namespace zuvazoved::ui
