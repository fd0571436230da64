/*
 * Builds the music player and the sound effect player, each with a source on the given audio
 * engine and its clip names filled in.
 */
#include "ui/audio/audio_clips.h"

namespace zuvazoved::ui {

VantorBgmPlayer MakeBgmPlayer(engine::Audio& audio) {
    VantorBgmPlayer player;
    // The source gets the engine's address, so `audio` has to outlive the player.
    player.source = AudioSource{&audio};
    player.cityClip = CityMusicClip;
    player.battleClip = BattleMusicClip;
    return player;
}

// Assigns one clip for each value of SfxCue; a new cue needs its clip added here as well.
VantorSfxPlayer MakeSfxPlayer(engine::Audio& audio, const Clock& realTime) {
    VantorSfxPlayer player(realTime);
    player.source = AudioSource{&audio};
    player.uiClickClip = UiClickClip;
    player.uiConfirmClip = UiConfirmClip;
    player.uiCancelClip = UiCancelClip;
    player.weaponAttackClip = WeaponAttackClip;
    player.magicCastClip = MagicCastClip;
    player.combatHitClip = CombatHitClip;
    player.victoryClip = VictoryClip;
    player.defeatClip = DefeatClip;
    return player;
}

}  // namespace zuvazoved::ui
