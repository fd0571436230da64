#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "ads/local/local_ad_overlay.h"
#include "ads/local/local_ad_sdk.h"
#include "ads/start_up.h"
#include "base/disk_file_store.h"
#include "content/classes.h"
#include "platform/local/local_platform_settings.h"
#include "platform/tap_sdk_settings.h"
#include "support/app/gated_scene.h"

namespace zuvazoved::test {

/// What a bot's run has reached, so that a short run can show it covers the game.
struct BotCoverage {
    std::set<int> pages;
    std::set<int> footerPanels;
    std::set<std::string> popups;
    std::set<int> classes;
    std::set<bool> hardcoreModes;
    std::map<std::string, int> controls;  ///< Taps by control name.
    int reloads = 0;
    int highestFloor = 0;

    std::string Summary() const {
        return fmt::format("pages {} panels {} popups {} classes {} modes {} controls {} reloads {} highest floor {}",
                           pages, footerPanels, popups, classes, hardcoreModes, controls.size(), reloads, highestFloor);
    }
};

/// Plays the game as it ships, behind its gate and on the local platform and ad network, with its saves in memory,
/// by tapping what a person could tap. It plays well for a stretch, then at random, and now and then the scene is
/// reloaded in mid-run. A fault stops the run with a line that names the seed.
class Bot {
public:
    explicit Bot(std::uint64_t botSeed) : seed(botSeed), dice(botSeed) {
        // A crash or a sanitizer ends the process before any fault can be reported: this line names the seed then.
        fmt::print("bot seed {} starts\n", seed);
        std::fflush(stdout);
        settings.emplace(GameAssetLibrary().Folder() / "settings");
        adSdk.SetScreen(&adOverlay);
        adManager = ads::PreloadRewardedAdsOnAppStart(adSdk, *settings, world.preferences, world.scheduler);
        auto deliverPlatform = [this] {
            world.sdk->DeliverDue();
            adSdk.DeliverDue();
        };
        world.Boot(platform::LoadLocalPlatformSettings(*settings), platform::LoadTapSdkSettings(*settings),
                   adManager.get());
        world.deliverDue = deliverPlatform;
        Frames(0.5);
    }

    ~Bot() {
        world.loop.reset();
        world.scene.reset();
        adManager.reset();
        adSdk.SetScreen(nullptr);
    }

    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    /// Plays up to `taps` taps; empty when nothing went wrong, else what did, with the seed and the last taps.
    std::optional<std::string> Play(long taps) {
        for (long tap = 0; tap < taps; ++tap) {
            if (std::optional<std::string> fault = Step()) {
                return fmt::format("bot seed {} at tap {}: {}\n  last taps: {}", seed, tapsDone, *fault,
                                   fmt::join(trail, " > "));
            }
        }
        return std::nullopt;
    }

    /// Whether a check of the texts against their boxes runs after each tap that changes what is shown.
    bool checkTextBoxes = true;

    const BotCoverage& Coverage() const { return coverage; }

    /// What is wrong with the game's state, if anything: HP within 0 and its maximum, no negative purse, a class
    /// that is one of the six or none, the two counts of skill points equal once a class is chosen, an event index
    /// within the floor, at most one ad revive, a worn piece in the bag and of its slot, a pending piece in the bag
    /// and not worn.
    static std::optional<std::string> BrokenInvariant(const Game& game) {
        const CharacterState& character = game.character;
        const RunState& run = game.run;
        if (character.selectedClassIndex < -1 ||
            character.selectedClassIndex >= static_cast<int>(ClassOptions().size())) {
            return fmt::format("class index {} is neither none nor a class", character.selectedClassIndex);
        }
        if (character.HasClass() && character.availableSkillPoints != character.runSkillPoints) {
            return fmt::format("skill points {} differ from the run's {}", character.availableSkillPoints,
                               character.runSkillPoints);
        }
        if (run.currentEventIndex < 0 || run.currentEventIndex > static_cast<int>(run.floorEvents.size())) {
            return fmt::format("event index {} outside 0 to {}", run.currentEventIndex, run.floorEvents.size());
        }
        if (run.combatAdReviveCount < 0 || run.combatAdReviveCount > MaxCombatAdRevivesPerRun) {
            return fmt::format("ad revives {} outside 0 to {}", run.combatAdReviveCount, MaxCombatAdRevivesPerRun);
        }
        for (const StatKey key : StatKey::All()) {
            if (character.abilityPoints[key] < 0 || character.pendingAbilityPoints[key] < 0) {
                return fmt::format("negative ability points of {}: {} committed, {} staged", key.Text(),
                                   character.abilityPoints[key], character.pendingAbilityPoints[key]);
            }
        }
        if (character.playerHp < CombatNumber() || character.playerHp > character.playerMaxHp) {
            return fmt::format("HP {} outside 0 to {}", character.playerHp, character.playerMaxHp);
        }
        if (run.runGold < 0 || game.meta.metaTalentPoints < 0 || character.availableSkillPoints < 0 ||
            character.playerMp < 0) {
            return fmt::format("negative purse: gold {} talent points {} skill points {} energy {}", game.run.runGold,
                               game.meta.metaTalentPoints, character.availableSkillPoints, character.playerMp);
        }
        const auto piece = [&](std::string_view id) -> const EquipItem* {
            for (const EquipItem& item : character.equipmentInventory) {
                if (item.id == id) {
                    return &item;
                }
            }
            return nullptr;
        };
        for (const EquipSlot slot : EquipSlot::All()) {
            const std::string& id = character.equippedItemBySlot[slot];
            if (id.empty()) {
                continue;
            }
            const EquipItem* worn = piece(id);
            if (!worn || worn->slot != slot.Text()) {
                return fmt::format("worn piece {} is not in the bag or not of slot {}", id, slot.Text());
            }
            if (id == character.pendingEquipmentDropId) {
                return fmt::format("the pending piece {} is worn", id);
            }
        }
        if (!character.pendingEquipmentDropId.empty() && !piece(character.pendingEquipmentDropId)) {
            return fmt::format("the pending piece {} is not in the bag", character.pendingEquipmentDropId);
        }
        return std::nullopt;
    }

