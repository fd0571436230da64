/*
 * Plays one-shot clips through the optional source. The volume is kept twice: in currentVolume,
 * which is stored even without a source, and on the source, where it also sets the mute switch.
 * Play checks for silence, then hit spacing, then a clip, before it touches the audio.
 */
#include "ui/audio/vantor_sfx_player.h"

#include <algorithm>

namespace zuvazoved::ui {

void VantorSfxPlayer::SetVolume(float volume) {
    currentVolume = std::clamp(volume, 0.0f, 1.0f);
    if (!source) {
        return;
    }
    source->volume = currentVolume;
    source->mute = currentVolume <= SilentVolume;
    if (source->audio) {
        source->audio->SetCueVolume(source->AudibleVolume());
    }
}

const std::string& VantorSfxPlayer::ClipOf(Cue cue) const {
    switch (cue) {
        case Cue::UiConfirm:
            return uiConfirmClip;
        case Cue::UiCancel:
            return uiCancelClip;
        case Cue::WeaponAttack:
            return weaponAttackClip;
        case Cue::MagicCast:
            return magicCastClip;
        case Cue::CombatHit:
            return combatHitClip;
        case Cue::Victory:
            return victoryClip;
        case Cue::Defeat:
            return defeatClip;
        case Cue::UiClick:
            break;
    }
    // UiClick breaks out to here, as does a value outside the enum, so every path returns a clip.
    return uiClickClip;
}

void VantorSfxPlayer::Play(Cue cue) {
    if (!source || !source->audio || source->mute || source->volume <= SilentVolume || currentVolume <= SilentVolume) {
        return;
    }
    const double now = clock.RealtimeSinceStartup();
    // Several hits resolved in one instant, such as a multi-hit skill, make one sound.
    if (cue == Cue::CombatHit && now - lastHitTime < MinimumHitInterval) {
        return;
    }
    const std::string& clip = ClipOf(cue);
    if (clip.empty()) {
        return;
    }
    // Stamped only when the hit will sound, so a dropped hit does not extend the wait: hits at
    // 0.00, 0.04 and 0.07 seconds sound at 0.00 and 0.07.
    if (cue == Cue::CombatHit) {
        lastHitTime = now;
    }
    source->audio->SetCueVolume(source->AudibleVolume());
    source->audio->PlayCue(clip);
}

}  // namespace zuvazoved::ui
