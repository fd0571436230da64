#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/ids.h"

namespace zuvazoved {

enum class ScreenPage {
    MainMenu,
    MainCity,
    Growth,
    TalentEnhance,
    Talent,
    TalentConfirm,
    ClassSelect,
    FloorEvent,
    ReincarnateResult,
    SkillTree,
    Combat,
};

enum class FooterFeaturePanel { None, Bag, Equipment, Talent, Ability, Stats, Mercenary };

enum class SkillTab { Active, Passive };

inline constexpr std::string_view DefaultPlayerDisplayName = "冒险者";
inline constexpr float DefaultAudioVolume = 0.3f;

/// A choice for the run that opened where the player was tapping, held until the player has seen it.
struct HeldChoice {
    std::string view;    ///< Which choice: a redraw of the same one keeps its hold.
    double shownAt = 0;  ///< Real time since start-up.
    bool seen = false;
    /// Set by each render that still shows the choice; a render that no longer does drops the hold.
    bool drawn = false;

    bool operator==(const HeldChoice&) const = default;
};

/// Who is playing and what is on screen. It lasts as long as the scene.
struct ShellState {
    std::string playerDisplayName{DefaultPlayerDisplayName};
    std::string tapAccountStorageKey;  ///< Scopes the names of the save files; empty without an account.
    /// The saves from before accounts may not all have been copied to this account. Until a later start finishes the
    /// copy, the account's own files are left alone: a file written now would stand in the copy's way for good.
    bool legacySavesUncopied = false;
    bool awakeCompleted = false;

    /// Chooses the run's save file and turns growth and enhancement off. It outlasts the run that set it.
    bool currentRunHardcoreMode = false;

    ScreenPage currentPage = ScreenPage::MainMenu;
    SkillTab currentSkillTab = SkillTab::Active;
    TalentRarity currentTalentEnhanceRarity = TalentRarity::Find("普通");
    std::string footerMessage = "主菜单已就绪：继续游戏、重新开始或查看模式入口。";  ///< The one line of feedback.
    int combatActionSlotLimit = 5;  ///< The action buttons that the combat page offered when it was last bound.

    FooterFeaturePanel activeFooterPanel = FooterFeaturePanel::None;
    bool quickSelectSettingsOpen = false;
    bool settingsPanelOpen = false;
    bool reincarnateConfirmOpen = false;

    std::vector<HeldChoice> heldChoices;  ///< At most one for each choice on screen.
    /// While a tap that may open what comes next under the player's finger is handled, the choice that it was made
    /// on: any other choice that it opens is held.
    std::optional<std::string> choiceTappedOn;
    std::optional<double> lastTapAt;  ///< Real time since start-up of the last tap, wherever it landed.

    float musicVolume = DefaultAudioVolume;
    float sfxVolume = DefaultAudioVolume;

    // The last settlement, for the result page.
    int reincarnateResultFloor = 0;
    int reincarnateResultTalentPointGain = 0;
    int reincarnateResultBestFloor = 0;
    int reincarnateResultTotalRuns = 0;
    int reincarnateResultTalentPoints = 0;
    bool reincarnateResultAdDoubleClaimed = false;

    /// Closes the footer panel and the three popups that the player may dismiss.
    void CloseOverlays() {
        activeFooterPanel = FooterFeaturePanel::None;
        quickSelectSettingsOpen = settingsPanelOpen = reincarnateConfirmOpen = false;
    }

    bool operator==(const ShellState&) const = default;
};

}  // namespace zuvazoved
