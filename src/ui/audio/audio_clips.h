#pragma once

#include <string_view>

#include "ui/audio/vantor_bgm_player.h"
#include "ui/audio/vantor_sfx_player.h"

// The clips of the game, named after their files in assets/audio, and the two players wired to them.
namespace zuvazoved::ui {

inline constexpr std::string_view CityMusicClip = "music_city";
inline constexpr std::string_view BattleMusicClip = "music_battle";
inline constexpr std::string_view UiClickClip = "ui_click";
inline constexpr std::string_view UiConfirmClip = "ui_confirm";
inline constexpr std::string_view UiCancelClip = "ui_cancel";
inline constexpr std::string_view WeaponAttackClip = "weapon_attack";
inline constexpr std::string_view MagicCastClip = "magic_cast";
inline constexpr std::string_view CombatHitClip = "combat_hit";
inline constexpr std::string_view VictoryClip = "victory";
inline constexpr std::string_view DefeatClip = "defeat";

VantorBgmPlayer MakeBgmPlayer(engine::Audio& audio);
VantorSfxPlayer MakeSfxPlayer(engine::Audio& audio, const Clock& realTime);

}  // namespace zuvazoved::ui
