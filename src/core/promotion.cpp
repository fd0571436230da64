/*
 * Takes a won battle on to the next event, with a stop for the run's promotion when one is due.
 * ContinueAfterCombatVictory either finishes at once or opens the popup and waits;
 * ApplyPromotionAndContinue then records the choice, rebuilds skills and stats, and finishes the
 * same way. Both paths meet in FinishCombatVictoryAdvance, so the event is left and the run saved
 * only after the choice is made. The promoted flag on the character keeps the offer from coming
 * twice.
 */
#include "core/promotion.h"

#include "core/floors.h"
#include "core/save/run_save.h"
#include "rules/battle/battle_setup.h"
#include "rules/character/player_stats.h"
#include "rules/character/skill_lists.h"
#include "rules/character/skill_loadout.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

constexpr std::string_view VictoryAdvanceMessage = "战斗结算完成，继续探索。";

// Empties the learned set and puts back only the first entry of the current active skills. With an
// empty skill list nothing stays learned.
void ForgetSkillsExceptBasic(Game& game) {
    const std::vector<SkillEntry>& skills = GetCurrentActiveSkills(game);
    CharacterState& character = game.character;
    character.unlockedSkillNames.clear();
    if (!skills.empty()) {
        character.unlockedSkillNames.insert(skills.front().Name);
    }
}

}  // namespace

ClassId GetCurrentTalentBaseClassId(const Game& game) {
    const CharacterState& character = game.character;
    // An unpromoted character, or a promoted id that the class table does not know, falls back to
    // the base class.
    const PromotionClassDef* promotion =
        character.promoted ? TryGetPromotionClass(character.promotedClassId.Text()) : nullptr;
    return promotion ? promotion->BaseClassId : GetBasePlayerClassId(game);
}

std::vector<PromotionClassDef> GetPromotionOptionsForCurrentClass(const Game& game) {
    std::vector<PromotionClassDef> options;
    const ClassId baseClass = GetBasePlayerClassId(game);
    for (const PromotionClassDef& promotion : GetPromotionClasses()) {
        if (promotion.BaseClassId == baseClass) {
            options.push_back(promotion);
        }
    }
    return options;
}

bool CanPromoteAfterCurrentCombat(const Game& game) {
    const TowerEventData* event = GetCurrentTowerEvent(game);
    // The event is tested for null before its type is read. A class with a single option gets no
    // popup, since there would be nothing to choose.
    return !game.character.promoted && game.run.runFloor >= PromotionFloor && event && event->Type == "boss" &&
           GetPromotionOptionsForCurrentClass(game).size() > 1;
}

void ContinueAfterCombatVictory(Game& game) {
    if (!game.battle.IsWon()) {
        return;
    }
    if (!CanPromoteAfterCurrentCombat(game)) {
        FinishCombatVictoryAdvance(game);
        return;
    }
    ShellState& shell = game.shell;
    shell.reincarnateConfirmOpen = false;
    shell.quickSelectSettingsOpen = false;
    shell.activeFooterPanel = FooterFeaturePanel::None;
    game.run.promotionPopupOpen = true;
    shell.currentPage = ScreenPage::FloorEvent;
    shell.footerMessage = "击败 Boss 后觉醒了新的力量，请选择一条进阶路线。";
}

void ApplyPromotionAndContinue(Game& game, std::string_view classId) {
    const PromotionClassDef* promotion = TryGetPromotionClass(classId);
    if (!promotion) {
        return;
    }
    CharacterState& character = game.character;
    // The promotion is recorded before the skills, battle values and stats are rebuilt, so that
    // those steps run on the promoted character.
    character.promoted = true;
    character.promotedClassId = promotion->ClassId;
    game.run.promotionPopupOpen = false;
    character.activatedPassives.insert(std::string(promotion->PassiveName.Text()));

    // Learned skills are forgotten and their points are not returned; their upgrade levels stay for a relearn.
    ForgetSkillsExceptBasic(game);
    // Runs after the learned set has shrunk, because the loadout may still hold skills that were
    // just forgotten.
    SanitizeEquippedSkills(game);

    ResetCombatState(game, false);
    RecalculatePlayerStatsAfterTalentChange(game);
    FinishCombatVictoryAdvance(game);
    game.host.Render();
}

void FinishCombatVictoryAdvance(Game& game) {
    AdvanceToNextEvent(game);
    ShellState& shell = game.shell;
    if (game.run.floorTalentPickActive) {
        // Read after the advance, so that a floor talent pick keeps the message standing at that
        // point instead of the usual victory line.
        const std::string awakening = shell.footerMessage;
        shell.footerMessage = SaveRunStateToDisk(game, true).MessageOr(awakening);
        return;
    }
    shell.activeFooterPanel = FooterFeaturePanel::None;
    shell.currentPage = ScreenPage::FloorEvent;
    shell.footerMessage = VictoryAdvanceMessage;
    shell.footerMessage = SaveRunStateToDisk(game, true).MessageOr(std::string(VictoryAdvanceMessage));
}

}  // namespace zuvazoved