    long TapsDone() const { return tapsDone; }

private:
    /// Runs frames as the window would, letting real time pass in steps.
    void Frames(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.25) {
            adSdk.DeliverDue();
            world.RunFrames();
            world.clock.Advance(0.25);
        }
        adSdk.DeliverDue();
        world.RunFrames();
    }

    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(dice); }

    /// How much a player who wants to get on would like to tap the control; zero is never.
    static int Appeal(std::string_view name) {
        static constexpr std::array<std::pair<std::string_view, int>, 30> liked = {{
            {"Restart", 1}, {"Continue", 30}, {"Depart", 40}, {"Start", 30},  {"Select", 30},  {"Confirm", 40},
            {"Option", 30}, {"Choice", 30},   {"Attack", 30}, {"Skill", 20},  {"Action", 25},  {"Next", 30},
            {"Claim", 30},  {"Accept", 30},   {"Ok", 20},     {"Equip", 15},  {"Recruit", 15}, {"Buy", 15},
            {"Card", 20},   {"Enter", 30},    {"Quick", 10},  {"Talent", 10}, {"Class", 25},   {"Retry", 30},
            {"Footer", 6},  {"Tab", 4},       {"Back", 2},    {"Close", 4},   {"Cancel", 2},   {"Ad", 3},
        }};
        int best = 5;
        for (const auto& [fragment, appeal] : liked) {
            if (name.find(fragment) != std::string_view::npos) {
                best = std::max(best, appeal);
            }
        }
        return best;
    }

    engine::Element* Choose(const std::vector<engine::Element*>& controls) {
        if (!playingWell) {
            return controls[static_cast<std::size_t>(Roll(static_cast<int>(controls.size())))];
        }
        // A player who has tried some classes likes to try another.
        std::vector<engine::Element*> classButtons;
        for (engine::Element* control : controls) {
            if (control->Parent() && control->Parent()->name.starts_with("ClassCard")) {
                classButtons.push_back(control);
            }
        }
        std::vector<engine::Element*> untried;
        for (std::size_t index = 0; index < classButtons.size(); ++index) {
            if (!coverage.classes.contains(static_cast<int>(index))) {
                untried.push_back(classButtons[index]);
            }
        }
        if (!untried.empty()) {
            // Each seed starts from a class of its own, so that a few seeds try them all.
            return untried[(seed + coverage.classes.size()) % untried.size()];
        }
        // Mostly the best thing on the screen, now and then any of the liked ones.
        if (Roll(4) != 0) {
            int best = 0;
            for (const engine::Element* control : controls) {
                best = std::max(best, Appeal(control->name));
            }
            std::vector<engine::Element*> favourites;
            for (engine::Element* control : controls) {
                if (Appeal(control->name) == best) {
                    favourites.push_back(control);
                }
            }
            return favourites[static_cast<std::size_t>(Roll(static_cast<int>(favourites.size())))];
        }
        int total = 0;
        for (const engine::Element* control : controls) {
            total += Appeal(control->name);
        }
        int pick = Roll(total);
        for (engine::Element* control : controls) {
            pick -= Appeal(control->name);
            if (pick < 0) {
                return control;
            }
        }
        return controls.back();
    }

    std::optional<std::string> Step() {
        if (--stretch <= 0) {
            playingWell = Roll(3) != 0;
            stretch = 20 + Roll(200);
        }
        if (Roll(200) == 0 && world.Gate().IsGameplayStarted()) {
            Note("(reload)");
            ++coverage.reloads;
            world.stage.RequestSceneReload();
            Frames(0.5);
        }

        std::vector<engine::Element*> controls = world.driver.TappableControls();
        // A loading screen or an ad has nothing to tap for a while.
        for (double waited = 0; controls.empty() && waited < 240; waited += 2) {
            Frames(2);
            controls = world.driver.TappableControls();
        }
        if (controls.empty()) {
            return fmt::format("no way on: nothing to tap; texts: {}", fmt::join(world.driver.VisibleTexts(), " | "));
        }

        engine::Element* control = Choose(controls);
        const std::string name = control->name;
        Note(name);
        ++coverage.controls[name];
        if (testing::AssertionResult tapped = world.driver.TapListed(*control); !tapped) {
            return fmt::format("a listed control could not be tapped: {}", tapped.message());
        }
        ++tapsDone;
        // A player often reads what a tap brought before the next one, and as often taps again at once, when a choice
        // that opens under the finger holds the tap back.
        Frames(Roll(4) == 0 ? 2 : Roll(2) == 0 ? 0.25 : 1);

        if (world.stage.IsQuitRequested()) {
            return "the game quit";
        }
        if (!world.log.errors.empty()) {
            return fmt::format("error in the log: {}", fmt::join(world.log.errors, " | "));
        }
        // Only errors matter here; kept, the rest would grow without end over a long run, and so would the sounds.
        world.log.infos.clear();
        world.log.warnings.clear();
        world.audio.cues.clear();
        world.audio.music.clear();
        if (!world.Gate().IsGameplayStarted()) {
            return std::nullopt;
        }
        return CheckGame();
    }

    /// The popups open over the page, by the names that the coverage uses.
    std::vector<std::string> OpenPopups(const Game& game) const {
        const std::pair<std::string_view, bool> popups[] = {
            {"settings", game.shell.settingsPanelOpen},
            {"reincarnation", game.shell.reincarnateConfirmOpen},
            {"promotion", game.run.promotionPopupOpen},
            {"quick select", game.shell.quickSelectSettingsOpen},
            {"tavern", game.run.tavernPopupOpen},
            {"item shop", game.run.itemShopOpen},
            {"ad prompt", world.driver.IsShown("AdPromptPanel")},
            {"leaderboard", world.driver.IsShown("LeaderboardPanel")},
        };
        std::vector<std::string> open;
        for (const auto& [name, shown] : popups) {
            if (shown) {
                open.emplace_back(name);
            }
        }
        return open;
    }

    std::optional<std::string> CheckGame() {
        const Game& game = world.Game().GetGame();
        coverage.pages.insert(static_cast<int>(game.shell.currentPage));
        coverage.footerPanels.insert(static_cast<int>(game.shell.activeFooterPanel));
        std::vector<std::string> popups = OpenPopups(game);
        coverage.popups.insert(popups.begin(), popups.end());
        if (game.character.HasClass()) {
            coverage.classes.insert(game.character.selectedClassIndex);
        }
        coverage.hardcoreModes.insert(game.shell.currentRunHardcoreMode);
        coverage.highestFloor = std::max(coverage.highestFloor, game.run.runFloor);

        if (std::optional<std::string> broken = BrokenInvariant(game)) {
            return broken;
        }
        auto shown = std::tuple(game.shell.currentPage, game.shell.activeFooterPanel, std::move(popups), tapsDone / 25);
        if (checkTextBoxes && shown != lastChecked) {
            lastChecked = std::move(shown);
            if (std::vector<std::string> overflowing = world.driver.OverflowingTexts(); !overflowing.empty()) {
                return fmt::format("text leaves its box: {}", fmt::join(overflowing, " | "));
            }
        }
        return std::nullopt;
    }

    void Note(std::string name) {
        trail.push_back(std::move(name));
        if (trail.size() > 16) {
            trail.pop_front();
        }
    }

    std::uint64_t seed;
    std::mt19937_64 dice;
    GatedScene world;
    std::optional<DiskFileStore> settings;
    ads::LocalAdOverlay adOverlay{world.stage};
    ads::LocalAdSdk adSdk{world.scheduler, engine::Pace::Lockstep};
    std::unique_ptr<ads::AdManager> adManager;

    bool playingWell = true;
    int stretch = 0;
    long tapsDone = 0;
    std::tuple<ScreenPage, FooterFeaturePanel, std::vector<std::string>, long> lastChecked{};
    std::deque<std::string> trail;
    BotCoverage coverage;
};

}  // namespace zuvazoved::test
