#pragma once

#include <optional>
#include <string>

#include "base/clock.h"
#include "state/game_host.h"
#include "ui/audio/audio_source.h"

namespace zuvazoved::ui {

/// The one-shot sound cues, overlapping whatever already sounds.
class VantorSfxPlayer {
public:
    using Cue = SfxCue;

    /// Hits closer together than this, in real seconds, sound once.
    static constexpr double MinimumHitInterval = 0.06;

    /// Hits are spaced in real time, which the game's time scale does not touch.
    explicit VantorSfxPlayer(const Clock& realTime) : clock(realTime) {}

    std::optional<AudioSource> source;
    /// One clip a cue; an empty one is not set.
    std::string uiClickClip;
    std::string uiConfirmClip;
    std::string uiCancelClip;
    std::string weaponAttackClip;
    std::string magicCastClip;
    std::string combatHitClip;
    std::string victoryClip;
    std::string defeatClip;
    float currentVolume = 1;
    /// When the last hit sounded, in real seconds; before any, long enough ago that the first always sounds.
    double lastHitTime = -1;

    /// Clamped to 0 to 1; a silent volume mutes the source.
    void SetVolume(float volume);

    void Play(Cue cue);

private:
    const std::string& ClipOf(Cue cue) const;

    const Clock& clock;
};

}  // namespace zuvazoved::ui
