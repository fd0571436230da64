#pragma once

#include <functional>
#include <string_view>

namespace zuvazoved {

enum class SfxCue { UiClick, UiConfirm, UiCancel, WeaponAttack, MagicCast, CombatHit, Victory, Defeat };

/// What the game asks of whatever shows it.
class GameHost {
public:
    virtual ~GameHost() = default;

    /// Throws the page on screen away and binds the current one afresh.
    virtual void Render() = 0;

    virtual void PlaySfx(SfxCue cue) = 0;

    /// Returns at once. `rewardedAction` runs later, and only after a completed ad, so it must check again that its
    /// reward applies; it returns whether it granted it.
    virtual void ShowRewardedAdThen(std::string_view scene, std::function<bool()> rewardedAction) = 0;

    /// Reports the run's floor to the leaderboard of the current mode.
    virtual void RecordLeaderboardFloorReached() = 0;
};

}  // namespace zuvazoved
