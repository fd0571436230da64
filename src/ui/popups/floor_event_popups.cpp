/*
 * Binds the settings, reincarnation and promotion popups, whose nodes are already part of the
 * floor-event page. Each build function finds its nodes, copies the matching flag from the game
 * into their active state, and binds texts and buttons when the popup is showing. Button handlers
 * change the game and render again, or pass to a command, while the volume sliders update their
 * own texts in place. The flags live in game.shell and game.run, so a popup's state outlasts the
 * elements that show it.
 */
#include "ui/popups/floor_event_popups.h"

#include <algorithm>
#include <array>
#include <functional>

#include <fmt/core.h>

#include "base/log.h"
#include "base/saturating.h"
#include "content/palette.h"
#include "core/promotion.h"
#include "core/run_lifecycle.h"
#include "core/save/run_save.h"
#include "rules/character/class_stats.h"
#include "ui/binding/controls.h"
#include "ui/binding/held_choices.h"
#include "ui/binding/lookup.h"

namespace zuvazoved::ui {

namespace {

/// The promotion as a held choice names it.
constexpr std::string_view PromotionChoiceView = "promotion";

// Applied both to the value put into a slider and to what the slider reports, so a handler
// receives a volume from 0 to 1.
float ClampVolume(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

void RefreshSettingsPanelValues(const Game& game, const Element* root) {
    SetPrefabText(root, "SettingsMusicValue", FormatSettingsVolume(game.shell.musicVolume));
    SetPrefabText(root, "SettingsSfxValue", FormatSettingsVolume(game.shell.sfxVolume));
}

/// The slider acts in place: the volume changes, is stored and shows at once, and the page is not bound again.
void BindSettingsSlider(const Element* root, std::string_view sliderName, std::string_view valueName, float value,
                        std::function<void(float)> onChanged) {
    Element* found = FindDescendant(root, sliderName);
    // The named node need not carry the slider part itself; FindWith gives the element that does.
    Element* holder = found ? found->FindWith(&engine::ElementProperties::slider) : nullptr;
    if (!holder) {
        LogError("FloorEventPage prefab is missing {}.", sliderName);
        return;
    }
    // The starting value goes in before the new handler is attached, so it is not taken for a
    // change made by the player.
    holder->slider->value = ClampVolume(value);
    holder->slider->onValueChanged = [onChanged = std::move(onChanged)](float changed) {
        onChanged(ClampVolume(changed));
    };
    SetPrefabText(root, valueName, FormatSettingsVolume(value));
}

/// A volume handler: stores and applies the volume, and shows it without binding the page again.
std::function<void(float)> MakeVolumeHandler(PageContext& context, const Element* root, float& volume) {
    Game& game = context.game;
    const engine::ElementHandle scope(const_cast<Element*>(root));
    return [&game, &volume, scope, saveAudio = context.saveAndApplyAudioSettings](float value) {
        // Stored first, because saveAudio takes no argument and has to find the new volume in the
        // game.
        volume = value;
        // The callback may be unset; the volume then still changes in memory and on the page.
        if (saveAudio) {
            saveAudio();
        }
        if (scope) {
            RefreshSettingsPanelValues(game, scope.Get());
        }
    };
}

void CloseSettingsPanel(Game& game) {
    game.shell.settingsPanelOpen = false;
    game.host.Render();
}

void SaveRunFromSettingsPanel(Game& game) {
    const SaveOutcome outcome = SaveRunStateToDisk(game, true);
    // A failed save leaves the footer message alone here, but the panel closes in either case.
    if (outcome) {
        game.shell.footerMessage = "已保存当前游戏进度。";
    }
    game.shell.settingsPanelOpen = false;
    game.host.Render();
}

/// The popups below the settings panel live in the page instance, or else right under the page root.
const Element* FindPopupScope(const PageContext& context) {
    const Element* page = FindDescendant(&context.pageRoot, "FloorEventPage");
    return page ? page : &context.pageRoot;
}

void CloseReincarnateConfirm(Game& game) {
    game.shell.reincarnateConfirmOpen = false;
    game.host.Render();
}

// Previews the result of confirming and changes nothing in the game. In a normal run, 10 talent
// points and a gain of 4 show a total of 14; the addition saturates instead of overflowing. In a
// hardcore run the gain is 0 and the total line shows the best floor instead.
void FillReincarnateTexts(const Game& game, const Element* scope) {
    // A floor below 1 is shown and reckoned as floor 1.
    const int floor = std::max(1, game.run.runFloor);
    const bool hardcore = game.shell.currentRunHardcoreMode;
    const int gain = hardcore ? 0 : CalculateReincarnationTalentPointGain(floor);
    const int total = SaturatingAdd(game.meta.metaTalentPoints, gain);
    SetPrefabText(scope, "ReincarnateFloor", fmt::format("当前在第 {} 层", floor), palette::textMain);
    SetPrefabText(
        scope, "ReincarnateDesc",
        hardcore ? "确认后将结束本轮硬核探索，只记录硬核成绩。" : "确认后将结束本轮探索，并按旧版规则结算转生天赋点。",
        palette::textDim);
    if (hardcore) {
        SetPrefabText(scope, "ReincarnateGain", "硬核模式不会获得天赋点", palette::textDim);
        SetPrefabText(scope, "ReincarnateTotal",
                      fmt::format("硬核最高: {} 层", std::max(game.meta.metaHardcoreBestFloor, floor)), palette::gold);
    } else {
        SetPrefabText(scope, "ReincarnateGain", fmt::format("本次获得: +{} 天赋点", gain), palette::green);
        SetPrefabText(scope, "ReincarnateTotal", fmt::format("转生后累计: {} 点", total), palette::gold);
    }
}

/// The option's choose button, or null.
Element* BindPromotionOption(Game& game, const Element* scope, int index, const PromotionClassDef& promotion) {
    const Element* block = FindDescendant(scope, fmt::format("PromotionOption{}", index));
    // A missing block costs the popup this one option; the caller still binds the other.
    if (!block) {
        LogError("Promotion option prefab node missing: PromotionOption{}.", index);
        return nullptr;
    }
    const ClassOption& option = promotion.Option;
    SetPrefabText(block, "PromotionClassTitle", fmt::format("{} {}", option.Icon, option.Name), palette::gold);
    SetPrefabText(block, "PromotionClassDesc", option.Description, palette::textDim);
    SetPrefabText(block, "PromotionStats", BuildPromotionStatDiffText(game, promotion));
    SetPrefabText(block, "PromotionSkillA",
                  fmt::format("★ {}\n{}", promotion.SkillA.Name, promotion.SkillA.Description));
    SetPrefabText(block, "PromotionSkillB",
                  fmt::format("★ {}\n{}", promotion.SkillB.Name, promotion.SkillB.Description));
    SetPrefabText(block, "PromotionPassive", fmt::format("✦ {}\n{}", promotion.PassiveName, promotion.PassiveDesc));
    // Copied for the handler, because the promotion belongs to a vector local to
    // BuildPromotionChoicePopup and is gone by the time of the tap.
    const ClassId classId = promotion.ClassId;
    // The next event opens under the finger that chose.
    return BindPrefabButton(
        game.host, block, "PromotionChoose",
        [&game, classId] {
            // The hold comes before the promotion is applied, since applying it also continues to
            // what opens next.
            HoldWhatTheTapOpens(game, PromotionChoiceView);
            ApplyPromotionAndContinue(game, classId.Text());
        },
        true, "选择此路线", palette::textMain);
}

}  // namespace

// Out-of-range values are clamped first, so 1.3 reads "100%". For halves, 0.125 becomes 12.5 and
// reads "12%", while 0.375 becomes 37.5 and reads "38%".
std::string FormatSettingsVolume(float value) {
    const float percent = ClampVolume(value) * 100.0f;
    return fmt::format("{}%", SaturatingRoundToEven(static_cast<double>(percent)));
}

void BindSettingsPanel(PageContext& context, const Element* root) {
    Element* panel = FindDescendant(root, "SettingsPanel");
    if (!panel) {
        LogError("{} lacks SettingsPanel.", context.prefabs.floorEventPagePrefab);
        return;
    }
    Game& game = context.game;
    // Written on each binding, so a closed panel is hidden as well as an open one shown. A hidden
    // panel needs no handlers, hence the return below.
    panel->active = game.shell.settingsPanelOpen;
    if (!panel->active) {
        return;
    }
    // Keeps the open panel above its siblings on the page.
    panel->SetAsLastSibling();
    BindPrefabButton(
        game.host, root, "SettingsShade", [&game] { CloseSettingsPanel(game); }, true, std::nullopt, std::nullopt, true,
        SfxCue::UiCancel);
    BindPrefabButton(
        game.host, root, "SettingsClose", [&game] { CloseSettingsPanel(game); }, true, std::nullopt, std::nullopt, true,
        SfxCue::UiCancel);
    BindPrefabButton(
        game.host, root, "SettingsSaveButton", [&game] { SaveRunFromSettingsPanel(game); }, true, "保存存档",
        std::nullopt, true, SfxCue::UiConfirm);
    // The current volume is passed by value for the slider's start, and the field itself by
    // reference for the handler to write to.
    BindSettingsSlider(root, "SettingsMusicSlider", "SettingsMusicValue", game.shell.musicVolume,
                       MakeVolumeHandler(context, root, game.shell.musicVolume));
    BindSettingsSlider(root, "SettingsSfxSlider", "SettingsSfxValue", game.shell.sfxVolume,
                       MakeVolumeHandler(context, root, game.shell.sfxVolume));
    RefreshSettingsPanelValues(game, root);
}

// Opens the question alone and ends nothing yet. The settings, the quick-select settings and the
// footer panel are closed first, so the confirmation does not share the screen with them. The
// flags must be set before Render, which draws from them.
void OpenReincarnateConfirmPopup(Game& game) {
    game.shell.quickSelectSettingsOpen = false;
    game.shell.settingsPanelOpen = false;
    game.shell.reincarnateConfirmOpen = true;
    game.shell.activeFooterPanel = FooterFeaturePanel::None;
    game.shell.footerMessage = "确认转生后会结束本轮探索，并按当前层数结算天赋点。";
    game.host.Render();
}

void BuildReincarnateConfirmPopup(PageContext& context) {
    Game& game = context.game;
    if (game.shell.currentPage != ScreenPage::FloorEvent) {
        return;
    }
    const Element* scope = FindPopupScope(context);
    Element* shade = FindDescendant(scope, "ReincarnateShade");
    Element* card = FindDescendant(scope, "ReincarnateCard");
    // Shade and card are required together, so neither is shown without the other.
    if (!shade || !card) {
        LogError("The popup nodes ReincarnateShade and ReincarnateCard are missing from {}.",
                 context.prefabs.floorEventPagePrefab);
        return;
    }
    shade->active = card->active = game.shell.reincarnateConfirmOpen;
    if (!shade->active) {
        return;
    }
    BindPrefabButton(game.host, scope, "ReincarnateShade", [&game] { CloseReincarnateConfirm(game); });
    BindPrefabButton(
        game.host, scope, "ReincarnateClose", [&game] { CloseReincarnateConfirm(game); }, true, std::nullopt,
        std::nullopt, false, SfxCue::UiCancel);
    BindPrefabButton(
        game.host, scope, "ReincarnateCancel",
        [&game] {
            // Set before the close, which renders; a message set afterwards would miss that
            // redraw. Closing by the shade or the close button leaves the earlier message in
            // place.
            game.shell.footerMessage = "已取消转生。";
            CloseReincarnateConfirm(game);
        },
        true, std::nullopt, std::nullopt, false, SfxCue::UiCancel);
    BindPrefabButton(
        game.host, scope, "ReincarnateConfirm", [&game] { PerformReincarnation(game); }, true, std::nullopt,
        std::nullopt, false, SfxCue::UiConfirm);
    // Searched from the same scope as the buttons, and reached with the popup open, so the figures
    // are worked out when they are seen.
    FillReincarnateTexts(game, scope);
}

void BuildPromotionChoicePopup(PageContext& context) {
    Game& game = context.game;
    if (game.shell.currentPage != ScreenPage::FloorEvent) {
        return;
    }
    const Element* scope = FindPopupScope(context);
    Element* shade = FindDescendant(scope, "PromotionShade");
    Element* card = FindDescendant(scope, "PromotionCard");
    if (!shade || !card) {
        LogError("The popup nodes PromotionShade and PromotionCard are missing from {}.",
                 context.prefabs.floorEventPagePrefab);
        return;
    }
    shade->active = card->active = game.run.promotionPopupOpen;
    if (!shade->active) {
        return;
    }
    const std::vector<PromotionClassDef> options = GetPromotionOptionsForCurrentClass(game);
    // The card has two places to fill. With fewer options the popup gives up: the flag is cleared
    // so that it does not try again, and both nodes, switched on just above, are hidden once more.
    // With more than two, the first two are offered.
    if (options.size() < 2) {
        game.run.promotionPopupOpen = false;
        shade->active = card->active = false;
        return;
    }
    SetPrefabText(scope, "PromotionTitle", "⚔️ 转职！选择你的进阶之路", palette::gold);
    SetPrefabText(scope, "PromotionSubtitle", "击败Boss后觉醒了新的力量", palette::textDim);
    // A block or button that could not be bound may leave a null here, at the index of its option.
    const std::array<Element*, 2> choices = {BindPromotionOption(game, scope, 0, options[0]),
                                             BindPromotionOption(game, scope, 1, options[1])};
    // It opens from a victory's continue, under the finger that tapped it.
    HoldChoiceUntilSeen(game, PromotionChoiceView, choices);
}

// Each figure is the promotion's value minus the base one: a base HP of 120 against 70 gives
// "HP-50". The base comes from the raw class stats, not from the character's current ones, so gear
// and levels are not what is compared.
std::string BuildPromotionStatDiffText(const Game& game, const PromotionClassDef& promotion) {
    const BaseStats base = GetBaseClassRawStats(game);
    const BaseStats& stats = promotion.Stats;
    // The speed difference is converted explicitly because FormatSignedShort works on
    // CombatNumber.
    return fmt::format("HP{} 攻击{} 法强{} 防御{} 速度{}", FormatSignedShort(stats.Hp - base.Hp),
                       FormatSignedShort(stats.Atk - base.Atk), FormatSignedShort(stats.Matk - base.Matk),
                       FormatSignedShort(stats.Def - base.Def), FormatSignedShort(CombatNumber(stats.Spd - base.Spd)));
}

// The plus sign is added by hand, while a negative number's text is used as it comes. Zero takes
// neither branch and reads "0" without a sign.
std::string FormatSignedShort(const CombatNumber& value) {
    if (value > CombatNumber(0)) {
        return "+" + value.ToCompactString();
    }
    return value < CombatNumber(0) ? value.ToCompactString() : "0";
}

}  // namespace zuvazoved::ui
