/*
 * Moves the two volumes between the preferences, the shell state and the players, and picks the
 * music for the current page. Loading only fills the shell state, so the volumes reach the players
 * once they are applied.
 */
#include "ui/audio/audio_settings.h"

#include <algorithm>

namespace zuvazoved::ui {

namespace {

float Clamped(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

void LoadAudioSettings(ShellState& shell, const Preferences& preferences) {
    shell.musicVolume = Clamped(preferences.GetFloat(MusicVolumePrefsKey, DefaultAudioVolume));
    shell.sfxVolume = Clamped(preferences.GetFloat(SfxVolumePrefsKey, DefaultAudioVolume));
}

void SaveAudioSettings(const ShellState& shell, Preferences& preferences) {
    // Clamps only what is stored; a 1.4 in the shell state is saved as 1 and stays 1.4 there.
    preferences.SetFloat(MusicVolumePrefsKey, Clamped(shell.musicVolume));
    preferences.SetFloat(SfxVolumePrefsKey, Clamped(shell.sfxVolume));
    preferences.Save();
}

// Passes the shell's values on as they are, without clamping.
void ApplyAudioSettings(const ShellState& shell, VantorBgmPlayer* bgmPlayer, VantorSfxPlayer* sfxPlayer) {
    if (bgmPlayer) {
        bgmPlayer->SetVolume(shell.musicVolume);
    }
    if (sfxPlayer) {
        sfxPlayer->SetVolume(shell.sfxVolume);
    }
}

void UpdateBackgroundMusicForCurrentState(const Game& game, VantorBgmPlayer* bgmPlayer) {
    if (!bgmPlayer) {
        return;
    }
    // The city music returns as soon as the fight has ended, even while the combat page is still
    // open.
    const bool fighting = game.shell.currentPage == ScreenPage::Combat && !game.battle.combatEnded;
    bgmPlayer->Play(fighting ? VantorBgmPlayer::Cue::Battle : VantorBgmPlayer::Cue::City);
}

void PlaySfx(VantorSfxPlayer* sfxPlayer, SfxCue cue) {
    if (sfxPlayer) {
        sfxPlayer->Play(cue);
    }
}

}  // namespace zuvazoved::ui
