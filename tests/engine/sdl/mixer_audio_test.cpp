/*
 * Plays generated tones through MixerAudio on SDL's dummy audio driver and checks which cues and
 * music tracks count as sounding. The fixture writes the clips into a temporary folder, and each
 * test then builds its own MixerAudio on that folder. Repeats of a cue are limited per frame, so
 * calls to EndFrame decide what a further PlayCue does.
 */
#include "engine/sdl/mixer_audio.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "support/base/captured_log.h"
#include "support/base/temporary_folder.h"

namespace zuvazoved::engine {
namespace {

// Writes the low byte first, as wave files require, whatever the byte order of the machine. 22050
// is 0x5622 and goes out as 0x22, 0x56.
void WriteLittleEndian(std::ofstream& file, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        file.put(static_cast<char>(value >> (8 * i) & 0xFF));
    }
}

/// A short tone. The mixer reads a clip by its contents, so a wave file serves under the clip's usual name.
void WriteTone(const std::filesystem::path& file, float seconds, float pitch) {
    constexpr int Rate = 22050;
    // Two seconds give 44100 samples, which at two bytes each make 88200 bytes of data.
    const auto samples = static_cast<std::uint32_t>(seconds * Rate);
    std::ofstream wave(file, std::ios::binary);
    wave.write("RIFF", 4);
    // The RIFF size leaves out its own eight leading bytes: 36 bytes of remaining headers plus the
    // data, or 88236 for two seconds.
    WriteLittleEndian(wave, 36 + samples * 2, 4);
    wave.write("WAVEfmt ", 8);
    // The format block is 16 bytes long: plain PCM, one channel, the sample rate, bytes per
    // second, bytes per sample frame and bits per sample. These fields have to agree with the
    // 16-bit mono samples written below.
    WriteLittleEndian(wave, 16, 4);
    WriteLittleEndian(wave, 1, 2);
    WriteLittleEndian(wave, 1, 2);
    WriteLittleEndian(wave, Rate, 4);
    WriteLittleEndian(wave, Rate * 2, 4);
    WriteLittleEndian(wave, 2, 2);
    WriteLittleEndian(wave, 16, 2);
    wave.write("data", 4);
    WriteLittleEndian(wave, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double value = std::sin(i * pitch * 2 * 3.14159265 / Rate) * 8000;
        // Going through a signed 16-bit value keeps negative samples in two's complement, so -1 is
        // written as FF FF.
        WriteLittleEndian(wave, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, 2);
    }
}

class MixerAudioTest : public testing::Test {
protected:
    MixerAudioTest() {
        // The driver is chosen through the environment, so this has to happen before a test
        // constructs its MixerAudio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Two seconds is long enough for a clip to be still sounding when a test counts it.
        WriteTone(folder.Path() / "hit.ogg", 2, 440);
        WriteTone(folder.Path() / "victory.ogg", 2, 660);
        WriteTone(folder.Path() / "city.ogg", 2, 220);
        WriteTone(folder.Path() / "battle.ogg", 2, 330);
    }

    test::TemporaryFolder folder;
};

TEST_F(MixerAudioTest, ACueAskedManyTimesInOneFrameSoundsOnce) {
    MixerAudio audio(folder.Path());
    ASSERT_TRUE(audio.IsOpen());
    for (int i = 0; i < 1500; ++i) {
        audio.PlayCue("hit");
    }
    EXPECT_EQ(audio.SoundingCueCount(), 1);
    // Ending the frame lifts the limit, so the next request starts a second copy beside the first.
    audio.EndFrame();
    audio.PlayCue("hit");
    EXPECT_EQ(audio.SoundingCueCount(), 2);
}

TEST_F(MixerAudioTest, RepeatedHitsLeaveRoomForTheVictoryCue) {
    MixerAudio audio(folder.Path());
    for (int frame = 0; frame < 60; ++frame) {
        audio.PlayCue("hit");
        audio.EndFrame();
    }
    // Sixty frames ask for sixty hits, but at most two may sound together, and the victory cue
    // must start without silencing them.
    EXPECT_LE(audio.SoundingCueCount(), 2);
    audio.PlayCue("victory");
    EXPECT_TRUE(audio.IsCueSounding("victory"));
    EXPECT_TRUE(audio.IsCueSounding("hit"));
}

TEST_F(MixerAudioTest, MusicLoopsOneTrackAndIgnoresAMissingOne) {
    test::CapturedLog log;
    MixerAudio audio(folder.Path());
    EXPECT_EQ(audio.MusicPlaying(), "");
    audio.PlayMusic("city");
    EXPECT_EQ(audio.MusicPlaying(), "city");
    audio.PlayMusic("no_such_track");
    audio.PlayMusic("no_such_track");
    EXPECT_EQ(audio.MusicPlaying(), "city");
    // Asking twice for the same missing track warns once, and the track already playing goes on.
    EXPECT_EQ(log.warnings.size(), 1u);
    audio.PlayMusic("battle");
    EXPECT_EQ(audio.MusicPlaying(), "battle");

    audio.PlayCue("no_such_cue");
    EXPECT_EQ(audio.SoundingCueCount(), 0);
}

TEST_F(MixerAudioTest, AMutedCueIsNotPlayed) {
    MixerAudio audio(folder.Path());
    audio.SetCueVolume(0);
    audio.PlayCue("hit");
    EXPECT_EQ(audio.SoundingCueCount(), 0);
    // No frame ends between the two requests, so the muted one must not use up the cue's turn in
    // this frame.
    audio.SetCueVolume(0.5f);
    audio.PlayCue("hit");
    EXPECT_EQ(audio.SoundingCueCount(), 1);
}

TEST_F(MixerAudioTest, WithoutADeviceItWarnsOnceAndStaysSilent) {
    // Replaces the driver the constructor chose. The log capture is created before the audio so
    // that it also sees a warning raised while the device is being opened.
    setenv("SDL_AUDIODRIVER", "no_such_device", 1);
    test::CapturedLog log;
    MixerAudio audio(folder.Path());
    audio.PlayMusic("city");
    audio.PlayCue("hit");
    audio.SetMusicVolume(1);
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_EQ(audio.SoundingCueCount(), 0);
    EXPECT_EQ(log.warnings.size(), 1u);
}

}  // namespace
}  // namespace zuvazoved::engine
