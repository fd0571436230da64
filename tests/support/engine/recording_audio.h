/*
 * Stands in for the audio engine by storing what it is asked to play and the last volumes set,
 * without making a sound.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"

namespace zuvazoved::test {

/// Notes every cue asked for, and every change of music.
struct RecordingAudio final : engine::Audio {
    std::vector<std::string> music;
    std::vector<std::string> cues;
    float musicVolume = 1;
    float cueVolume = 1;

    void PlayMusic(std::string_view clip) override {
        // Compared with the last entry only: clips A, A, B, A are noted as A, B, A.
        if (music.empty() || music.back() != clip) {
            music.emplace_back(clip);
        }
    }
    void PlayCue(std::string_view clip) override { cues.emplace_back(clip); }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void SetCueVolume(float volume) override { cueVolume = volume; }
    void EndFrame() override {}
};

}  // namespace zuvazoved::test
