/*
 * Checks which clips the music and effect players send to a recording audio backend, and at what
 * volume. Music follows the game state: each test changes the page or the battle flags and then
 * calls the update, which picks the cue. Effects are played directly and are subject to mute, an
 * empty clip and a clock the tests advance by hand. Volumes travel from the preferences into the
 * shell state and from there into both players, and are kept between 0 and 1 on the way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/base/captured_log.h"
#include "support/engine/recording_audio.h"
#include "support/state/test_game.h"
#include "ui/audio/audio_clips.h"
#include "ui/audio/audio_settings.h"
#include "ui/audio/vantor_flow_bootstrap.h"

namespace zuvazoved::ui {
namespace {

using testing::ElementsAre;

// Bases are built before members, and members in the order declared, so the clock and the recorder
// already exist when the two players are made from them. Keep audio above the players.
struct AudioTest : test::TestGame, testing::Test {
    test::RecordingAudio audio;
    VantorBgmPlayer music = MakeBgmPlayer(audio);
    VantorSfxPlayer effects = MakeSfxPlayer(audio, clock);
};

TEST_F(AudioTest, TheBattleMusicPlaysOnTheCombatPageUntilTheFightEnds) {
    UpdateBackgroundMusicForCurrentState(game, &music);
    game.shell.currentPage = ScreenPage::Combat;
    UpdateBackgroundMusicForCurrentState(game, &music);
    // Repeating the update with an unchanged state must not restart the clip: four updates leave
    // three entries in the recording.
    UpdateBackgroundMusicForCurrentState(game, &music);
    game.battle.combatEnded = true;
    UpdateBackgroundMusicForCurrentState(game, &music);
    EXPECT_THAT(audio.music, ElementsAre("music_city", "music_battle", "music_city"));
    EXPECT_EQ(music.activeCue, VantorBgmPlayer::Cue::City);

    // Without a battle clip the city music goes on.
    music.battleClip.clear();
    game.battle.combatEnded = false;
    UpdateBackgroundMusicForCurrentState(game, &music);
    EXPECT_EQ(audio.music.back(), "music_city");
    EXPECT_EQ(music.activeCue, VantorBgmPlayer::Cue::City);

    // A null player must be tolerated; the call passes by simply returning.
    UpdateBackgroundMusicForCurrentState(game, nullptr);
}

TEST_F(AudioTest, ASilentVolumeMutesAndTheLeastAudibleOneDoesNot) {
    struct Case {
        float volume;
        float heard;
        bool muted;
    };
    // The mute threshold lies between the first two cases: 0.0001 is muted and heard as 0, while
    // 0.0002 passes unchanged. Out of range, -1 ends as a muted 0 and 2 as an audible 1.
    for (const Case example :
         {Case{0.0001f, 0, true}, Case{0.0002f, 0.0002f, false}, Case{-1, 0, true}, Case{2, 1, false}}) {
        SCOPED_TRACE(example.volume);
        music.SetVolume(example.volume);
        effects.SetVolume(example.volume);
        EXPECT_EQ(music.source->mute, example.muted);
        EXPECT_EQ(effects.source->mute, example.muted);
        EXPECT_FLOAT_EQ(audio.musicVolume, example.heard);
        EXPECT_FLOAT_EQ(audio.cueVolume, example.heard);
        // The recording is emptied for each case, so the count below is 0 or 1 for this volume
        // alone.
        audio.cues.clear();
        effects.Play(SfxCue::UiClick);
        EXPECT_EQ(audio.cues.size(), example.muted ? 0u : 1u);
    }
}

TEST_F(AudioTest, EachCuePlaysItsClipAndAMutedSourcePlaysNothing) {
    for (const SfxCue cue : {SfxCue::UiClick, SfxCue::UiConfirm, SfxCue::UiCancel, SfxCue::WeaponAttack,
                             SfxCue::MagicCast, SfxCue::CombatHit, SfxCue::Victory, SfxCue::Defeat}) {
        effects.Play(cue);
    }
    EXPECT_THAT(audio.cues, ElementsAre("ui_click", "ui_confirm", "ui_cancel", "weapon_attack", "magic_cast",
                                        "combat_hit", "victory", "defeat"));

    effects.source->mute = true;
    effects.Play(SfxCue::Victory);
    // Unmuting first isolates the second reason for silence, the empty clip. Neither Play adds to
    // the eight cues recorded above.
    effects.source->mute = false;
    effects.victoryClip.clear();
    effects.Play(SfxCue::Victory);
    EXPECT_EQ(audio.cues.size(), 8u);
}

TEST_F(AudioTest, HitsCloserThanSixtyMillisecondsOfRealTimeSoundOnce) {
    effects.Play(SfxCue::CombatHit);
    effects.Play(SfxCue::CombatHit);
    clock.Advance(0.05);
    effects.Play(SfxCue::CombatHit);
    effects.Play(SfxCue::Victory);
    clock.Advance(0.01);
    effects.Play(SfxCue::CombatHit);
    EXPECT_THAT(audio.cues, ElementsAre("combat_hit", "victory", "combat_hit"));
}

TEST_F(AudioTest, VolumesComeFromThePreferencesClampedAndGoBack) {
    Preferences preferences(files);
    LoadAudioSettings(game.shell, preferences);
    EXPECT_FLOAT_EQ(game.shell.musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(game.shell.sfxVolume, 0.3f);

    preferences.SetFloat("ZuvazoVed.MusicVolume", 1.5f);
    preferences.SetFloat("ZuvazoVed.SfxVolume", -0.5f);
    LoadAudioSettings(game.shell, preferences);
    EXPECT_FLOAT_EQ(game.shell.musicVolume, 1);
    EXPECT_FLOAT_EQ(game.shell.sfxVolume, 0);

    game.shell.musicVolume = 0.7f;
    game.shell.sfxVolume = 3;
    SaveAudioSettings(game.shell, preferences);
    // A second Preferences on the same files shows that the values were really stored. The
    // fallback of 0 differs from both expected values, so a missing key fails the test.
    Preferences reread(files);
    EXPECT_FLOAT_EQ(reread.GetFloat("ZuvazoVed.MusicVolume", 0), 0.7f);
    EXPECT_FLOAT_EQ(reread.GetFloat("ZuvazoVed.SfxVolume", 0), 1);

    ApplyAudioSettings(game.shell, &music, &effects);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.7f);
    EXPECT_FLOAT_EQ(effects.currentVolume, 1);
    ApplyAudioSettings(game.shell, nullptr, nullptr);
}

TEST_F(AudioTest, WithoutASourceNothingHappens) {
    VantorBgmPlayer silentMusic;
    VantorSfxPlayer silentEffects(clock);
    silentMusic.SetVolume(1);
    silentMusic.Play(VantorBgmPlayer::Cue::City);
    // Without a source the volume is still remembered, whereas Play leaves the active cue unset.
    silentEffects.SetVolume(0.5f);
    silentEffects.Play(SfxCue::UiClick);
    PlaySfx(nullptr, SfxCue::UiClick);
    EXPECT_FALSE(silentMusic.activeCue);
    EXPECT_FLOAT_EQ(silentEffects.currentVolume, 0.5f);
    EXPECT_TRUE(audio.cues.empty());
}

TEST(VantorFlowBootstrap, ActivationReportsTheImport) {
    test::CapturedLog log;
    VantorFlowBootstrap{}.Activate();
    EXPECT_THAT(log.infos, ElementsAre("[ZuvazoVed] VantorFlowBootstrap imported."));
}

}  // namespace
}  // namespace zuvazoved::ui
