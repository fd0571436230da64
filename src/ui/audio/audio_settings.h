#pragma once

#include <string_view>

#include "base/preferences.h"
#include "state/game.h"
#include "ui/audio/vantor_bgm_player.h"
#include "ui/audio/vantor_sfx_player.h"

// The two volumes, kept in the per-user preferences apart from every account's saves, and the music of the page.
namespace zuvazoved::ui {

inline constexpr std::string_view MusicVolumePrefsKey = "ZuvazoVed.MusicVolume";
inline constexpr std::string_view SfxVolumePrefsKey = "ZuvazoVed.SfxVolume";

/// Both volumes from the preferences, 0.3 when absent, clamped to 0 to 1.
void LoadAudioSettings(ShellState& shell, const Preferences& preferences);

/// Stores both volumes, clamped, and writes the preferences to disk.
void SaveAudioSettings(const ShellState& shell, Preferences& preferences);

/// Hands each volume to its player, when there is one.
void ApplyAudioSettings(const ShellState& shell, VantorBgmPlayer* bgmPlayer, VantorSfxPlayer* sfxPlayer);

/// Battle music on the combat page while the fight goes on; the city music everywhere else.
void UpdateBackgroundMusicForCurrentState(const Game& game, VantorBgmPlayer* bgmPlayer);

/// Nothing without a player.
void PlaySfx(VantorSfxPlayer* sfxPlayer, SfxCue cue);

}  // namespace zuvazoved::ui
